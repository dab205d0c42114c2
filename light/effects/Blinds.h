#pragma once

#include "EffectDescription.h"

// Blinds: bright horizontal slats, like light through blinds.
// Drawn by ui/effects/blinds.frag, which reads Values under the same names.
namespace lumiko::effects::blinds {

struct Values {
    float slats;     // slats down the surface
    float gapLight;  // the light's factor between the slats
    float slatLight; // what a slat adds to it
};

inline Values values(const EffectFrame &f)
{
    using namespace effect_math;
    const float slats = std::max(f.parameters[0], 0.f) * 0.2f;
    const float amount = f.parameters[1] * std::min(slats, 1.f);
    return {slats, 1.f - amount, 3.f * amount};
}

inline constexpr EffectDescription description = catalogue_detail::effect(
    "blinds", &packed<values>, {{"BandDensity", 0, 150, 0}, {"BandIntensity", -1, 1, 0.2f}});

} // namespace lumiko::effects::blinds
