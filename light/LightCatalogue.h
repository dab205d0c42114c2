#pragma once

#include "EffectDescription.h"
// Every header of light/effects/, collected by the build.
#include "AllEffects.h"

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The screen light's modes and effects, each written once: the mode cycle, the tick, the
// layout's choice of shader, the tests and the benchmarks all read these tables.
namespace lumiko {

// How the effect timer's tick animates a mode.
enum class TickRule : std::uint8_t {
    None,          // the tick changes nothing
    Disco,         // a random colour from the DISCO table
    Spiral,        // the parameter rises by step and jumps from top to -top
    PingPong,      // the parameter swings by step between 0 and top
    Stretch,       // like PingPong, summed in extended precision, all control points
    TwoColorBlink, // the surface swaps between the two blink colours
};

// What entering a mode does to the second palette strip.
enum class SecondPalette : std::uint8_t {
    Unchanged,
    Off,
    On,
    OnInFront, // on, and brought in front of the light surface
};

struct LightMode {
    const char *name = nullptr; // the mode's name as shown, in English (context "LightMode")
    int intervalMs = 60;        // the effect timer's interval
    bool timerRuns = true;
    SecondPalette secondPalette = SecondPalette::Unchanged;
    const EffectDescription *effect = nullptr; // the effect the mode switches on and animates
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

// More flashes than this in one second, each a change and a change back, fail the general
// flash threshold (WCAG 2.3.1): the window asks before the screen flashes so fast.
inline constexpr int MaxFlashesPerSecond = 3;

// The effect timer's interval for a mode, with or without reduced animation.
constexpr int modeInterval(const LightMode &mode, bool reducedMotion)
{
    return reducedMotion && mode.calmIntervalMs > 0 ? mode.calmIntervalMs : mode.intervalMs;
}

// The light modes in the order a click steps through them.
// A row for a new effect animates its description, which the list of effects below then
// holds too. Parameter 0 is the animated one (0 to 3 for stretching).
inline constexpr auto LightModes = [] {
    namespace E = effects;
    using P = SecondPalette;
    using R = TickRule;
    const auto animate = [](const char *name, const EffectDescription &effect, float top,
                            long double step = 1, P palette = P::Unchanged, R rule = R::PingPong) {
        return LightMode{name, 60, true, palette, &effect, rule, step, top};
    };
    return std::to_array<LightMode>({
        //: Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the
        //: whole screen lit evenly and steadily in the colour picked on the strip at the foot.
        {QT_TRANSLATE_NOOP("LightMode", "LIGHT"), 60, false, P::Off, nullptr, R::None, 0, 0},
        // Slowed to 2.5 changes a second where the desktop asks for less animation: the
        // timer's own jitter then never brings a fourth change into one second.
        //: Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the
        //: whole screen flashes bright party colours picked at random, a few times a second.
        {QT_TRANSLATE_NOOP("LightMode", "DISCO"), 120, true, P::Off, nullptr, R::Disco, 0, 0, 400},
        //: Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the
        //: light twists into a spiral about the middle, ever tighter, then springs to the opposite
        //: twist and unwinds.
        animate(QT_TRANSLATE_NOOP("LightMode", "SPIRAL"), E::spiral::description, 70, 1,
                P::OnInFront, R::Spiral),
        //: Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller):
        //: bright horizontal bands like daylight through window blinds, more of them and then
        //: fewer.
        animate(QT_TRANSLATE_NOOP("LightMode", "BLINDS"), E::blinds::description, 150, 1, P::On),
        //: Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): rings
        //: spread from the middle and push the light in and out, like a loudspeaker's throbbing
        //: bass.
        animate(QT_TRANSLATE_NOOP("LightMode", "BASS"), E::bass::description, 100, 2, P::On),
        //: Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): a
        //: lake's surface, trains of waves crossing the light.
        animate(QT_TRANSLATE_NOOP("LightMode", "LAKE"), E::lake::description, 100, 1, P::On),
        //: Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): a
        //: whirl in rings, neighbouring rings turning opposite ways; a short, made-up word for a
        //: swirl or whirlpool.
        animate(QT_TRANSLATE_NOOP("LightMode", "SWIR"), E::swir::description, 20),
        //: Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the
        //: light is drawn in towards the middle, like cloth pulled into a dimple, and let go, over
        //: and over.
        animate(QT_TRANSLATE_NOOP("LightMode", "PULSE"), E::pulse::description, 20),
        //: Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the
        //: light repeated in bevelled strips across the screen, more and more of them down it, then
        //: fewer.
        animate(QT_TRANSLATE_NOOP("LightMode", "BELTS"), E::belts::description, 20),
        //: Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): a
        //: clear liquid runs down over the light from the top, drips hanging from its edge, then
        //: draws back up.
        animate(QT_TRANSLATE_NOOP("LightMode", "LIQUID"), E::liquid::description, 100),
        //: Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the
        //: light creases into tilted facets, balls up towards the middle and fades away, then comes
        //: back.
        animate(QT_TRANSLATE_NOOP("LightMode", "EVAPORATION"), E::evaporation::description, 100),
        //: Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the
        //: light is soaked away in cloudy patches, hole after hole, then comes back.
        animate(QT_TRANSLATE_NOOP("LightMode", "ABSORPTION"), E::absorption::description, 100),
        //: Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the
        //: light sways from side to side in growing waves, narrows and fades, then comes back.
        animate(QT_TRANSLATE_NOOP("LightMode", "DEFORMATION"), E::deformation::description, 100),
        //: Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the
        //: light spins and shrinks into the middle, creased into facets, as if diving away, then
        //: comes back.
        animate(QT_TRANSLATE_NOOP("LightMode", "DIVING"), E::diving::description, 100),
        //: Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the
        //: colour grows richer and brighter, then the light fades out from the edges inwards, then
        //: comes back.
        animate(QT_TRANSLATE_NOOP("LightMode", "FADE"), E::fade::description, 100),
        //: Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the
        //: light is drawn into a vortex at the middle, turning faster and shrinking, and fades,
        //: then comes back.
        animate(QT_TRANSLATE_NOOP("LightMode", "TWIST"), E::twist::description, 100),
        //: Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller):
        //: ripples run out from the middle while the light dries up in puddles from the edges
        //: inwards, then comes back.
        animate(QT_TRANSLATE_NOOP("LightMode", "WAVE"), E::wave::description, 100),
        //: Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): a
        //: wave sweeps across from the left and washes the light away, then brings it back.
        animate(QT_TRANSLATE_NOOP("LightMode", "DRILLING"), E::drilling::description, 100),
        //: Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the
        //: light turns about the middle, up to a little over a quarter turn, and back, lit from one
        //: side as it turns.
        animate(QT_TRANSLATE_NOOP("LightMode", "FLIPPING"), E::flipping::description, 100),
        // A tenth per tick, formed in extended precision.
        //: Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the
        //: light's left and right edges bend in and out along curves, stretching and squeezing it.
        animate(QT_TRANSLATE_NOOP("LightMode", "STRETCHING"), E::stretching::description, 1, 0.1L,
                P::Unchanged, R::Stretch),
        //: Light mode, named on a small cloud in about 11 capitals (longer is drawn smaller): the
        //: whole screen blinks between two colours, changing every half second (red and black until
        //: others are picked on the colour strips); the label of the torch's blink knob is a
        //: message of its own.
        {QT_TRANSLATE_NOOP("LightMode", "BLINKING"), 500, true, P::Unchanged, nullptr,
         R::TwoColorBlink, 0, 0},
    });
}();

inline constexpr int LightModeCount = int(LightModes.size());

// Whether a mode's tick animates an effect, which its row then names. Read from the rule in
// what the compiler works out: with the undefined-behaviour checks on, GCC will not compare
// an address with null there.
constexpr bool animatesAnEffect(const LightMode &mode)
{
    return mode.rule == TickRule::Spiral || mode.rule == TickRule::PingPong ||
           mode.rule == TickRule::Stretch;
}

namespace catalogue_detail {
// Whether an effect's name is its mode's in lower case: each effect is named after the mode
// that draws it, in its header, its shader and the tests alike.
constexpr bool namedAfter(std::string_view effect, std::string_view mode)
{
    if (effect.size() != mode.size())
        return false;
    for (std::size_t i = 0; i < mode.size(); ++i) {
        const char c = mode[i] >= 'A' && mode[i] <= 'Z' ? char(mode[i] - 'A' + 'a') : mode[i];
        if (effect[i] != c)
            return false;
    }
    return true;
}

// Whether the mode at `index` is the first to animate its effect.
constexpr bool firstWithItsEffect(std::size_t index)
{
    if (!animatesAnEffect(LightModes[index]))
        return false;
    for (std::size_t i = 0; i < index; ++i) {
        // Told apart by their shaders' names, which are their own: GCC will not compare two
        // descriptions' addresses there either.
        if (animatesAnEffect(LightModes[i]) &&
            std::string_view(LightModes[i].effect->shader) ==
                std::string_view(LightModes[index].effect->shader))
            return false;
    }
    return true;
}

constexpr int countEffects()
{
    int count = 0;
    for (std::size_t i = 0; i < LightModes.size(); ++i)
        count += firstWithItsEffect(i) ? 1 : 0;
    return count;
}
} // namespace catalogue_detail

inline constexpr int EffectCount = catalogue_detail::countEffects();

// The effects of the light surface, in the order the modes first animate them; an EffectId
// is a place in this list.
inline constexpr std::array<const EffectDescription *, EffectCount> Effects = [] {
    std::array<const EffectDescription *, EffectCount> list{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < LightModes.size(); ++i) {
        if (catalogue_detail::firstWithItsEffect(i))
            list[next++] = LightModes[i].effect;
    }
    return list;
}();

inline constexpr const EffectDescription &effectDescription(EffectId id)
{
    return *Effects[std::size_t(id)];
}

// The place of an effect in Effects.
inline constexpr EffectId effectId(const EffectDescription &effect)
{
    std::size_t i = 0;
    while (i + 1 < Effects.size() && Effects[i] != &effect)
        ++i;
    return EffectId(i);
}

// Every effect's parameters fit, each transition runs 0 to 100, each mode's effect animates its own
// range and is named after it, and no mode flashes the whole screen faster than the calm rate where
// less animation is asked.
inline constexpr bool catalogueIsConsistent()
{
    for (const EffectDescription *e : Effects) {
        if (e->parameterCount < e->animatedCount || e->parameterCount > MaxParameters)
            return false;
        // A transition's progress runs from the full light to none, and shows the fill.
        const ParameterDescription &first = e->parameters[0];
        if (e->kind == EffectKind::Transition &&
            !(e->leavesClear && first.min == 0 && first.max == 100 && first.initial == 0))
            return false;
    }
    for (const LightMode &m : LightModes) {
        if (animatesAnEffect(m) && !(m.effect->parameters[0].max >= m.top))
            return false;
        if (animatesAnEffect(m) && !catalogue_detail::namedAfter(m.effect->shader, m.name))
            return false;
        // Whole-screen colour changes stay within the calm rate where it is asked for.
        const bool flashes = m.rule == TickRule::Disco || m.rule == TickRule::TwoColorBlink;
        if (flashes && modeInterval(m, true) * CalmChangesPerSecond <= 1000)
            return false;
    }
    return true;
}
static_assert(catalogueIsConsistent());

} // namespace lumiko
