#pragma once

#include "EffectDescription.h"

// Pulse: inside the radius the picture is drawn in towards the centre.
// Drawn by ui/effects/pulse.frag, which reads Values under the same names.
namespace lumiko::effects::pulse {

struct Values {
    Spot spot; // the point's offset from the centre in pixels, aspect undone
    float overRadius;
    float centreY; // CenterY over the height
    float overHeight;
    float pull;        // 0.12 * strength over the height
    float darkening;   // how much the middle darkens
    float foldShading; // how deep the folds shade
};

inline Values values(const EffectFrame &f)
{
    using namespace effect_math;
    const float strength = std::max(f.parameters[0], 0.f);
    const float radius = std::max(f.parameters[1] * f.shortSide(), 1.f);
    const float aspect = std::max(f.parameters[2], 0.05f);
    const float amount = strength * 0.05f;
    Values v{};
    v.spot = offsetFrom(f, f.parameters[3], f.parameters[4], aspect);
    v.overRadius = 1.f / radius;
    v.centreY = f.parameters[4] / f.height;
    v.overHeight = 1.f / f.height;
    v.pull = 0.12f * strength / f.height;
    v.darkening = 0.45f * amount;
    v.foldShading = 1.1f * std::min(amount * 1.5f, 1.f);
    return v;
}

inline constexpr EffectDescription description =
    catalogue_detail::effect("pulse", &packed<values>,
                             {{"Strength", 0, 20, 0},
                              {"Radius", 0, 1, 0.5f},
                              catalogue_detail::WideAspect,
                              catalogue_detail::CentreX,
                              catalogue_detail::CentreY});

} // namespace lumiko::effects::pulse
