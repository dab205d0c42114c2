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
    const char *nameKey = nullptr; // phrase key of the mode's name
    int intervalMs = 60;           // the effect timer's interval
    bool timerRuns = true;
    SecondPalette secondPalette = SecondPalette::Unchanged;
    std::optional<EffectId> effect; // the effect the mode switches on and animates
    TickRule rule = TickRule::None;
    long double step = 0; // added or subtracted per tick
    float top = 0;        // the turning value
};

// Indexed by EffectId. Parameter 0 is the animated one (0 to 3 for the wrap); the ranges of
// the fixed settings are generous bounds around the values they hold. Each row is written
// beside the effect's values, in light/effects/.
inline constexpr std::array<EffectSpec, EffectCount> Effects{{
    effects::swirl::spec,
    effects::wrap::spec,
    effects::bands::spec,
    effects::ripple::spec,
    effects::wave::spec,
    effects::bandedswirl::spec,
    effects::pinch::spec,
    effects::tiler::spec,
    effects::blood::spec,
    effects::crumple::spec,
    effects::dissolve::spec,
    effects::wiggle::spec,
    effects::rotatecrumple::spec,
    effects::saturate::spec,
    effects::swirltransition::spec,
    effects::water::spec,
    effects::wavetransition::spec,
    effects::affine::spec,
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
        {"LIGHT", 60, false, P::Off, std::nullopt, R::None, 0, 0},
        {"DISCO", 120, true, P::Off, std::nullopt, R::Disco, 0, 0},
        animate("SPIRAL", E::SwirlEffect1, 70, 1, P::OnInFront, R::Spiral),
        animate("BLINDS", E::BandsEffect1, 150, 1, P::On),
        animate("BASS", E::RippleEffect1, 100, 2, P::On),
        animate("LAKE", E::WaveEffect1, 100, 1, P::On),
        animate("SWIR", E::BandedSwirlEffect1, 20),
        animate("PULSE", E::PinchEffect1, 20),
        animate("BELTS", E::TilerEffect1, 20),
        animate("LIQUID", E::BloodTransitionEffect1, 100),
        animate("EVAPORATION", E::CrumpleTransitionEffect1, 100),
        animate("ABSORPTION", E::DissolveTransitionEffect1, 100),
        animate("DEFORMATION", E::WiggleTransitionEffect1, 100),
        animate("DIVING", E::RotateCrumpleTransitionEffect1, 100),
        animate("FADE", E::SaturateTransitionEffect1, 100),
        animate("TWIST", E::SwirlTransitionEffect1, 100),
        animate("WAVE", E::WaterTransitionEffect1, 100),
        animate("DRILLING", E::WaveTransitionEffect1, 100),
        animate("FLIPPING", E::AffineTransformEffect1, 100),
        // A tenth per tick, formed in extended precision.
        animate("STRETCHING", E::WrapEffect1, 1, 0.1L, P::Unchanged, R::Stretch),
        {"BLINKING", 500, true, P::Unchanged, std::nullopt, R::TwoColourBlink, 0, 0},
    }};
}();

// Every effect is listed under its own id, and each mode's effect animates its own range.
inline constexpr bool catalogueIsConsistent()
{
    for (std::size_t i = 0; i < Effects.size(); ++i) {
        const EffectSpec &e = Effects[i];
        if (std::size_t(e.id) != i || e.parameterCount < e.animatedCount ||
            e.parameterCount > MaxParameters || !e.values)
            return false;
    }
    for (const LightModeSpec &m : LightModes) {
        if (m.effect && !(effectSpec(*m.effect).parameters[0].max >= m.top))
            return false;
    }
    return true;
}
static_assert(catalogueIsConsistent());

} // namespace lumiko
