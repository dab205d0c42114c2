#pragma once

#include "EffectDescription.h"

// Deformation: the light sways from side to side in growing waves, narrows and fades.
// Drawn by ui/effects/deformation.frag, which reads Values under the same names.
namespace lumiko::effects::deformation {

struct Values {
    // Each wave's phase in turns, as coordinate.y * waves + phase.
    float firstWaves;
    float firstPhase;
    float secondWaves;
    float secondPhase;
    // The picture's x as coordinate.x * widen + widenOffset + each wave's sway * its sine.
    float widen;
    float widenOffset;
    float firstSway;
    float secondSway;
    float sharpness; // the width in pixels after narrowing
    float firstLight;
    float secondLight;
    float fade;
};

inline Values values(const EffectFrame &f)
{
    using namespace effect_math;
    const float progress = f.progress();
    const float waves = 3.f + 4.f * f.parameters[1];
    const float narrow = 1.f - 0.55f * progress;
    Values v{};
    v.firstWaves = waves;
    v.firstPhase = 14.f * progress * Turn;
    v.secondWaves = waves * 0.37f;
    v.secondPhase = -9.f * progress * Turn;
    v.widen = 1.f / narrow;
    v.widenOffset = 0.5f - 0.5f / narrow;
    v.firstSway = -progress * 0.16f / narrow;
    v.secondSway = -progress * 0.06f / narrow;
    v.sharpness = 0.5f * f.width * narrow;
    v.firstLight = std::min(progress * 4.f, 1.f) * 0.22f;
    v.secondLight = std::min(progress * 4.f, 1.f) * 0.08f;
    v.fade = 1.f - smoothstep(0.5f, 1.f, progress);
    return v;
}

inline constexpr EffectDescription description = catalogue_detail::transition(
    catalogue_detail::effect("deformation", &packed<values>,
                             {catalogue_detail::Progress, catalogue_detail::RandomSeed}));

} // namespace lumiko::effects::deformation
