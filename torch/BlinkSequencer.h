#pragma once

#include <QString>

class Timer;
class Torch;
class TorchSwitch;

// The blink knob: steady light, six even blink rates, or an endless SOS, carried out by the
// blink timer toggling the torch while the torch switch is on.
class BlinkSequencer {
public:
    static constexpr int Positions = 8;
    static constexpr int SosPosition = 7;
    static inline const QString SosPattern = QStringLiteral("...---...");

    BlinkSequencer(Timer &mig, Torch &torch, const TorchSwitch &torchSwitch);

    // Turns the knob one step and applies the new position. Returns the phrase key of the
    // position's label.
    QString turnKnob();

    // One expiry of the blink timer.
    void tick();

    int KnobPosition = 0;
    int BlinkPhase = 0; // 1: the last tick lit the torch
    QString Pattern = SosPattern;
    int PatternPos = 0; // symbols started in the current pass

private:
    Timer &m_mig;
    Torch &m_torch;
    const TorchSwitch &m_switch;
};
