#include "BlinkSequencer.h"

#include "Timer.h"
#include "Torch.h"
#include "TorchSwitch.h"

#include <QtGlobal>

namespace lumiko {

namespace {
struct Position {
    const char *label; // in English; translated in the context "BlinkRate"
    int intervalMs;    // half-period, the SOS's dot; 0 for steady light
};
constexpr Position kPositions[BlinkSequencer::Positions] = {
    //: A blink rate, written on the blink knob in about 6 characters: none, the torch lights
    //: steadily. Use your language's short form of seconds.
    {QT_TRANSLATE_NOOP("BlinkRate", "0 s."), 0},
    //: A blink rate, written on the blink knob in about 6 characters: the torch is lit for
    //: 0.5 seconds, then dark as long, over and over. Use your language's decimal mark and its
    //: short form of seconds.
    {QT_TRANSLATE_NOOP("BlinkRate", "0.5 s."), 500},
    //: A blink rate, written on the blink knob in about 6 characters: the torch is lit for
    //: 1 second, then dark as long, over and over. Use your language's short form of seconds.
    {QT_TRANSLATE_NOOP("BlinkRate", "1 s."), 1000},
    //: A blink rate, written on the blink knob in about 6 characters: the torch is lit for
    //: 2 seconds, then dark as long, over and over. Use your language's short form of seconds.
    {QT_TRANSLATE_NOOP("BlinkRate", "2 s."), 2000},
    //: A blink rate, written on the blink knob in about 6 characters: the torch is lit for
    //: 3 seconds, then dark as long, over and over. Use your language's short form of seconds.
    {QT_TRANSLATE_NOOP("BlinkRate", "3 s."), 3000},
    //: A blink rate, written on the blink knob in about 6 characters: the torch is lit for
    //: 4 seconds, then dark as long, over and over. Use your language's short form of seconds.
    {QT_TRANSLATE_NOOP("BlinkRate", "4 s."), 4000},
    //: A blink rate, written on the blink knob in about 6 characters: the torch is lit for
    //: 5 seconds, then dark as long, over and over. Use your language's short form of seconds.
    {QT_TRANSLATE_NOOP("BlinkRate", "5 s."), 5000},
    //: A blink rate, written on the blink knob in about 6 characters: the torch blinks the Morse
    //: distress signal. Usually kept as SOS.
    {QT_TRANSLATE_NOOP("BlinkRate", "SOS"), 500},
};
} // namespace

BlinkSequencer::BlinkSequencer(Timer &blinkTimer, Torch &torch, const TorchSwitch &torchSwitch)
    : m_blinkTimer(blinkTimer), m_torch(torch), m_switch(torchSwitch)
{
}

Signal BlinkSequencer::knobSignal(int position)
{
    if (position == SosPosition)
        return Signal::knobSos();
    if (position <= 0 || position >= Positions)
        return {};
    return Signal::evenBlink(kPositions[position].intervalMs);
}

void BlinkSequencer::turnKnob()
{
    m_position = (m_position + 1) % Positions;
    if (m_position == 0) {
        lightSteadily();
        return;
    }
    // The phase is kept: the torch goes on as it is for one period.
    begin(knobSignal(m_position));
    m_blinkTimer.setInterval(kPositions[m_position].intervalMs);
    m_blinkTimer.start();
}

void BlinkSequencer::lightSteadily()
{
    m_blinkTimer.stop();
    m_state = State::Steady;
    m_signal = {};
    m_step = -1;
    m_phase = BlinkPhase::Dark;
    // Refused, the LED is read back before the bulb next acts, as after any command.
    if (m_switch.isOn())
        (void)m_torch.setTorchMode(TorchMode::On);
}

const char *BlinkSequencer::rateLabel(int position)
{
    return kPositions[position].label;
}

void BlinkSequencer::begin(const Signal &signal)
{
    m_signal = signal;
    m_state = State::Playing;
    m_step = -1;
    m_unitsDone = 0;
    m_litInPass = 0;
}

void BlinkSequencer::play(const Signal &signal)
{
    const bool litNow = ledExpectedLit();
    begin(signal);
    // Restarted, so that the first step counts from now even at an interval the timer has.
    m_blinkTimer.stop();
    if (m_signal.steps.isEmpty()) {
        finish(litNow);
        return;
    }
    if (litNow && m_signal.steps.first().lit)
        enterLeadingGap();
    else
        enterStep(0);
}

void BlinkSequencer::playLitSince(const Signal &signal, qint64 litSinceMs)
{
    if (signal.steps.isEmpty() || !signal.steps.first().lit) {
        play(signal);
        return;
    }
    begin(signal);
    m_blinkTimer.stop();
    m_step = 0;
    m_litInPass = 1;
    m_phase = BlinkPhase::Lit;
    const qint64 left = m_signal.msAfterUnits(m_signal.steps.first().units) -
                        (m_blinkTimer.currentTime() - litSinceMs);
    if (left <= 0) {
        advance();
        return;
    }
    m_blinkTimer.setInterval(int(left));
    m_blinkTimer.start();
}

void BlinkSequencer::playLitSince(const Signal &signal,
                                  std::chrono::steady_clock::time_point litSince)
{
    using std::chrono::floor;
    using std::chrono::milliseconds;
    // A blink timer on the monotonic clock tells where its milliseconds start; on another
    // clock, the time since the LED lit is what carries over.
    if (const auto origin = m_blinkTimer.monotonicClockOrigin()) {
        playLitSince(signal, floor<milliseconds>(litSince - *origin).count());
        return;
    }
    const qint64 litForMs =
        floor<milliseconds>(std::chrono::steady_clock::now() - litSince).count();
    playLitSince(signal, m_blinkTimer.currentTime() - litForMs);
}

void BlinkSequencer::setKnobLitSince(int position, std::chrono::steady_clock::time_point litSince)
{
    m_position = qBound(0, position, Positions - 1);
    if (m_position == 0)
        lightSteadily();
    else
        playLitSince(knobSignal(m_position), litSince);
}

void BlinkSequencer::resumeKnob()
{
    if (m_position == 0) {
        lightSteadily();
        return;
    }
    play(knobSignal(m_position));
}

bool BlinkSequencer::ledExpectedLit() const
{
    return m_switch.isOn() &&
           (m_state == State::Steady || (m_state == State::Playing && m_phase == BlinkPhase::Lit));
}

qsizetype BlinkSequencer::currentCharacter() const
{
    if (m_state != State::Playing || m_step < 0 || m_step >= m_signal.characterOfStep.size())
        return -1;
    return m_signal.characterOfStep.at(m_step);
}

void BlinkSequencer::tick()
{
    if (!m_switch.isOn() || m_state != State::Playing)
        return;
    advance();
}

void BlinkSequencer::advance()
{
    // The knob's first period ended lit: a gap first, so the first lit step is whole.
    if (m_step < 0 && m_phase == BlinkPhase::Lit && m_signal.steps.first().lit) {
        enterLeadingGap();
        return;
    }
    int next = m_step + 1;
    if (next == m_signal.steps.size()) {
        if (!m_signal.repeats) {
            finish(ledExpectedLit());
            return;
        }
        next = 0;
    }
    enterStep(next);
}

void BlinkSequencer::enterStep(int index)
{
    if (m_step >= 0)
        m_unitsDone += m_signal.steps.at(m_step).units;
    m_step = index;
    const SignalStep &step = m_signal.steps.at(index);
    if (index == 0)
        m_litInPass = 0;
    if (step.lit)
        ++m_litInPass;
    // Inside a tick the timer counts the new interval from the tick's due time, so this edge
    // falls where the start and the units say.
    const qint64 ms =
        m_signal.msAfterUnits(m_unitsDone + step.units) - m_signal.msAfterUnits(m_unitsDone);
    m_blinkTimer.setInterval(int(qMax<qint64>(1, ms)));
    m_blinkTimer.start();
    command(step.lit);
}

void BlinkSequencer::enterLeadingGap()
{
    m_blinkTimer.setInterval(int(m_signal.shortestDarkMs()));
    m_blinkTimer.start();
    command(false);
}

void BlinkSequencer::finish(bool lit)
{
    m_blinkTimer.stop();
    m_state = State::Finished;
    m_step = -1;
    m_phase = BlinkPhase::Dark;
    if (lit)
        (void)m_torch.setTorchMode(TorchMode::Off); // read back as after any command
    if (m_onFinished)
        m_onFinished();
}

void BlinkSequencer::command(bool lit)
{
    m_phase = lit ? BlinkPhase::Lit : BlinkPhase::Dark;
    // Refused, the next step's command tries again.
    if (m_switch.isOn())
        (void)m_torch.setTorchMode(lit ? TorchMode::On : TorchMode::Off);
}

} // namespace lumiko
