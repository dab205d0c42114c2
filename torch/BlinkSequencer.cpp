#include "BlinkSequencer.h"

#include "Timer.h"
#include "Torch.h"
#include "TorchSwitch.h"

#include <QtGlobal>

namespace lumiko {

namespace {
// Lit and dark times of the Morse signal, in ms.
constexpr int kDotMs = 500;
constexpr int kDashMs = 1200;
constexpr int kGapMs = 500;
constexpr int kPassGapMs = 1200;

struct Position {
    const char *label; // in English; translated in the context "BlinkRate"
    int intervalMs;    // half-period; 0 for steady light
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
    {QT_TRANSLATE_NOOP("BlinkRate", "SOS"), kDotMs},
};
constexpr int kPatternLength = int(BlinkSequencer::SosPattern.size());
} // namespace

BlinkSequencer::BlinkSequencer(Timer &blinkTimer, Torch &torch, const TorchSwitch &torchSwitch)
    : m_blinkTimer(blinkTimer), m_torch(torch), m_switch(torchSwitch)
{
}

void BlinkSequencer::turnKnob()
{
    m_position = (m_position + 1) % Positions;
    const Position &row = kPositions[m_position];
    if (m_position == 0) {
        m_blinkTimer.stop();
        m_phase = BlinkPhase::Dark;
        // Refused, the LED is read back before the bulb next acts, as after any command.
        if (m_switch.isOn())
            (void)m_torch.setTorchMode(TorchMode::On);
    } else {
        m_blinkTimer.setInterval(row.intervalMs);
        if (m_position == SosPosition)
            m_patternPos = 0;
        m_blinkTimer.start();
    }
}

const char *BlinkSequencer::rateLabel(int position)
{
    return kPositions[position].label;
}

bool BlinkSequencer::ledExpectedLit() const
{
    return m_switch.isOn() && (m_position == 0 || m_phase == BlinkPhase::Lit);
}

void BlinkSequencer::tick()
{
    if (!m_switch.isOn())
        return;
    const bool sos = m_position == SosPosition;
    if (m_phase == BlinkPhase::Lit) {
        if (sos)
            m_blinkTimer.setInterval(m_patternPos == kPatternLength ? kPassGapMs : kGapMs);
        m_phase = BlinkPhase::Dark;
        // Refused, the next phase's command tries again.
        (void)m_torch.setTorchMode(TorchMode::Off);
    } else {
        if (sos) {
            if (m_patternPos == kPatternLength)
                m_patternPos = 0;
            const char symbol = SosPattern[std::size_t(m_patternPos)];
            m_blinkTimer.setInterval(symbol == '-' ? kDashMs : kDotMs);
            ++m_patternPos;
        }
        m_phase = BlinkPhase::Lit;
        (void)m_torch.setTorchMode(TorchMode::On);
    }
}

} // namespace lumiko
