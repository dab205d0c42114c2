/*
 * Works out the parts of each effect's arithmetic that depend only on its parameters and the size,
 * so that the shaders need not repeat them for each pixel. effectFolds picks a case by effect id;
 * the case fills four-component slots from f[0] up and leaves the rest zero. What a slot means
 * differs from case to case, so a case and the shader reading it must change together. Recurring
 * forms are a scale with its offset, linear in the texture coordinate, reciprocals that replace
 * divisions, and phases in turns instead of radians. No state is kept between calls.
 */
#include "EffectFolds.h"

#include <algorithm>
#include <cmath>

namespace lumiko {

namespace {
constexpr float kTurn = 0.15915494f; // 1 / 2 pi: the shaders' sines take turns

float clamp01(float v)
{
    return std::clamp(v, 0.f, 1.f);
}

// Eases from 0 at e0 to 1 at e1, flat at both ends and constant outside them. The edges must
// differ, or the division is by zero. For edges 0 and 16, x = 4 gives t = 0.25 and a result of
// 0.15625.
float smoothstep(float e0, float e1, float x)
{
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.f - 2.f * t);
}

// The shaders' own sine and cosine (prelude.glsl), so that a turn worked out here matches
// the one a shader would have made to within rounding.
std::array<float, 2> fastSinCos(float x)
{
    std::array<float, 2> y{};
    for (int i = 0; i < 2; ++i) {
        // Index 0 is the sine; index 1 the cosine, taken as the sine a quarter turn ahead.
        float t = x * kTurn + (i ? 0.25f : 0.f);
        // Wraps to the half turn either side of zero, the only range in which the parabola below
        // follows the sine.
        t -= std::floor(t + 0.5f);
        // A parabola for each half wave, exact at 0, a quarter and a half turn; the next line
        // bends it closer to the sine in between. At 30 degrees, t = 1/12 gives v = 0.556,
        // corrected to 0.5.
        const float v = t * (8.f - 16.f * std::abs(t));
        y[std::size_t(i)] = v + 0.225f * v * (std::abs(v) - 1.f);
    }
    return y;
}

// Transitions carry their progress as a percentage in the first parameter: 50 gives 0.5, and
// values outside 0 to 100 are held at the ends.
float progressOf(const QVector4D &a)
{
    return clamp01(a.x() * 0.01f);
}
} // namespace

