#pragma once

#include "LightEffects.h"

#include <QRgb>
#include <random>

namespace lumiko {

class Timer;

// The screen light: the light-mode cycle, the effect timer's tick and the colours a pick
// changes. Colours are ARGB as the palette stores them.
class ScreenLight {
public:
    // The effect timer's interval between modes, and in plain light.
    static constexpr int RestIntervalMs = 60;

    // effectTimer: the timer the modes animate on; seed starts the DISCO colour generator.
    ScreenLight(Timer &effectTimer, std::uint32_t seed);

    // Steps to the next light mode and sets it up.
    void advanceMode();
    // One expiry of the effect timer.
    void tick();

    // A colour picked on the main palette, and on the second one (ignored while the second
    // palette is off).
    void pickMain(QRgb c);
    void pickSecond(QRgb c);

    // Where the desktop asks for less animation, modes that change the whole screen's
    // colour do it at their calm interval; applies at once to the mode running.
    void setReducedMotion(bool reduced);
    bool reducedMotion() const { return m_reducedMotion; }

    // The second strip follows the menu while the second palette is on.
    void showSecondPalette(bool shown) { m_secondPaletteShown = shown && m_secondPaletteOn; }

    int mode() const { return m_mode; } // 0 .. LightModeCount - 1
    const LightMode &currentMode() const { return LightModes[std::size_t(m_mode)]; }

    QRgb fillColor() const { return m_fill; }       // the window's fill: the last main-palette pick
    QRgb bottomColor() const { return m_bottom; }   // bottom edge of the surface
    QRgb topColor() const { return m_top; }         // top edge
    QRgb primaryColor() const { return m_primary; } // first blink colour; last DISCO one
    QRgb secondaryColor() const { return m_secondary; } // second blink colour
    int discoIndex() const { return m_discoIndex; }

    bool secondPaletteOn() const { return m_secondPaletteOn; }
    bool secondPaletteShown() const { return m_secondPaletteShown; }
    bool secondPaletteInFront() const { return m_secondPaletteInFront; }

    const LightEffects &effects() const { return m_effects; }

private:
    // Stops the effect timer's odd intervals and switches every effect off.
    void resetEffects();
    // Sets colours and effects no mode gives, for the effects' pictures and benchmarks.
    friend class ScreenLightAccess;

    void setEvenLight(QRgb c);
    void spiral(Effect &effect, float step, float top);
    void pingPong(Effect &effect, float step, float top);
    void stretch(Effect &effect, long double step, float top);

    Timer &m_effectTimer;
    std::mt19937 m_random;
    LightEffects m_effects;

    int m_mode = 0;
    bool m_reducedMotion = false;
    int m_discoIndex = 0;
    QRgb m_primary = 0;
    QRgb m_secondary = 0;
    bool m_blinkToggle = false;
    bool m_secondPaletteOn = false;
    // The second strip starts shown, though covered by the light surface.
    bool m_secondPaletteShown = true;
    bool m_secondPaletteInFront = false;
    QRgb m_fill = 0xFFFFFFFF;
    QRgb m_bottom = 0xFFFFFFFF;
    QRgb m_top = 0xFFFFFFFF;
};

} // namespace lumiko
