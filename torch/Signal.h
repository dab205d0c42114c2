#pragma once

#include <QList>
#include <QtGlobal>

namespace lumiko {

// One step of a signal: the torch lit or dark for so many of the signal's units.
struct SignalStep {
    bool lit = false;
    int units = 1;

    friend bool operator==(const SignalStep &, const SignalStep &) = default;
};

// A timed pattern of light: lit and dark steps, played once or over and over. The steps count
// in a unit that need not be a whole number of milliseconds (a strobe's half-period at 3 Hz,
// a Morse dot at 7 words a minute), so each edge is placed from the signal's start, rounded on
// its own: a long run keeps to its rate instead of gathering the rounding of every step.
struct Signal {
    // Whole number rates a strobe can flash at.
    static constexpr int MinStrobeHz = 1;
    static constexpr int MaxStrobeHz = 20;

    QList<SignalStep> steps; // lit and dark in turn
    bool repeats = false;    // after the last step, the first again; else dark from then on
    // One unit lasts unitNumerator / unitDenominator ms.
    qint64 unitNumerator = 1;
    qint64 unitDenominator = 1;
    // For a signal that spells a text: the index in the text of the character each step sends,
    // or -1 for the gaps between characters. Empty for others.
    QList<qsizetype> characterOfStep;

    // Milliseconds from the start to the end of `units` units, rounded to the nearest (halves
    // up).
    qint64 msAfterUnits(qint64 units) const
    {
        return (2 * units * unitNumerator + unitDenominator) / (2 * unitDenominator);
    }
    qint64 totalUnits() const;
    // The shortest dark step in ms; one unit where the signal has none.
    qint64 shortestDarkMs() const;

    // Lit for `halfPeriodMs`, dark as long, over and over.
    static Signal evenBlink(int halfPeriodMs);
    // The Morse distress signal of the blink knob, over and over: 500 ms dots, 1200 ms dashes,
    // 500 ms between them and 1200 ms between passes.
    static Signal knobSos();
    // Half of each period lit, half dark, at `hz` (clamped to MinStrobeHz .. MaxStrobeHz)
    // flashes a second: at 3 Hz the edges fall at 167, 333, 500 ... ms from the start.
    static Signal strobe(int hz);
};

} // namespace lumiko
