#pragma once

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

// The screen light's modes and effects, each written once: the mode cycle, the tick, the
// layout's choice of shader, the tests and the benchmarks all read these tables.
namespace lumiko {

// The eighteen effects of the light surface, in the order they are switched off.
enum class EffectId : std::uint8_t {
    SwirlEffect1,
    WrapEffect1,
    BandsEffect1,
    RippleEffect1,
    WaveEffect1,
    BandedSwirlEffect1,
    PinchEffect1,
    TilerEffect1,
    BloodTransitionEffect1,
    CrumpleTransitionEffect1,
    DissolveTransitionEffect1,
    WiggleTransitionEffect1,
    RotateCrumpleTransitionEffect1,
    SaturateTransitionEffect1,
    SwirlTransitionEffect1,
    WaterTransitionEffect1,
    WaveTransitionEffect1,
    AffineTransformEffect1,
};
inline constexpr int EffectCount = 18;
// The most parameters an effect has (the wrap's four control points and four ends).
inline constexpr int MaxParameters = 8;

struct ParameterSpec {
    const char *name = nullptr;
    float min = 0;
    float max = 0;
    float initial = 0;
};

struct EffectSpec {
    EffectId id{};
    const char *name = nullptr;   // the effect's object name
    const char *shader = nullptr; // ui/effects/<shader>.frag
    std::array<ParameterSpec, MaxParameters> parameters{};
    int parameterCount = 0;
    // How many leading parameters the tick moves together (the wrap moves its four control
    // points); the rest are fixed settings.
    int animatedCount = 1;
    // Whether the effect leaves parts of the surface clear, so the window's fill shows there
    // and the shader's output has to be blended.
    bool leavesClear = false;
};

// How the effect timer's tick animates a mode.
enum class TickRule : std::uint8_t {
    None,           // the tick changes nothing
    Disco,          // a random colour from the DISCO table
    Spiral,         // the parameter rises by step and jumps from top to -top
    PingPong,       // the parameter swings by step between 0 and top
    Stretch,        // like PingPong, summed in extended precision, all control points
    TwoColourBlink, // the surface swaps between the two blink colours
};

// What entering a mode does to the second palette strip.
enum class SecondPalette : std::uint8_t {
    Unchanged,
    Off,
    On,
    OnInFront, // on, and brought in front of the light surface
};

struct LightModeSpec {
    const char *name = nullptr; // the mode's name as shown, in English (context "LightMode")
    int intervalMs = 60;        // the effect timer's interval
    bool timerRuns = true;
    SecondPalette secondPalette = SecondPalette::Unchanged;
    std::optional<EffectId> effect; // the effect the mode switches on and animates
    TickRule rule = TickRule::None;
    long double step = 0; // added or subtracted per tick
    float top = 0;        // the turning value
    // The interval where the desktop asks for less animation, for modes whose every tick
    // changes the whole screen's colour; 0: the mode keeps its interval.
    int calmIntervalMs = 0;
};

// At most this many changes of the whole screen a second where the desktop asks for less
// animation: the general flash threshold for people with photosensitive epilepsy.
inline constexpr int CalmChangesPerSecond = 3;

// The effect timer's interval for a mode, with or without reduced animation.
constexpr int modeInterval(const LightModeSpec &mode, bool reducedMotion)
{
    return reducedMotion && mode.calmIntervalMs > 0 ? mode.calmIntervalMs : mode.intervalMs;
}

namespace catalogue_detail {
constexpr EffectSpec effect(EffectId id, const char *name, const char *shader,
                            std::initializer_list<ParameterSpec> parameters, int animated = 1)
{
    EffectSpec entry{id, name, shader, {}, int(parameters.size()), animated, false};
    std::size_t i = 0;
    for (const ParameterSpec &p : parameters)
        entry.parameters[i++] = p;
    return entry;
}

// An effect that leaves parts of the surface clear (the transitions, the wrap, the turn).
constexpr EffectSpec clearing(EffectSpec entry)
{
    entry.leavesClear = true;
    return entry;
}

// Centre of the centred distortions, in pixels from the surface's top-left corner.
inline constexpr float Centre = 150;
inline constexpr float Far = 1e6f;
inline constexpr ParameterSpec CentreX{"CenterX", -Far, Far, Centre};
inline constexpr ParameterSpec CentreY{"CenterY", -Far, Far, Centre};
inline constexpr ParameterSpec WideAspect{"AspectRatio", 0.5f, 2, 1.5f};
inline constexpr ParameterSpec Progress{"Progress", 0, 100, 0};
inline constexpr ParameterSpec RandomSeed{"RandomSeed", 0, 1, 0.3f};
} // namespace catalogue_detail

// Indexed by EffectId. Parameter 0 is the animated one (0 to 3 for the wrap); the ranges of
// the fixed settings are generous bounds around the values they hold.
inline constexpr std::array<EffectSpec, EffectCount> Effects = [] {
    using namespace catalogue_detail;
    using E = EffectId;
    return std::array<EffectSpec, EffectCount>{{
        effect(E::SwirlEffect1, "SwirlEffect1", "swirl",
               {{"SpiralStrength", -70, 70, 0}, {"AspectRatio", 0.5f, 2, 1}, CentreX, CentreY}),
        clearing(effect(E::WrapEffect1, "WrapEffect1", "wrap",
                        {{"LeftControl1", 0, 1, 0},
                         {"LeftControl2", 0, 1, 0},
                         {"RightControl1", 0, 1, 0},
                         {"RightControl2", 0, 1, 0},
                         {"LeftStart", 0, 1, 0},
                         {"LeftEnd", 0, 1, 0},
                         {"RightStart", 0, 1, 1},
                         {"RightEnd", 0, 1, 1}},
                        4)),
        effect(E::BandsEffect1, "BandsEffect1", "bands",
               {{"BandDensity", 0, 150, 0}, {"BandIntensity", -1, 1, 0.2f}}),
        effect(E::RippleEffect1, "RippleEffect1", "ripple",
               {{"Frequency", 0, 100, 0},
                {"Amplitude", 0, 1, 1},
                {"Phase", -20, 20, 0},
                WideAspect,
                CentreX,
                CentreY}),
        effect(E::WaveEffect1, "WaveEffect1", "wave",
               {{"Time", 0, 2048, 0}, {"WaveSize", 32, 256, 64}}),
        effect(E::BandedSwirlEffect1, "BandedSwirlEffect1", "bandedswirl",
               {{"Bands", 0, 20, 0}, {"Strength", -100, 100, 70}, WideAspect, CentreX, CentreY}),
        effect(E::PinchEffect1, "PinchEffect1", "pinch",
               {{"Strength", 0, 20, 0}, {"Radius", 0, 1, 0.5f}, WideAspect, CentreX, CentreY}),
        effect(E::TilerEffect1, "TilerEffect1", "tiler",
               {{"VerticalTileCount", 0, 20, 0},
                {"HorizontalTileCount", 0, 20, 0},
                {"HorizontalOffset", 0, 100, 0},
                {"VerticalOffset", 0, 100, 0}}),
        clearing(effect(E::BloodTransitionEffect1, "BloodTransitionEffect1", "blood",
                        {Progress, RandomSeed})),
        clearing(effect(E::CrumpleTransitionEffect1, "CrumpleTransitionEffect1", "crumple",
                        {Progress, RandomSeed})),
        clearing(effect(E::DissolveTransitionEffect1, "DissolveTransitionEffect1", "dissolve",
                        {Progress, RandomSeed})),
        clearing(effect(E::WiggleTransitionEffect1, "WiggleTransitionEffect1", "wiggle",
                        {Progress, RandomSeed})),
        clearing(effect(E::RotateCrumpleTransitionEffect1, "RotateCrumpleTransitionEffect1",
                        "rotatecrumple", {Progress, RandomSeed})),
        clearing(effect(E::SaturateTransitionEffect1, "SaturateTransitionEffect1", "saturate",
                        {Progress})),
        clearing(effect(E::SwirlTransitionEffect1, "SwirlTransitionEffect1", "swirltransition",
                        {Progress, {"Strength", -50, 50, 10}})),
        clearing(effect(E::WaterTransitionEffect1, "WaterTransitionEffect1", "water",
                        {Progress, RandomSeed})),
        clearing(effect(E::WaveTransitionEffect1, "WaveTransitionEffect1", "wavetransition",
                        {Progress})),
        clearing(effect(E::AffineTransformEffect1, "AffineTransformEffect1", "affine",
                        {{"Rotation", -180, 180, 0}, {"Scale", 0.05f, 4, 1}})),
    }};
}();

inline constexpr const EffectSpec &effectSpec(EffectId id)
{
    return Effects[std::size_t(id)];
}

inline constexpr int LightModeCount = 21;

// The light modes in the order a click steps through them.
inline constexpr std::array<LightModeSpec, LightModeCount> LightModes = [] {
    using E = EffectId;
    using P = SecondPalette;
    using R = TickRule;
    const auto animate = [](const char *name, E effect, float top, long double step = 1,
                            P palette = P::Unchanged, R rule = R::PingPong) {
        return LightModeSpec{name, 60, true, palette, effect, rule, step, top};
    };
    return std::array<LightModeSpec, LightModeCount>{{
        {QT_TRANSLATE_NOOP("LightMode", "LIGHT"), 60, false, P::Off, std::nullopt, R::None, 0, 0},
        // Slowed to 2.5 changes a second where the desktop asks for less animation: the
        // timer's own jitter then never brings a fourth change into one second.
        {QT_TRANSLATE_NOOP("LightMode", "DISCO"), 120, true, P::Off, std::nullopt, R::Disco, 0, 0,
         400},
        animate(QT_TRANSLATE_NOOP("LightMode", "SPIRAL"), E::SwirlEffect1, 70, 1, P::OnInFront,
                R::Spiral),
        animate(QT_TRANSLATE_NOOP("LightMode", "BLINDS"), E::BandsEffect1, 150, 1, P::On),
        animate(QT_TRANSLATE_NOOP("LightMode", "BASS"), E::RippleEffect1, 100, 2, P::On),
        animate(QT_TRANSLATE_NOOP("LightMode", "LAKE"), E::WaveEffect1, 100, 1, P::On),
        animate(QT_TRANSLATE_NOOP("LightMode", "SWIR"), E::BandedSwirlEffect1, 20),
        animate(QT_TRANSLATE_NOOP("LightMode", "PULSE"), E::PinchEffect1, 20),
        animate(QT_TRANSLATE_NOOP("LightMode", "BELTS"), E::TilerEffect1, 20),
        animate(QT_TRANSLATE_NOOP("LightMode", "LIQUID"), E::BloodTransitionEffect1, 100),
        animate(QT_TRANSLATE_NOOP("LightMode", "EVAPORATION"), E::CrumpleTransitionEffect1, 100),
        animate(QT_TRANSLATE_NOOP("LightMode", "ABSORPTION"), E::DissolveTransitionEffect1, 100),
        animate(QT_TRANSLATE_NOOP("LightMode", "DEFORMATION"), E::WiggleTransitionEffect1, 100),
        animate(QT_TRANSLATE_NOOP("LightMode", "DIVING"), E::RotateCrumpleTransitionEffect1, 100),
        animate(QT_TRANSLATE_NOOP("LightMode", "FADE"), E::SaturateTransitionEffect1, 100),
        animate(QT_TRANSLATE_NOOP("LightMode", "TWIST"), E::SwirlTransitionEffect1, 100),
        animate(QT_TRANSLATE_NOOP("LightMode", "WAVE"), E::WaterTransitionEffect1, 100),
        animate(QT_TRANSLATE_NOOP("LightMode", "DRILLING"), E::WaveTransitionEffect1, 100),
        animate(QT_TRANSLATE_NOOP("LightMode", "FLIPPING"), E::AffineTransformEffect1, 100),
        // A tenth per tick, formed in extended precision.
        animate(QT_TRANSLATE_NOOP("LightMode", "STRETCHING"), E::WrapEffect1, 1, 0.1L, P::Unchanged,
                R::Stretch),
        {QT_TRANSLATE_NOOP("LightMode", "BLINKING"), 500, true, P::Unchanged, std::nullopt,
         R::TwoColourBlink, 0, 0},
    }};
}();

// Every effect is listed under its own id, each mode's effect animates its own range, and
// no mode flashes the whole screen faster than the calm rate where less animation is asked.
inline constexpr bool catalogueIsConsistent()
{
    for (std::size_t i = 0; i < Effects.size(); ++i) {
        const EffectSpec &e = Effects[i];
        if (std::size_t(e.id) != i || e.parameterCount < e.animatedCount ||
            e.parameterCount > MaxParameters)
            return false;
    }
    for (const LightModeSpec &m : LightModes) {
        if (m.effect && !(effectSpec(*m.effect).parameters[0].max >= m.top))
            return false;
        // Whole-screen colour changes stay within the calm rate where it is asked for.
        const bool flashes = m.rule == TickRule::Disco || m.rule == TickRule::TwoColourBlink;
        if (flashes && modeInterval(m, true) * CalmChangesPerSecond <= 1000)
            return false;
    }
    return true;
}
static_assert(catalogueIsConsistent());

} // namespace lumiko
