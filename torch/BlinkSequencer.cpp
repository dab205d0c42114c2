#include "BlinkSequencer.h"

#include "Timer.h"
#include "Torch.h"
#include "TorchSwitch.h"

namespace {
// Lit and dark times of the Morse signal, in ms.
constexpr int kDotMs = 500;
constexpr int kDashMs = 1200;
constexpr int kGapMs = 500;
constexpr int kPassGapMs = 1200;

struct Position {
    const char *labelKey;
    int intervalMs; // half-period; 0 for steady light
};
constexpr Position kPositions[BlinkSequencer::Positions] = {
    {"0S", 0},    {"05S", 500},  {"1S", 1000}, {"2S", 2000},
    {"3S", 3000}, {"4S", 4000}, {"5S", 5000}, {"SOS", 500},
};
} // namespace

BlinkSequencer::BlinkSequencer(Timer &mig, Torch &torch, const TorchSwitch &torchSwitch)
    : m_mig(mig), m_torch(torch), m_switch(torchSwitch)
{
}

QString BlinkSequencer::turnKnob()
{
    KnobPosition = (KnobPosition + 1) % Positions;
    const Position &row = kPositions[KnobPosition];
    if (KnobPosition == 0) {
        m_mig.stop();
        BlinkPhase = 0;
        if (m_switch.TorchOn == 1)
            m_torch.setTorchMode(TorchMode::On);
    } else if (KnobPosition == SosPosition) {
        m_mig.setInterval(row.intervalMs);
        PatternPos = 0;
        Pattern = SosPattern;
        m_mig.start();
    } else {
        m_mig.setInterval(row.intervalMs);
        m_mig.start();
    }
    return QString::fromLatin1(row.labelKey);
}

void BlinkSequencer::tick()
{
    if (m_switch.TorchOn == 0)
        return;
    if (BlinkPhase == 1) {
        if (KnobPosition == SosPosition)
            m_mig.setInterval(PatternPos == Pattern.size() ? kPassGapMs : kGapMs);
        BlinkPhase = 0;
        m_torch.setTorchMode(TorchMode::Off);
    } else {
        if (KnobPosition == SosPosition) {
            if (PatternPos == Pattern.size())
                PatternPos = 0;
            const QChar symbol = Pattern.at(PatternPos);
            if (symbol == u'.')
                m_mig.setInterval(kDotMs);
            else if (symbol == u'-')
                m_mig.setInterval(kDashMs);
            ++PatternPos;
        }
        BlinkPhase = 1;
        m_torch.setTorchMode(TorchMode::On);
    }
}
