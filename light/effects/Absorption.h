#pragma once

#include "EffectDescription.h"

// Absorption: a cloudy noise decides where the light goes first.
// Drawn by ui/effects/absorption.frag, which reads Values under the same names.
namespace lumiko::effects::absorption {

struct Values {
    // The noise's lattice point, turned, as coordinate.x * latticeAcross
    // + coordinate.y * latticeDown + seed.
    QVector2D latticeAcross;
    QVector2D latticeDown;
    float threshold; // the noise below which the light has gone
    float seed;
};

inline Values values(const EffectFrame &f)
{
    using namespace effect_math;
    // The lattice turned by about 37 degrees, so its rows do not run along the screen's.
    const float cell = 1.f / (0.07f * f.shortSide());
    Values v{};
    v.latticeAcross = {0.8f * f.width * cell, 0.6f * f.width * cell};
    v.latticeDown = {-0.6f * f.height * cell, 0.8f * f.height * cell};
    v.threshold = -0.25f + 1.26f * f.progress();
    v.seed = f.parameters[1] * 71.f;
    return v;
}

inline constexpr EffectDescription description =
    catalogue_detail::transition(catalogue_detail::effect(
        "absorption", &packed<values>, {catalogue_detail::Progress, catalogue_detail::RandomSeed}));

} // namespace lumiko::effects::absorption