EffectFolds effectFolds(EffectId id, const QVector4D &a, const QVector4D &b, QSizeF size)
{
    // At least one pixel each way, since an empty size would otherwise put zeros into the
    // divisions below.
    const float w = std::max(float(size.width()), 1.f);
    const float h = std::max(float(size.height()), 1.f);
    const float shortSide = std::min(w, h);
    const float reach = 0.5f * shortSide;
    EffectFolds f{};
    switch (id) {
    case EffectId::SwirlEffect1: {
        const float strength = a.x();
        const float aspect = std::max(a.y(), 0.05f);
        // Scale and offset together: u * f[0].x + f[0].z is (u * w - a.z) / aspect, the distance
        // in pixels from the point (a.z, a.w), with x corrected by the aspect.
        f[0] = {w / aspect, h, -a.z() / aspect, -a.w()};
        // The third value grows with the strength in either direction and stops at 0.24 once the
        // strength reaches 8.
        f[1] = {1.f / (reach * reach), 0.1f * strength,
                0.24f * std::min(std::abs(strength) * 0.125f, 1.f), a.w() / h};
        f[2] = {0, 1.f / h, 0, 0};
        break;
    }
    case EffectId::WrapEffect1: {
        // Each edge's cubic Bezier as a polynomial in y.
        const auto poly = [](float p0, float p1, float p2, float p3) {
            // Constant term first. The four add up to p3, so the curve runs from p0 at y = 0 to p3
            // at y = 1. Points 0, 1, 1, 0 give 0, 3, -3, 0, which is 0.75 at y = 0.5.
            return QVector4D(p0, 3.f * (p1 - p0), 3.f * (p0 - 2.f * p1 + p2),
                             p3 - p0 + 3.f * (p1 - p2));
        };
        // The end points come from b and the control points from a: the first pair of each for one
        // edge, the second pair for the other.
        f[0] = poly(b.x(), a.x(), a.y(), b.y());
        f[1] = poly(b.z(), a.z(), a.w(), b.w());
        f[2] = {0.5f * w, 0, 0, 0};
        break;
    }
    case EffectId::BandsEffect1: {
        const float bands = std::max(a.x(), 0.f) * 0.2f;
        // Below a first parameter of 5 the amount shrinks in proportion, so the effect grows from
        // nothing instead of jumping in.
        const float amount = a.y() * std::min(bands, 1.f);
        f[0] = {bands, 1.f - amount, 3.f * amount, 0};
        break;
    }
    case EffectId::RippleEffect1: {
        const float frequency = std::max(a.x(), 0.f);
        const float amplitude = a.y();
        const float aspect = std::max(a.w(), 0.05f);
        f[0] = {w / aspect, h, -b.x() / aspect, -b.y()};
        // The radians become turns here, to suit sines that take turns; the last value is a pixel
        // length divided by the height, so it is in texture coordinates.
        f[1] = {frequency * 0.5f / reach * kTurn, -a.z() * kTurn, 0.6f / reach,
                amplitude * 0.04f * reach / h};
        f[2] = {0.26f * amplitude * std::min(frequency / 12.f, 1.f), 0, 0, 0};
        break;
    }
    case EffectId::WaveEffect1: {
        const float time = std::max(a.x(), 0.f);
        const float waveSize = std::max(a.y(), 1.f);
        // The waves swell from nothing as time goes from 0 to 16, then keep their full height.
        const float rise = smoothstep(0.f, 16.f, time);
        const float k = 1.f / waveSize; // turns per pixel
        // Each train's phase, in turns, as a linear function of the texture coordinate.
        f[0] = {0.28f * w * k, 0.96f * h * k, time * 0.25f * kTurn, 0};
        f[1] = {-0.6f * w * k * 0.73f, 0.8f * h * k * 0.73f, time * 0.19f * kTurn, 0};
        f[2] = {0.95f * w * k * 1.37f, -0.31f * h * k * 1.37f, -time * 0.31f * kTurn, 0};
        const float shift = waveSize * rise / h;
        // The factors 0.96, 0.8 and -0.31 are the vertical parts of the three trains' directions
        // above; a direction changed there must change here too.
        f[3] = {0.96f * 0.1f * shift, 0.8f * 0.08f * shift, -0.31f * 0.04f * shift, rise};
        break;
    }
    case EffectId::BandedSwirlEffect1: {
        const float bands = std::max(a.x(), 0.f);
        const float aspect = std::max(a.z(), 0.05f);
        f[0] = {w / aspect, h, -a.w() / aspect, -b.x()};
        f[1] = {1.6f * bands / reach * kTurn, 0.012f * a.y(), 0.35f / reach, b.x() / h};
        f[2] = {0.22f * std::min(bands * 0.5f, 1.f), 10.f / reach, 1.f / h, 0};
        break;
    }
    case EffectId::PinchEffect1: {
        const float strength = std::max(a.x(), 0.f);
        const float radius = std::max(a.y() * shortSide, 1.f);
        const float aspect = std::max(a.z(), 0.05f);
        const float amount = strength * 0.05f;
        f[0] = {w / aspect, h, -a.w() / aspect, -b.x()};
        f[1] = {1.f / radius, b.x() / h, 1.f / h, 0.12f * strength / h};
        f[2] = {0.45f * amount, 1.1f * std::min(amount * 1.5f, 1.f), 0, 0};
        break;
    }
    case EffectId::TilerEffect1: {
        // The parameters cross over: the second adds columns, the first adds rows.
        const float tilesX = 1.f + std::max(a.y(), 0.f);
        const float tilesY = 1.f + std::max(a.x(), 0.f);
        const float tileW = w / tilesX;
        const float tileH = h / tilesY;
        // 12% of the tile's shorter side, within 1 to 6 pixels: a 30 pixel tile gets 3.6, a 100
        // pixel one 6. The lower limit also keeps the divisions below finite.
        const float bevel = std::clamp(0.12f * std::min(tileW, tileH), 1.f, 6.f);
        const float amount = clamp01(a.x() + a.y());
        f[0] = {tilesX, tilesY, a.z() * 0.01f, a.w() * 0.01f};
        f[1] = {tileW / bevel, tileH / bevel, 0, 0};
        f[2] = {1.f + 0.04f * amount, 0.3f * amount, -0.38f * amount, -0.08f * amount};
        break;
    }
    case EffectId::BloodTransitionEffect1: {
        const float progress = progressOf(a);
        const float seed = a.y() * 113.f;
        // Runs from a fifth of the height before one edge (-0.2 h) to just past the other (1.02
        // h), so both ends of the transition lie outside the picture.
        const float level = h * (-0.2f + 1.22f * progress);
        const float wave = h * 0.08f * progress * 0.5f;
        f[0] = {w, h, w / 41.f * kTurn, seed * kTurn};
        f[1] = {-level - wave, -wave, w / 46.f, seed};
        f[2] = {progress * 0.5f * h, 0, 0, 0};
        break;
    }
    case EffectId::CrumpleTransitionEffect1: {
        const float progress = progressOf(a);
        const float seed = a.y() * 57.f;
        const float creased = smoothstep(0.f, 0.3f, progress);
        // Ends at 0.15, not zero, because its reciprocal is used below.
        const float shrink = 1.f - 0.85f * progress * progress;
        const float cell = 1.f / (0.11f * shortSide * shrink);
        // The grid point, linear in the texture coordinate.
        f[0] = {w * cell, h * cell, -0.5f * w * cell, -0.5f * h * cell};
        // Scales about the middle: u / shrink + 0.5 - 0.5 / shrink leaves 0.5 in place. At a
        // shrink of 0.5, u = 0.25 maps to 0 and 0.75 to 1.
        f[1] = {1.f / shrink, 0.5f - 0.5f / shrink, 0.06f * creased, seed};
        f[2] = {creased * 0.55f, 1.f - 0.5f * creased * 0.55f,
                1.f - smoothstep(0.6f, 1.f, progress), seed * kTurn};
        break;
    }
    case EffectId::DissolveTransitionEffect1: {
        const float progress = progressOf(a);
        const float cell = 1.f / (0.07f * shortSide);
        f[0] = {w * cell, h * cell, a.y() * 71.f, -0.25f + 1.26f * progress};
        break;
    }
    case EffectId::WiggleTransitionEffect1: {
        const float progress = progressOf(a);
        const float waves = 3.f + 4.f * a.y();
        const float narrow = 1.f - 0.55f * progress;
        f[0] = {waves, 14.f * progress * kTurn, waves * 0.37f, -9.f * progress * kTurn};
        f[1] = {1.f / narrow, 0.5f - 0.5f / narrow, -progress * 0.16f / narrow,
                -progress * 0.06f / narrow};
        f[2] = {0.5f * w * narrow, std::min(progress * 4.f, 1.f) * 0.22f,
                std::min(progress * 4.f, 1.f) * 0.08f, 1.f - smoothstep(0.5f, 1.f, progress)};
        break;
    }
    case EffectId::RotateCrumpleTransitionEffect1: {
        const float progress = progressOf(a);
        const float seed = a.y() * 57.f;
        const float creased = smoothstep(0.f, 0.25f, progress);
        const float shrink = 1.f - 0.9f * progress;
        const float angle = progress * (3.f + 3.f * a.y());
        const auto sc = fastSinCos(angle);
        const float s = sc[0] / shrink;
        const float c = sc[1] / shrink;
        // px = turn(texture coordinate * size - centre) / shrink, linear in the coordinate.
        const QVector4D px(c * w, s * h, -s * w, c * h); // d(px.x)/du, d(px.x)/dv, d(px.y)/...
        // The offsets bring the coordinate (0.5, 0.5) to px = (0, 0), so the turn is about the
        // picture's centre.
        const float ox = -0.5f * (c * w + s * h);
        const float oy = -0.5f * (-s * w + c * h);
        const float g = 1.f / (0.09f * shortSide);
        // The skewed grid point, gx = (px.x + 0.5 px.y) g, gy = px.y g.
        f[0] = {(px.x() + 0.5f * px.z()) * g, (px.y() + 0.5f * px.w()) * g, px.z() * g, px.w() * g};
        // The offset takes the same skew and grid scale as the slopes in f[0]; the two must stay
        // in step.
        f[1] = {(ox + 0.5f * oy) * g, oy * g, 0.05f * creased, seed};
        // The picture's point, (px + centre) / size.
        f[2] = {px.x() / w, px.y() / w, px.z() / h, px.w() / h};
        f[3] = {0.5f + ox / w, 0.5f + oy / h, creased * 0.5f,
                1.f - smoothstep(0.55f, 1.f, progress)};
        break;
    }
    case EffectId::SaturateTransitionEffect1: {
        const float progress = progressOf(a);
        const float rise = clamp01(progress * 2.f);
        const float rich = rise * (2.f - rise);
        const float fading = clamp01((progress - 0.45f) / 0.55f);
        const float bright = 1.f + 0.45f * rich;
        // The first two values add up to bright whatever rich is: at full strength -2.32 and 3.77
        // make 1.45.
        f[0] = {-1.6f * rich * bright, (1.f + 1.6f * rich) * bright, 0.6f * rich, 0.45f * rich};
        f[1] = {fading * 1.45f - 0.45f, 0, 0, 0};
        break;
    }
    case EffectId::SwirlTransitionEffect1: {
        const float progress = progressOf(a);
        const float grow = 1.f + 3.f * progress * progress;
        f[0] = {w, h, -0.5f * w, -0.5f * h};
        f[1] = {0.6f / (reach * reach), 0.6f * a.y() * progress, grow / w, grow / h};
        f[2] = {0.25f * smoothstep(0.f, 0.2f, progress), 66.f / (reach * reach),
                1.f - smoothstep(0.6f, 1.f, progress), 0};
        break;
    }
    case EffectId::WaterTransitionEffect1: {
        const float progress = progressOf(a);
        const float rising = std::min(progress * 1.6f, 1.f);
        // A hump over the progress: zero at the start, 1 at 0.3125, and zero again from 0.625 on,
        // where rising has reached 1.
        const float swell = 4.f * rising * (1.f - rising);
        const float shore = 0.05f;
        // Goes from -0.06 to 1.01, so it starts more than a shore's width below 0 and ends above
        // 1.
        const float threshold = -shore - 0.01f + (1.01f + shore + 0.01f) * progress;
        const float g = 1.f / (0.13f * shortSide);
        f[0] = {w, h, -0.5f * w, -0.5f * h};
        f[1] = {18.f / reach * kTurn, -progress * 40.f * kTurn, 0.025f * reach * swell / h,
                0.2f * swell};
        // The noise's rotated grid point, linear in the texture coordinate.
        f[2] = {0.8f * w * g, -0.6f * h * g, 0.6f * w * g, 0.8f * h * g};
        f[3] = {a.y() * 43.f, 0.4f - threshold, 0, 0};
        break;
    }
    case EffectId::WaveTransitionEffect1: {
        const float progress = progressOf(a);
        const float across = w / shortSide;
        f[0] = {9.f * progress * kTurn, -13.f * progress * kTurn, across,
                -across * (-0.5f + 1.7f * progress)};
        f[1] = {-0.06f * across, -0.025f * across, 0.7f * shortSide, 0};
        break;
    }
    case EffectId::AffineTransformEffect1: {
        const float angle = a.x() * 0.017453292f;
        const float scale = std::max(a.y(), 0.01f);
        const auto sc = fastSinCos(angle);
        const float s = sc[0];
        const float c = sc[1];
        // e = q * scale, the turned point in screen pixels: linear in the coordinate.
        const QVector4D e(c * w, s * h, -s * w, c * h);
        // Maps the coordinate (0.5, 0.5) to half the scaled width and height, so the picture turns
        // about its own middle.
        const float ex = -0.5f * (c * w + s * h) + 0.5f * w * scale;
        const float ey = -0.5f * (-s * w + c * h) + 0.5f * h * scale;
        f[0] = e;
        f[1] = {ex, ey, w * scale, h * scale};
        // The picture's y, e.y / (scale h), and the light across, 0.22 s (2 e.x / (scale w) - 1).
        const float across = 0.44f * s / (scale * w);
        // The last value is the constant part of the light across, its slopes being the first two
        // of f[3]; with no turn, s is 0 and the light is 1 throughout.
        f[2] = {e.z() / (scale * h), e.w() / (scale * h), ey / (scale * h),
                1.f - 0.22f * s + across * ex};
        f[3] = {across * e.x(), across * e.y(), 0.3f * smoothstep(0.f, 0.17f, std::abs(angle)), 0};
        break;
    }
    }
    // An id without a case above comes back with its slots all zero.
    return f;
}

} // namespace lumiko
