#pragma once

#include "LightEffects.h"

#include <QRgb>
#include <QString>
#include <random>

class Timer;

// The screen light: the light-mode cycle, the effect timer's tick and the colours a pick
// changes. Colours are ARGB as the palette stores them.
class ScreenLight {
public:
    static constexpr int ModeCount = 21;

    // efekt is the effect timer; seed starts the DISCO colour generator.
    ScreenLight(Timer &efekt, std::uint32_t seed);

    // Steps to the next light mode and sets it up. Returns the phrase key of its name.
    QString advanceMode();
    // Stops the effect timer's odd intervals and switches every effect off.
    void ResetEffects();
    // One expiry of the effect timer.
    void tick();

    // A colour picked on the main palette, and on the second one.
    void pickMain(QRgb c);
    void pickSecond(QRgb c);

    static QString modeName(int mode);

    int LightMode = 0;       // 0 .. 20
    int DiscoIndex = 0;      // last DISCO colour index
    QRgb PrimaryColor = 0;   // first blink colour; last DISCO colour
    QRgb SecondaryColor = 0; // second blink colour; last second-palette colour
    int BlinkToggle = 0;     // phase of the two-colour blink

    int SecondPaletteOn = 0;
    bool iColor2Visible = true;
    bool iColor2InFront = false;

    QRgb fillColor = 0xFFFFFFFF; // the window's fill: the last main-palette pick
    QRgb Color = 0xFFFFFFFF;     // bottom edge of the surface
    QRgb Color1 = 0xFFFFFFFF;    // top edge

    LightEffects effects;

private:
    void setEvenLight(QRgb c);
    void pingPong(EffectId id, float step, float top);
    void stretch();

    Timer &m_efekt;
    std::mt19937 m_random;
};
