#pragma once

#include "EffectDescription.h"

// Spiral: each point turns about the centre by an angle that fades with distance.
// Drawn by ui/effects/spiral.frag, which reads Values under the same names.
namespace lumiko::effects::spiral {

struct Values {
    Spot spot; // the point's offset from the centre in pixels, aspect undone
    float overReachSquared;
    float twist;        // 0.1 * strength
    float spokeShading; // how deep the spokes shade
    float centreY;      // CenterY over the height
    float overHeight;
};

inline Values values(const EffectFrame &f)
{
    using namespace effect_math;
    const float strength = f.parameters[0];
    const float aspect = std::max(f.parameters[1], 0.05f);
    const float reach = f.reach();
    Values v{};
    v.spot = offsetFrom(f, f.parameters[2], f.parameters[3], aspect);
    v.overReachSquared = 1.f / (reach * reach);
    v.twist = 0.1f * strength;
    v.spokeShading = 0.24f * std::min(std::abs(strength) * 0.125f, 1.f);
    v.centreY = f.parameters[3] / f.height;
    v.overHeight = 1.f / f.height;
    return v;
}

inline constexpr EffectDescription description =
    catalogue_detail::effect("spiral", &packed<values>,
                             {{"SpiralStrength", -70, 70, 0},
                              {"AspectRatio", 0.5f, 2, 1},
                              catalogue_detail::CentreX,
                              catalogue_detail::CentreY});

} // namespace lumiko::effects::spiral
