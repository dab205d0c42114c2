#pragma once

#include "BlinkSequencer.h"
#include "FuzzEvent.h"
#include "FuzzHarness.h"
#include "LightCatalogue.h"

#include <QRgb>
#include <QString>
#include <QVector4D>
#include <array>
#include <limits>
#include <optional>

namespace lumiko {

// A broken rule: which one (the shortening keeps a sequence only while the same rule
// breaks) and what was seen.
struct FuzzFailure {
    QString rule;
    QString detail;
};

// The rules the torch, the screen light, the menu and the auto-off time keep after every event,
// read through their public state and the fake platform. Blink edges are checked against a small
// model of the knob's timing.
class FuzzInvariants {
public:
    FuzzInvariants(const FuzzCase &c, const FuzzHarness &h);

    // The state right after creation.
    std::optional<FuzzFailure> checkStart(const FuzzHarness &h);
    // The state after event e was applied.
    std::optional<FuzzFailure> check(const FuzzEvent &e, const FuzzHarness &h);

private:
    // What the last check saw.
    struct Seen {
        int mode = 0;
        int knob = 0;
        bool switchOn = false;
        bool led = false; // what the LED shows
        int level = 0;
        bool menu = true;
        bool ranOut = false; // the auto-off time is up
        int minutes = 0, secondsLeft = 0;
        bool secondPaletteOn = false;
        QRgb fill = 0, bottom = 0, top = 0, primary = 0, secondary = 0;
        qsizetype commands = 0;
        // What the layout binds to besides, and the change signals emitted so far.
        bool rateLabelInFront = false;
        bool secondShown = false, secondInFront = false;
        int activeEffect = -1;
        QVector4D effectA, effectB;
        FuzzSignals emitted;
    };
    static Seen read(const FuzzHarness &h);

    std::optional<FuzzFailure> checkState(const FuzzHarness &h) const;
    // What each request from outside the menu leaves behind.
    std::optional<FuzzFailure> checkRequests(const FuzzEvent &e, const FuzzHarness &h,
                                             const Seen &now) const;
    std::optional<FuzzFailure> checkColors(const FuzzEvent &e, const Seen &now) const;
    std::optional<FuzzFailure> checkTorch(const FuzzEvent &e, const FuzzHarness &h,
                                          const Seen &now);
    std::optional<FuzzFailure> checkBlinkEdge(qint64 atMs, bool on, const Seen &now);
    std::optional<FuzzFailure> checkModel(const FuzzHarness &h, const Seen &now) const;
    std::optional<FuzzFailure> checkPublished(const FuzzEvent &e, const Seen &now) const;

    bool m_flash;
    QString m_lang; // the interface language the locale's answer selects
    // The labels in the run's language, by mode and by knob position.
    std::array<QString, LightModeCount> m_modeNames;
    std::array<QString, BlinkSequencer::Positions> m_knobLabels;

    Seen m_seen;
    bool m_pristine = true;       // no menu or mode change yet: the second strip may still be shown
    bool m_reducedMotion = false; // what the desktop asked for last
    // The LED was switched from outside, and the torch has neither read it back nor commanded
    // it since: it may differ from the switch.
    bool m_outside = false;

    // The blink model: phase and SOS symbols started, as the torch's edges show them.
    BlinkPhase m_phase = BlinkPhase::Dark;
    int m_patternPos = 0;
    bool m_lastCommandFromTick = false;
    // The last blink edge (or the knob click that set the period), the time to the next one,
    // and whether ticks may have passed unseen since (the switch was off): then any whole
    // number of periods.
    std::optional<qint64> m_lastEdgeMs;
    qint64 m_nextInMs = 0;
    bool m_periodsMayPass = false;
    // Edges up to this time follow a stall: late, off the period.
    qint64 m_stallEndMs = std::numeric_limits<qint64>::min();
};

} // namespace lumiko
