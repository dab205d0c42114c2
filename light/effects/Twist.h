#pragma once

#include "EffectDescription.h"

// Twist: the light is drawn into a vortex at the middle, shrinking, and fades.
// Drawn by ui/effects/twist.frag, which reads Values under the same names.
namespace lumiko::effects::twist {

struct Values {
    Spot spot;        // the point's offset from the middle in pixels
    float fadeRate;   // 0.6 / reach squared
    float twist;      // the angle at the middle
    QVector2D growth; // the turned point's growth over the size
    float spokeShading;
    float spokeRate; // 66 / reach squared
    float fadeOut;
};

inline Values values(const EffectFrame &f)
{
    using namespace effect_math;
    const float progress = f.progress();
    const float grow = 1.f + 3.f * progress * progress;
    const float reach = f.reach();
    Values v{};
    v.spot = offsetFrom(f, 0.5f * f.width, 0.5f * f.height);
    v.fadeRate = 0.6f / (reach * reach);
    v.twist = 0.6f * f.parameters[1] * progress;
    v.growth = {grow / f.width, grow / f.height};
    v.spokeShading = 0.25f * smoothstep(0.f, 0.2f, progress);
    v.spokeRate = 66.f / (reach * reach);
    v.fadeOut = 1.f - smoothstep(0.6f, 1.f, progress);
    return v;
}

inline constexpr EffectDescription description =
    catalogue_detail::transition(catalogue_detail::effect(
        "twist", &packed<values>, {catalogue_detail::Progress, {"Strength", -50, 50, 10}}));

} // namespace lumiko::effects::twist
