#pragma once

#include "Signal.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>

namespace lumiko {

class Timer;
class Torch;
class TorchSwitch;

// Whether the step under way has the torch lit.
enum class BlinkPhase : std::uint8_t { Dark, Lit };

// Plays signals on the torch while the torch switch is on: each expiry of the blink timer
// ends a step and starts the next, commanding the torch. While the switch is off the ticks
// change nothing, so the signal waits where it was.
//
// The blink knob picks one: steady light, six even blink rates, or an endless SOS. Any other
// signal (a strobe, a text in Morse) is played by play() or playLitSince().
class BlinkSequencer {
public:
    static constexpr int Positions = 8;
    static constexpr int SosPosition = 7;
    static constexpr std::string_view SosPattern = "...---...";

    BlinkSequencer(Timer &blinkTimer, Torch &torch, const TorchSwitch &torchSwitch);

    // Turns the knob one step and applies the new position. As the knob always has, the torch
    // stays as it is for one of the position's periods (the SOS's dot), then the signal
    // starts; where that period ended lit, the signal's shortest gap comes first.
    void turnKnob();
    // The label of a knob position in English, its translation's source in the context
    // "BlinkRate".
    static const char *rateLabel(int position);
    // What a knob position plays; for 0, steady light, no signal (empty).
    static Signal knobSignal(int position);

    // Plays `signal` from now, its first step at once. Where the torch is lit now and the
    // first step is lit too, the signal's shortest gap comes first, so that the first step
    // shows for its own length.
    void play(const Signal &signal);
    // Plays `signal` whose first step, lit, has been under way since `litSinceMs` on the blink
    // timer's clock (Timer::currentTime()): the torch was lit then (at the program's start,
    // before the window) and is not lit again, and the first step ends at its own length from
    // then, or at once where that is past. A signal starting dark is played as by play().
    void playLitSince(const Signal &signal, qint64 litSinceMs);
    // The same, the time on the steady clock (CLOCK_MONOTONIC on Linux).
    void playLitSince(const Signal &signal, std::chrono::steady_clock::time_point litSince);
    // Sets the knob to `position` at once, its signal taken up as lit since `litSince`: for a
    // program started to blink, whose LED was lit before the window, so that the first symbol
    // (the SOS's first dot) lasts its own length from then.
    void setKnobLitSince(int position, std::chrono::steady_clock::time_point litSince);
    // Back to the knob's own signal (steady light at 0) from now, after another signal played:
    // the position is kept, and its signal starts as play() starts one.
    void resumeKnob();
    // Told when a signal played once has ended (the torch dark).
    void setOnFinished(std::function<void()> handler) { m_onFinished = std::move(handler); }

    // One expiry of the blink timer.
    void tick();

    // Whether the LED should be lit now by what the switch and the knob say: on, and steady or
    // in a lit phase.
    bool ledExpectedLit() const;

    int knobPosition() const { return m_position; } // 0 .. Positions - 1
    BlinkPhase phase() const { return m_phase; }
    // Lit steps started in the current pass of the signal: for the SOS, its symbols.
    int patternPosition() const { return m_litInPass; }

    // Whether a signal is under way (not steady light, nor one played once and over).
    bool isPlaying() const { return m_state == State::Playing; }
    // Whether the last signal played once has ended.
    bool isFinished() const { return m_state == State::Finished; }
    const Signal &signal() const { return m_signal; }
    // The step under way, or -1 before the first (the knob's first period, a leading gap).
    int stepIndex() const { return m_step; }
    // For a signal spelling a text: the index in the text of the character being sent now,
    // or -1 (in a gap between characters, before the first, after the last).
    qsizetype currentCharacter() const;

private:
    enum class State : std::uint8_t { Steady, Playing, Finished };

    void lightSteadily();
    void begin(const Signal &signal);
    void advance();
    void enterStep(int index);
    void enterLeadingGap();
    void finish(bool lit); // lit: the torch lit till now
    void command(bool lit);

    Timer &m_blinkTimer;
    Torch &m_torch;
    const TorchSwitch &m_switch;
    std::function<void()> m_onFinished;
    int m_position = 0;
    State m_state = State::Steady;
    Signal m_signal;
    BlinkPhase m_phase = BlinkPhase::Dark;
    int m_step = -1;
    // Units of the steps ended since the first began: the next edge is reckoned from the
    // start, not from the last edge, so the rounding of a step's length never adds up.
    qint64 m_unitsDone = 0;
    int m_litInPass = 0;
};

} // namespace lumiko
