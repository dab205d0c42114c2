#pragma once

#include "EffectDescription.h"

// Belts: the whole picture repeated in rows and columns, each tile bevelled.
// Drawn by ui/effects/belts.frag, which reads Values under the same names.
namespace lumiko::effects::belts {

struct Values {
    Spot spot; // tiles across and down, and the offsets in tiles
    // The light's factor as plainLight + litLight * lit + shadedLight * shaded
    // + slopeLight * the tile's y.
    float plainLight;
    float litLight;
    float shadedLight;
    float slopeLight;
    QVector2D bevelsPerTile; // a tile's size in bevels
};

inline Values values(const EffectFrame &f)
{
    using namespace effect_math;
    const float tilesX = 1.f + std::max(f.parameters[1], 0.f);
    const float tilesY = 1.f + std::max(f.parameters[0], 0.f);
    const float tileW = f.width / tilesX;
    const float tileH = f.height / tilesY;
    const float bevel = std::clamp(0.12f * std::min(tileW, tileH), 1.f, 6.f);
    const float amount = clamp01(f.parameters[0] + f.parameters[1]);
    Values v{};
    v.spot = {{tilesX, tilesY}, {f.parameters[2] * 0.01f, f.parameters[3] * 0.01f}};
    v.plainLight = 1.f + 0.04f * amount;
    v.litLight = 0.3f * amount;
    v.shadedLight = -0.38f * amount;
    v.slopeLight = -0.08f * amount;
    v.bevelsPerTile = {tileW / bevel, tileH / bevel};
    return v;
}

inline constexpr EffectDescription description =
    catalogue_detail::effect("belts", &packed<values>,
                             {{"VerticalTileCount", 0, 20, 0},
                              {"HorizontalTileCount", 0, 20, 0},
                              {"HorizontalOffset", 0, 100, 0},
                              {"VerticalOffset", 0, 100, 0}});

} // namespace lumiko::effects::belts
