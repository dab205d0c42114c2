#pragma once

#include "EffectDescription.h"

// Fade: the colour grows richer and brighter, then the light fades from the edges in.
// Drawn by ui/effects/fade.frag, which reads Values under the same names.
namespace lumiko::effects::fade {

struct Values {
    // The enriched colour as grey * greyWeight + colour * colorWeight.
    float greyWeight;
    float colorWeight;
    float glowDepth; // how much dark colours glow in the middle
    float dimDepth;  // how much the edges dim
    float fadeOffset;
};

inline Values values(const EffectFrame &f)
{
    using namespace effect_math;
    const float progress = f.progress();
    const float rise = clamp01(progress * 2.f);
    const float rich = rise * (2.f - rise);
    const float fading = clamp01((progress - 0.45f) / 0.55f);
    const float bright = 1.f + 0.45f * rich;
    return {-1.6f * rich * bright, (1.f + 1.6f * rich) * bright, 0.6f * rich, 0.45f * rich,
            fading * 1.45f - 0.45f};
}

inline constexpr EffectDescription description = catalogue_detail::transition(
    catalogue_detail::effect("fade", &packed<values>, {catalogue_detail::Progress}));

} // namespace lumiko::effects::fade
