#pragma once

#include "EffectDescription.h"

// Wave: ripples run out from the middle while the light dries up in puddles.
// Drawn by ui/effects/wave.frag, which reads Values under the same names.
namespace lumiko::effects::wave {

struct Values {
    Spot spot; // the point's offset from the middle in pixels
    float ringTurnsPerPixel;
    float phaseTurns;
    float push;      // how far the rings push the picture, over the height
    float ringLight; // how much the rings' slopes light and shade
    // The noise's lattice point, turned, as coordinate.x * latticeAcross
    // + coordinate.y * latticeDown + seed.
    QVector2D latticeAcross;
    QVector2D latticeDown;
    float seed;
    float groundOffset; // the ground's height over the water level
};

inline Values values(const EffectFrame &f)
{
    using namespace effect_math;
    const float progress = f.progress();
    const float rising = std::min(progress * 1.6f, 1.f);
    const float swell = 4.f * rising * (1.f - rising);
    const float shore = 0.05f;
    const float threshold = -shore - 0.01f + (1.01f + shore + 0.01f) * progress;
    const float reach = f.reach();
    const float g = 1.f / (0.13f * f.shortSide());
    Values v{};
    v.spot = offsetFrom(f, 0.5f * f.width, 0.5f * f.height);
    v.ringTurnsPerPixel = 18.f / reach * Turn;
    v.phaseTurns = -progress * 40.f * Turn;
    v.push = 0.025f * reach * swell / f.height;
    v.ringLight = 0.2f * swell;
    v.latticeAcross = {0.8f * f.width * g, 0.6f * f.width * g};
    v.latticeDown = {-0.6f * f.height * g, 0.8f * f.height * g};
    v.seed = f.parameters[1] * 43.f;
    v.groundOffset = 0.4f - threshold;
    return v;
}

inline constexpr EffectDescription description =
    catalogue_detail::transition(catalogue_detail::effect(
        "wave", &packed<values>, {catalogue_detail::Progress, catalogue_detail::RandomSeed}));

} // namespace lumiko::effects::wave
