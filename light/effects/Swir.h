#pragma once

#include "EffectDescription.h"

// Swir: a swirl in rings, neighbouring rings turning opposite ways.
// Drawn by ui/effects/swir.frag, which reads Values under the same names.
namespace lumiko::effects::swir {

struct Values {
    Spot spot; // the point's offset from the centre in pixels, aspect undone
    float ringTurnsPerPixel;
    float twist;        // 0.012 * strength
    float fadeRate;     // 0.35 / reach
    float centreY;      // CenterY over the height
    float spokeShading; // how deep the spokes shade
    float spokeRate;    // 10 / reach: how soon away from the centre they do
    float overHeight;
};

inline Values values(const EffectFrame &f)
{
    using namespace effect_math;
    const float rings = std::max(f.parameters[0], 0.f);
    const float aspect = std::max(f.parameters[2], 0.05f);
    const float reach = f.reach();
    Values v{};
    v.spot = offsetFrom(f, f.parameters[3], f.parameters[4], aspect);
    v.ringTurnsPerPixel = 1.6f * rings / reach * Turn;
    v.twist = 0.012f * f.parameters[1];
    v.fadeRate = 0.35f / reach;
    v.centreY = f.parameters[4] / f.height;
    v.spokeShading = 0.22f * std::min(rings * 0.5f, 1.f);
    v.spokeRate = 10.f / reach;
    v.overHeight = 1.f / f.height;
    return v;
}

inline constexpr EffectDescription description =
    catalogue_detail::effect("swir", &packed<values>,
                             {{"Rings", 0, 20, 0},
                              {"Strength", -100, 100, 70},
                              catalogue_detail::WideAspect,
                              catalogue_detail::CentreX,
                              catalogue_detail::CentreY});

} // namespace lumiko::effects::swir
