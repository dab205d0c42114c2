#pragma once

#include "EffectDescription.h"

// Evaporation: the light creases into tilted facets, then balls up towards the middle.
// Drawn by ui/effects/evaporation.frag, which reads Values under the same names.
namespace lumiko::effects::evaporation {

struct Values {
    Spot spot;  // the facets' grid point
    float zoom; // the picture's point as coordinate * zoom + zoomOffset
    float zoomOffset;
    float facetShift; // how far a facet moves the picture
    float seed;
    float facetLight; // the light's factor as plainLight + facetLight * facet
    float plainLight;
    float fade;
    float seedTurns;
};

inline Values values(const EffectFrame &f)
{
    using namespace effect_math;
    const float progress = f.progress();
    const float seed = f.parameters[1] * 57.f;
    const float creased = smoothstep(0.f, 0.3f, progress);
    const float shrink = 1.f - 0.85f * progress * progress;
    const float cell = 1.f / (0.11f * f.shortSide() * shrink);
    Values v{};
    v.spot = {{f.width * cell, f.height * cell}, {-0.5f * f.width * cell, -0.5f * f.height * cell}};
    v.zoom = 1.f / shrink;
    v.zoomOffset = 0.5f - 0.5f / shrink;
    v.facetShift = 0.06f * creased;
    v.seed = seed;
    v.facetLight = creased * 0.55f;
    v.plainLight = 1.f - 0.5f * creased * 0.55f;
    v.fade = 1.f - smoothstep(0.6f, 1.f, progress);
    v.seedTurns = seed * Turn;
    return v;
}

inline constexpr EffectDescription description = catalogue_detail::transition(
    catalogue_detail::effect("evaporation", &packed<values>,
                             {catalogue_detail::Progress, catalogue_detail::RandomSeed}));

} // namespace lumiko::effects::evaporation
