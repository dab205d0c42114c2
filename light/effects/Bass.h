#pragma once

#include "EffectDescription.h"

// Bass: rings spreading from the centre push the picture along the radius.
// Drawn by ui/effects/bass.frag, which reads Values under the same names.
namespace lumiko::effects::bass {

struct Values {
    Spot spot;               // the point's offset from the centre in pixels, aspect undone
    float ringTurnsPerPixel; // the rings' phase
    float phaseTurns;
    float fadeRate;  // 0.6 / reach: how the rings fade with distance
    float push;      // how far the rings push the picture, over the height
    float ringLight; // how much the rings' slopes light and shade
};

inline Values values(const EffectFrame &f)
{
    using namespace effect_math;
    const float frequency = std::max(f.parameters[0], 0.f);
    const float amplitude = f.parameters[1];
    const float aspect = std::max(f.parameters[3], 0.05f);
    const float reach = f.reach();
    Values v{};
    v.spot = offsetFrom(f, f.parameters[4], f.parameters[5], aspect);
    v.ringTurnsPerPixel = frequency * 0.5f / reach * Turn;
    v.phaseTurns = -f.parameters[2] * Turn;
    v.fadeRate = 0.6f / reach;
    v.push = amplitude * 0.04f * reach / f.height;
    v.ringLight = 0.26f * amplitude * std::min(frequency / 12.f, 1.f);
    return v;
}

inline constexpr EffectDescription description =
    catalogue_detail::effect("bass", &packed<values>,
                             {{"Frequency", 0, 100, 0},
                              {"Amplitude", 0, 1, 1},
                              {"Phase", -20, 20, 0},
                              catalogue_detail::WideAspect,
                              catalogue_detail::CentreX,
                              catalogue_detail::CentreY});

} // namespace lumiko::effects::bass
