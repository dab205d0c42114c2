#pragma once

#include "EffectDescription.h"

// Liquid: the clear window runs down over the light from the top, drips hanging from it.
// Drawn by ui/effects/liquid.frag, which reads Values under the same names.
namespace lumiko::effects::liquid {

struct Values {
    QVector2D surfaceSize; // in pixels
    float edgeTurns;       // the edge's swell in turns per coordinate
    float edgePhase;       // and its phase
    float edgeOffset;      // the edge's offset in pixels
    float edgeDepth;       // the edge's swell depth in pixels
    float columns;         // drip columns across
    float seed;
    float longestDrip; // in pixels
};

inline Values values(const EffectFrame &f)
{
    using namespace effect_math;
    const float progress = f.progress();
    const float seed = f.parameters[1] * 113.f;
    const float level = f.height * (-0.2f + 1.22f * progress);
    const float swell = f.height * 0.08f * progress * 0.5f;
    Values v{};
    v.surfaceSize = {f.width, f.height};
    v.edgeTurns = f.width / 41.f * Turn;
    v.edgePhase = seed * Turn;
    v.edgeOffset = -level - swell;
    v.edgeDepth = -swell;
    v.columns = f.width / 46.f;
    v.seed = seed;
    v.longestDrip = progress * 0.5f * f.height;
    return v;
}

inline constexpr EffectDescription description =
    catalogue_detail::transition(catalogue_detail::effect(
        "liquid", &packed<values>, {catalogue_detail::Progress, catalogue_detail::RandomSeed}));

} // namespace lumiko::effects::liquid
