#pragma once

#include "EffectDescription.h"

// Flipping: the picture turns about the surface's middle and is scaled there.
// Drawn by ui/effects/flipping.frag, which reads Values under the same names.
namespace lumiko::effects::flipping {

struct Values {
    // The picture's point in screen pixels, as coordinate.x * pictureAcross
    // + coordinate.y * pictureDown + pictureOffset.
    QVector2D pictureAcross;
    QVector2D pictureDown;
    QVector2D pictureOffset;
    QVector2D pictureSize; // in screen pixels
    // The picture's y as dot(coordinate, surfaceSlope) + surfaceOffset.
    QVector2D surfaceSlope;
    float surfaceOffset;
    // The light across it as dot(coordinate, lightSlope) + lightOffset.
    float lightOffset;
    QVector2D lightSlope;
    float edgeShade; // the edge shade's depth
};

inline Values values(const EffectFrame &f)
{
    using namespace effect_math;
    const float w = f.width;
    const float h = f.height;
    const float angle = f.parameters[0] * 0.017453292f;
    const float scale = std::max(f.parameters[1], 0.01f);
    const QVector2D sc = fastSinCos(angle);
    const float s = sc.x();
    const float c = sc.y();
    // e = q * scale, the turned point in screen pixels: linear in the coordinate.
    const QVector4D e(c * w, s * h, -s * w, c * h);
    const float ex = -0.5f * (c * w + s * h) + 0.5f * w * scale;
    const float ey = -0.5f * (-s * w + c * h) + 0.5f * h * scale;
    Values v{};
    v.pictureAcross = {e.x(), e.z()};
    v.pictureDown = {e.y(), e.w()};
    v.pictureOffset = {ex, ey};
    v.pictureSize = {w * scale, h * scale};
    // The picture's y, e.y / (scale h), and the light across, 0.22 s (2 e.x / (scale w) - 1).
    const float across = 0.44f * s / (scale * w);
    v.surfaceSlope = {e.z() / (scale * h), e.w() / (scale * h)};
    v.surfaceOffset = ey / (scale * h);
    v.lightOffset = 1.f - 0.22f * s + across * ex;
    v.lightSlope = {across * e.x(), across * e.y()};
    v.edgeShade = 0.3f * smoothstep(0.f, 0.17f, std::abs(angle));
    return v;
}

inline constexpr EffectDescription description =
    catalogue_detail::clearing(catalogue_detail::effect(
        "flipping", &packed<values>, {{"Rotation", -180, 180, 0}, {"Scale", 0.05f, 4, 1}}));

} // namespace lumiko::effects::flipping
