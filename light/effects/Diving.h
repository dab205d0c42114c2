#pragma once

#include "EffectDescription.h"

// Diving: the light turns and shrinks into the middle, creased into tilted facets.
// Drawn by ui/effects/diving.frag, which reads Values under the same names.
namespace lumiko::effects::diving {

struct Values {
    // The skewed grid point, as coordinate.x * latticeAcross + coordinate.y * latticeDown
    // + latticeOffset.
    QVector2D latticeAcross;
    QVector2D latticeDown;
    QVector2D latticeOffset;
    float facetShift; // how far a facet moves the picture
    float seed;
    // The picture's point likewise.
    QVector2D pictureAcross;
    QVector2D pictureDown;
    QVector2D pictureOffset;
    float facetLight;
    float fade;
};

inline Values values(const EffectFrame &f)
{
    using namespace effect_math;
    const float progress = f.progress();
    const float w = f.width;
    const float h = f.height;
    const float creased = smoothstep(0.f, 0.25f, progress);
    const float shrink = 1.f - 0.9f * progress;
    const float angle = progress * (3.f + 3.f * f.parameters[1]);
    const QVector2D sc = fastSinCos(angle);
    const float s = sc.x() / shrink;
    const float c = sc.y() / shrink;
    // px = turn(texture coordinate * size - centre) / shrink, linear in the coordinate.
    const QVector4D px(c * w, s * h, -s * w, c * h); // d(px.x)/du, d(px.x)/dv, d(px.y)/...
    const float ox = -0.5f * (c * w + s * h);
    const float oy = -0.5f * (-s * w + c * h);
    const float g = 1.f / (0.09f * f.shortSide());
    Values v{};
    // The skewed grid point, gx = (px.x + 0.5 px.y) g, gy = px.y g.
    v.latticeAcross = {(px.x() + 0.5f * px.z()) * g, px.z() * g};
    v.latticeDown = {(px.y() + 0.5f * px.w()) * g, px.w() * g};
    v.latticeOffset = {(ox + 0.5f * oy) * g, oy * g};
    v.facetShift = 0.05f * creased;
    v.seed = f.parameters[1] * 57.f;
    // The picture's point, (px + centre) / size.
    v.pictureAcross = {px.x() / w, px.z() / h};
    v.pictureDown = {px.y() / w, px.w() / h};
    v.pictureOffset = {0.5f + ox / w, 0.5f + oy / h};
    v.facetLight = creased * 0.5f;
    v.fade = 1.f - smoothstep(0.55f, 1.f, progress);
    return v;
}

inline constexpr EffectDescription description =
    catalogue_detail::transition(catalogue_detail::effect(
        "diving", &packed<values>, {catalogue_detail::Progress, catalogue_detail::RandomSeed}));

} // namespace lumiko::effects::diving
