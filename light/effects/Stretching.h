#pragma once

#include "EffectDescription.h"

// Stretching: the picture's left and right edges bent along two cubic Bezier curves.
// Drawn by ui/effects/stretching.frag, which reads Values under the same names.
namespace lumiko::effects::stretching {

struct Values {
    QVector4D leftCurve;  // the left edge as a polynomial in y, constant term first
    QVector4D rightCurve; // the right edge likewise
    float sharpness;      // the coordinate to the soft edge's width: half the width in pixels
};

inline Values values(const EffectFrame &f)
{
    using namespace effect_math;
    const auto &p = f.parameters;
    // Each edge's cubic Bezier as a polynomial in y.
    const auto poly = [](float p0, float p1, float p2, float p3) {
        return QVector4D(p0, 3.f * (p1 - p0), 3.f * (p0 - 2.f * p1 + p2),
                         p3 - p0 + 3.f * (p1 - p2));
    };
    Values v{};
    v.leftCurve = poly(p[4], p[0], p[1], p[5]);
    v.rightCurve = poly(p[6], p[2], p[3], p[7]);
    v.sharpness = 0.5f * f.width;
    return v;
}

inline constexpr EffectDescription description =
    catalogue_detail::clearing(catalogue_detail::effect("stretching", &packed<values>,
                                                        {{"LeftControl1", 0, 1, 0},
                                                         {"LeftControl2", 0, 1, 0},
                                                         {"RightControl1", 0, 1, 0},
                                                         {"RightControl2", 0, 1, 0},
                                                         {"LeftStart", 0, 1, 0},
                                                         {"LeftEnd", 0, 1, 0},
                                                         {"RightStart", 0, 1, 1},
                                                         {"RightEnd", 0, 1, 1}},
                                                        4));

} // namespace lumiko::effects::stretching
