#pragma once

#include "EffectSpec.h"
#include "effects/AffineTransform.h"
#include "effects/BandedSwirl.h"
#include "effects/Bands.h"
#include "effects/Blood.h"
#include "effects/Crumple.h"
#include "effects/Dissolve.h"
#include "effects/Pinch.h"
#include "effects/Ripple.h"
#include "effects/RotateCrumple.h"
#include "effects/Saturate.h"
#include "effects/Swirl.h"
#include "effects/SwirlTransition.h"
#include "effects/Tiler.h"
#include "effects/Water.h"
#include "effects/Wave.h"
#include "effects/WaveTransition.h"
#include "effects/Wiggle.h"
#include "effects/Wrap.h"

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <optional>

// The screen light's modes and effects, each written once: the mode cycle, the tick, the
// layout's choice of shader, the tests and the benchmarks all read these tables.
namespace lumiko {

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

// Indexed by EffectId. Parameter 0 is the animated one (0 to 3 for the wrap); the ranges of
// the fixed settings are generous bounds around the values they hold. Each row is written
// beside the effect's values, in light/effects/.
inline constexpr std::array<EffectSpec, EffectCount> Effects{{
    effects::swirl::row,
    effects::wrap::row,
    effects::bands::row,
    effects::ripple::row,
    effects::wave::row,
    effects::bandedswirl::row,
    effects::pinch::row,
    effects::tiler::row,
    effects::blood::row,
    effects::crumple::row,
    effects::dissolve::row,
    effects::wiggle::row,
    effects::rotatecrumple::row,
    effects::saturate::row,
    effects::swirltransition::row,
    effects::water::row,
    effects::wavetransition::row,
    effects::affine::row,
}};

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
        animate(QT_TRANSLATE_NOOP("LightMode", "SPIRAL"), E::Swirl, 70, 1, P::OnInFront, R::Spiral),
        animate(QT_TRANSLATE_NOOP("LightMode", "BLINDS"), E::Bands, 150, 1, P::On),
        animate(QT_TRANSLATE_NOOP("LightMode", "BASS"), E::Ripple, 100, 2, P::On),
        animate(QT_TRANSLATE_NOOP("LightMode", "LAKE"), E::Wave, 100, 1, P::On),
        animate(QT_TRANSLATE_NOOP("LightMode", "SWIR"), E::BandedSwirl, 20),
        animate(QT_TRANSLATE_NOOP("LightMode", "PULSE"), E::Pinch, 20),
        animate(QT_TRANSLATE_NOOP("LightMode", "BELTS"), E::Tiler, 20),
        animate(QT_TRANSLATE_NOOP("LightMode", "LIQUID"), E::BloodTransition, 100),
        animate(QT_TRANSLATE_NOOP("LightMode", "EVAPORATION"), E::CrumpleTransition, 100),
        animate(QT_TRANSLATE_NOOP("LightMode", "ABSORPTION"), E::DissolveTransition, 100),
        animate(QT_TRANSLATE_NOOP("LightMode", "DEFORMATION"), E::WiggleTransition, 100),
        animate(QT_TRANSLATE_NOOP("LightMode", "DIVING"), E::RotateCrumpleTransition, 100),
        animate(QT_TRANSLATE_NOOP("LightMode", "FADE"), E::SaturateTransition, 100),
        animate(QT_TRANSLATE_NOOP("LightMode", "TWIST"), E::SwirlTransition, 100),
        animate(QT_TRANSLATE_NOOP("LightMode", "WAVE"), E::WaterTransition, 100),
        animate(QT_TRANSLATE_NOOP("LightMode", "DRILLING"), E::WaveTransition, 100),
        animate(QT_TRANSLATE_NOOP("LightMode", "FLIPPING"), E::AffineTransform, 100),
        // A tenth per tick, formed in extended precision.
        animate(QT_TRANSLATE_NOOP("LightMode", "STRETCHING"), E::Wrap, 1, 0.1L, P::Unchanged,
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
