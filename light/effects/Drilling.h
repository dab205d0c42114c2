#pragma once

#include "EffectDescription.h"

// Drilling: a wave sweeps across from the left and washes the light away.
// Drawn by ui/effects/drilling.frag, which reads Values under the same names.
namespace lumiko::effects::drilling {

struct Values {
    float firstPhase; // each bend's phase in turns
    float secondPhase;
    // The distance ahead of the front in short sides, as coordinate.x * aheadAcross
    // + aheadOffset + each bend's depth * its sine.
    float aheadAcross;
    float aheadOffset;
    float firstBend;
    float secondBend;
    float sharpness; // pixels per short side
};

inline Values values(const EffectFrame &f)
{
    using namespace effect_math;
    const float progress = f.progress();
    const float across = f.width / f.shortSide();
    return {9.f * progress * Turn,
            -13.f * progress * Turn,
            across,
            -across * (-0.5f + 1.7f * progress),
            -0.06f * across,
            -0.025f * across,
            0.7f * f.shortSide()};
}

inline constexpr EffectDescription description = catalogue_detail::transition(
    catalogue_detail::effect("drilling", &packed<values>, {catalogue_detail::Progress}));

} // namespace lumiko::effects::drilling
