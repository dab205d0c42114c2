#pragma once

#include "EffectDescription.h"

// Lake: a lake's surface, three trains of waves crossing, moving with time.
// Drawn by ui/effects/lake.frag, which reads Values under the same names.
namespace lumiko::effects::lake {

struct Values {
    // A train's phase in turns, as dot(coordinate, slope) + phase.
    struct Train {
        QVector2D slope;
        float phase;
        float spare;
    };
    Train first;
    Train second;
    Train third;
    QVector3D shifts; // each train's shift of the picture, over the height
    float rise;       // 0 while the water is calm, 1 once it has risen
};

inline Values values(const EffectFrame &f)
{
    using namespace effect_math;
    const float time = std::max(f.parameters[0], 0.f);
    const float waveSize = std::max(f.parameters[1], 1.f);
    const float w = f.width;
    const float h = f.height;
    const float rise = smoothstep(0.f, 16.f, time);
    const float k = 1.f / waveSize; // turns per pixel
    Values v{};
    v.first = {{0.28f * w * k, 0.96f * h * k}, time * 0.25f * Turn, 0};
    v.second = {{-0.6f * w * k * 0.73f, 0.8f * h * k * 0.73f}, time * 0.19f * Turn, 0};
    v.third = {{0.95f * w * k * 1.37f, -0.31f * h * k * 1.37f}, -time * 0.31f * Turn, 0};
    const float shift = waveSize * rise / h;
    v.shifts = {0.96f * 0.1f * shift, 0.8f * 0.08f * shift, -0.31f * 0.04f * shift};
    v.rise = rise;
    return v;
}

inline constexpr EffectDescription description = catalogue_detail::effect(
    "lake", &packed<values>, {{"Time", 0, 2048, 0}, {"WaveSize", 32, 256, 64}});

} // namespace lumiko::effects::lake
