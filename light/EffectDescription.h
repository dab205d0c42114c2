#pragma once

#include <QVector2D>
#include <QVector4D>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>

// What every effect of the light surface is made of. Each effect lives in one header of
// light/effects/ (Name.h, namespace effects::name): its description, and the values its
// shader (ui/effects/name.frag) reads, worked out there once a tick, under the names the
// shader reads them by.
namespace lumiko {

// An effect's place in the catalogue's list of effects (Effects, light/LightCatalogue.h).
enum class EffectId : std::uint8_t {};

// The most parameters an effect has (stretching's four control points and four ends).
inline constexpr int MaxParameters = 8;

struct ParameterDescription {
    const char *name = nullptr;
    float min = 0;
    float max = 0;
    float initial = 0;
};

// What an effect's values are worked out from, once a tick (the parameters and the size).
struct EffectFrame {
    std::array<float, MaxParameters> parameters{}; // in the effect's order
    float width = 1;                               // the surface in pixels, at least 1 each way
    float height = 1;

    float shortSide() const { return std::min(width, height); }
    // Half the short side: how far the centred distortions reach.
    float reach() const { return 0.5f * shortSide(); }
    // A transition's Progress (0..100) as a share.
    float progress() const { return std::clamp(parameters[0] * 0.01f, 0.f, 1.f); }
};

// The values as the shaders receive them: four vectors, valueA to valueD (uniforms.glsl). An
// effect's values are a struct of floats and vectors; pack() lays its fields into them in
// order, four floats to a vector, and the shader names the same fields in the same order.
// A field never straddles two vectors.
using PackedValues = std::array<QVector4D, 4>;

template <typename Values> PackedValues pack(const Values &values)
{
    static_assert(std::is_trivially_copyable_v<Values> && sizeof(Values) % sizeof(float) == 0 &&
                  sizeof(Values) <= sizeof(float) * 16);
    std::array<float, 16> floats{};
    std::memcpy(floats.data(), &values, sizeof(Values));
    PackedValues packed{};
    for (std::size_t i = 0; i < packed.size(); ++i)
        packed[i] = {floats[4 * i], floats[4 * i + 1], floats[4 * i + 2], floats[4 * i + 3]};
    return packed;
}

template <auto Compute> PackedValues packed(const EffectFrame &frame)
{
    return pack(Compute(frame));
}

// A point on the surface mapped linearly from the texture coordinate, as
// coordinate * scale + offset. Placed first among an effect's values, it is what the shaders
// read as spot: the vertex shader maps the corners and the rasteriser the rest.
struct Spot {
    QVector2D scale;
    QVector2D offset;
};

// The spot as the point's offset in pixels from (x, y), its x shrunk by the aspect: where the
// centred distortions measure from.
inline Spot offsetFrom(const EffectFrame &frame, float x, float y, float aspect = 1)
{
    return {{frame.width / aspect, frame.height}, {-x / aspect, -y}};
}

// Whether an effect is a transition: one whose first parameter, Progress (0..100), takes the
// light away until, at 100, only the window's fill shows; or one that changes the light and
// keeps it.
enum class EffectKind : std::uint8_t { Steady, Transition };

struct EffectDescription {
    const char *shader = nullptr; // ui/effects/<shader>.frag, and the effect's name
    PackedValues (*values)(const EffectFrame &) = nullptr;
    std::array<ParameterDescription, MaxParameters> parameters{};
    int parameterCount = 0;
    // How many leading parameters the tick moves together (stretching moves its four control
    // points); the rest are fixed settings.
    int animatedCount = 1;
    // Whether the effect leaves parts of the surface clear, so the window's fill shows there
    // and the shader's output has to be blended.
    bool leavesClear = false;
    EffectKind kind = EffectKind::Steady;
};

namespace catalogue_detail {
constexpr EffectDescription effect(const char *shader, PackedValues (*values)(const EffectFrame &),
                                   std::initializer_list<ParameterDescription> parameters,
                                   int animated = 1)
{
    EffectDescription entry{shader, values, {}, int(parameters.size()), animated};
    std::size_t i = 0;
    for (const ParameterDescription &p : parameters)
        entry.parameters[i++] = p;
    return entry;
}

// An effect that leaves parts of the surface clear (stretching, flipping, the transitions).
constexpr EffectDescription clearing(EffectDescription entry)
{
    entry.leavesClear = true;
    return entry;
}

// A transition, which Progress, its first parameter, takes away to the clear surface.
constexpr EffectDescription transition(EffectDescription entry)
{
    entry.kind = EffectKind::Transition;
    return clearing(entry);
}

// Centre of the centred distortions, in pixels from the surface's top-left corner.
inline constexpr float Centre = 150;
inline constexpr float Far = 1e6f;
inline constexpr ParameterDescription CentreX{"CenterX", -Far, Far, Centre};
inline constexpr ParameterDescription CentreY{"CenterY", -Far, Far, Centre};
inline constexpr ParameterDescription WideAspect{"AspectRatio", 0.5f, 2, 1.5f};
inline constexpr ParameterDescription Progress{"Progress", 0, 100, 0};
inline constexpr ParameterDescription RandomSeed{"RandomSeed", 0, 1, 0.3f};
} // namespace catalogue_detail

// The maths the effects' values share.
namespace effect_math {
inline constexpr float Turn = 0.15915494f; // 1 / 2 pi: the shaders' sines take turns

inline float clamp01(float v)
{
    return std::clamp(v, 0.f, 1.f);
}

inline float smoothstep(float e0, float e1, float x)
{
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.f - 2.f * t);
}

// The shaders' own sine and cosine (prelude.glsl), so that a turn worked out here matches
// the one a shader would have made to within rounding.
inline QVector2D fastSinCos(float x)
{
    std::array<float, 2> y{};
    for (int i = 0; i < 2; ++i) {
        float t = x * Turn + (i ? 0.25f : 0.f);
        t -= std::floor(t + 0.5f);
        const float v = t * (8.f - 16.f * std::abs(t));
        y[std::size_t(i)] = v + 0.225f * v * (std::abs(v) - 1.f);
    }
    return {y[0], y[1]};
}
} // namespace effect_math

} // namespace lumiko
