/*
 * Cycles the screen light through its modes and keeps the colours of its top and bottom edges.
 * advanceMode sets up the next mode's timer interval, second palette, colours and effect; each
 * tick then applies that mode's rule, either recolouring both edges or moving an effect's value.
 * Colour picks write to the same fields the ticks read, so what a pick changes depends on the
 * running mode. The timer is borrowed by reference and must outlive the object.
 */
#include "ScreenLight.h"

#include "Timer.h"

#include <iterator>

namespace lumiko {

namespace {
constexpr QRgb kDiscoColors[10] = {
    0xFF87CEEB, // sky blue
    0xFFFF0000, // red
    0xFFFFFF00, // yellow
    0xFF00FF00, // lime
    0xFFFFC0CB, // pink
    0xFFA9A9A9, // dark grey
    0xFFFFA500, // orange
    0xFFFFD700, // gold
    0xFFEE82EE, // violet
    0xFF800080, // purple
};
constexpr QRgb kBlinkRed = 0xFFFF0000;
constexpr QRgb kBlinkBlack = 0xFF000000;
} // namespace

ScreenLight::ScreenLight(Timer &effectTimer, std::uint32_t seed)
    : m_effectTimer(effectTimer), m_random(seed)
{
}

void ScreenLight::resetEffects()
{
    m_effectTimer.setInterval(RestIntervalMs);
    m_effects.disableAll();
}

void ScreenLight::advanceMode()
{
    // Wraps from LightModeCount - 1 back to 0.
    m_mode = (m_mode + 1) % LightModeCount;
    m_effectTimer.stop();
    resetEffects();

    const LightMode &mode = currentMode();
    // Must follow resetEffects, which has just put the timer back to RestIntervalMs.
    m_effectTimer.setInterval(modeInterval(mode, m_reducedMotion));

    switch (mode.secondPalette) {
    case SecondPalette::Unchanged:
        break;
    case SecondPalette::Off:
        m_secondPaletteOn = false;
        m_secondPaletteShown = false;
        break;
    case SecondPalette::OnInFront:
        m_secondPaletteInFront = true;
        [[fallthrough]];
    case SecondPalette::On:
        m_secondPaletteOn = true;
        m_secondPaletteShown = true;
        break;
    }

    switch (mode.rule) {
    // Plain light returns to the last main pick, dropping whatever colours the previous mode left
    // on the edges.
    case TickRule::None:
        setEvenLight(m_fill);
        break;
    case TickRule::Disco:
        m_discoIndex = 0;
        break;
    case TickRule::TwoColorBlink:
        // The first tick flips this to true and so shows m_primary, red; until then the edges keep
        // their earlier colours.
        m_blinkToggle = false;
        m_primary = kBlinkRed;
        m_secondary = kBlinkBlack;
        break;
    case TickRule::Spiral:
    case TickRule::PingPong:
    case TickRule::Stretch:
        break;
    }

    if (mode.effect) {
        Effect &effect = m_effects[*mode.effect];
        // The first animatedCount values restart from 0 before the effect is enabled; parameters
        // after them are left alone.
        for (int i = 0; i < effect.entry().animatedCount; ++i)
            effect.setValue(i, 0);
        effect.setEnabled(true);
    }

    if (mode.timerRuns)
        m_effectTimer.start();
}

void ScreenLight::setReducedMotion(bool reduced)
{
    if (reduced == m_reducedMotion)
        return;
    m_reducedMotion = reduced;
    const LightMode &mode = currentMode();
    // A mode without a calm interval keeps its pace; the stored flag still counts when the next
    // mode is set up.
    if (mode.calmIntervalMs > 0)
        m_effectTimer.setInterval(modeInterval(mode, reduced));
}

void ScreenLight::tick()
{
    const LightMode &mode = currentMode();
    switch (mode.rule) {
    case TickRule::None:
        return;
    case TickRule::Disco: {
        // Both bounds are inclusive, hence the - 1: ten colours give 0 to 9. The same colour can
        // come up twice running.
        std::uniform_int_distribution<int> index(0, int(std::size(kDiscoColors)) - 1);
        m_discoIndex = index(m_random);
        m_primary = kDiscoColors[m_discoIndex];
        setEvenLight(m_primary);
        return;
    }
    case TickRule::TwoColorBlink:
        m_blinkToggle = !m_blinkToggle;
        setEvenLight(m_blinkToggle ? m_primary : m_secondary);
        return;
    case TickRule::Spiral:
        // The optional is read unchecked, so a mode with this rule, PingPong or Stretch must name
        // an effect.
        spiral(m_effects[*mode.effect], float(mode.step), mode.top);
        return;
    case TickRule::PingPong:
        pingPong(m_effects[*mode.effect], float(mode.step), mode.top);
        return;
    case TickRule::Stretch:
        stretch(m_effects[*mode.effect], mode.step, mode.top);
        return;
    }
}

void ScreenLight::spiral(Effect &effect, float step, float top)
{
    effect.setValue(0, effect.value(0) + step);
    // Exact equality: the value must land on top for the wrap to happen. With step 1 and top 180,
    // 179 becomes 180 and is stored as -180 in the same tick.
    if (effect.value(0) == top)
        effect.setValue(0, -top);
}

void ScreenLight::pingPong(Effect &effect, float step, float top)
{
    // The direction is kept in the effect between ticks. With step 1 and top 3 the value runs 0,
    // 1, 2, 3, 2, 1, 0.
    const bool falling = effect.direction() == Direction::Falling;
    effect.setValue(0, falling ? effect.value(0) - step : effect.value(0) + step);
    if (effect.value(0) == top)
        effect.setDirection(Direction::Falling);
    if (effect.value(0) == 0)
        effect.setDirection(Direction::Rising);
}

void ScreenLight::stretch(Effect &effect, long double step, float top)
{
    // The sum is formed in extended precision and rounded once to single precision, which
    // leaves the value just off the tenths; the bounds are reached only through the clamp.
    const long double current = effect.value(0);
    const bool falling = effect.direction() == Direction::Falling;
    effect.setValue(0, float(falling ? current - step : current + step));
    // The other animated values copy the first as stored, so they stay in step with it.
    for (int i = 1; i < effect.entry().animatedCount; ++i)
        effect.setValue(i, effect.value(0));
    if (effect.value(0) == top)
        effect.setDirection(Direction::Falling);
    if (effect.value(0) == 0)
        effect.setDirection(Direction::Rising);
}

void ScreenLight::setEvenLight(QRgb c)
{
    m_bottom = c;
    m_top = c;
}

void ScreenLight::pickMain(QRgb c)
{
    m_fill = c;
    // Disco recolours both edges at its next tick, so a pick there is just remembered in m_fill.
    if (currentMode().rule != TickRule::Disco)
        m_bottom = c;
    if (currentMode().rule == TickRule::None)
        m_top = c;
    if (currentMode().rule == TickRule::TwoColorBlink)
        m_primary = c;
}

void ScreenLight::pickSecond(QRgb c)
{
    if (!m_secondPaletteOn)
        return;
    m_top = c;
    // TwoColorBlink shows this on its alternate ticks.
    m_secondary = c;
}

} // namespace lumiko
