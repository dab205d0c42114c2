#include "TorchController.h"

#include "ChoiceStore.h"
#include "Timer.h"
#include "Torch.h"

#include <QCoreApplication>
#include <algorithm>

namespace lumiko {

TorchController::TorchController(Torch &torch, std::unique_ptr<Timer> blinkTimer,
                                 std::unique_ptr<Timer> retryTimer, QObject *parent)
    : QObject(parent), m_torch(torch), m_blinkTimer(std::move(blinkTimer)),
      m_retryTimer(std::move(retryTimer)), m_switch(torch), m_blink(*m_blinkTimer, torch, m_switch)
{
    // Stopped, at a second, until the knob is turned to a rate.
    constexpr int kIdleIntervalMs = 1000;
    m_blinkTimer->setInterval(kIdleIntervalMs);
    m_blinkTimer->setOnTimeout([this] {
        const PublishOnReturn publishing(*this);
        // Held while the light is being put out: a blink would light the LED the moment it
        // takes commands again.
        if (m_retryMs == 0 && m_switch.isOn()) {
            m_blink.tick();
            m_litTillNextStep = false;
        }
    });
    m_retryTimer->setOnTimeout([this] { retryPutOut(); });
    m_published = {lit(),       std::pair(blinkPosition(), m_rateLabelInFront),
                   level(),     unguarded(),
                   hasLevels(), false,
                   signalLit(), std::pair(signalChangesPerSecond(), worksWithoutLed())};
    // A guard gone for good between two handlers is shown at once.
    m_torch.setOnUnguarded([this] { const PublishOnReturn publishing(*this); });
}

TorchController::~TorchController()
{
    m_torch.setOnUnguarded({});
}

bool TorchController::available() const
{
    return m_torch.hasFlash();
}

QString TorchController::blinkRateText() const
{
    return QCoreApplication::translate("BlinkRate", BlinkSequencer::rateLabel(blinkPosition()));
}

void TorchController::toggleTorch()
{
    const PublishOnReturn publishing(*this);
    stopPuttingOut();
    m_switch.followLed(m_blink.ledExpectedLit());
    m_switch.click();
    // A switch-on lights the LED at once, whatever step the signal is in.
    m_litTillNextStep = m_switch.isOn();
    Q_EMIT userActed();
}

void TorchController::followLed()
{
    const PublishOnReturn publishing(*this);
    m_switch.followLed(m_blink.ledExpectedLit());
    m_torch.followLevels();
}

void TorchController::nextBlinkRate()
{
    const PublishOnReturn publishing(*this);
    // From steady light the LED stays lit through the new rate's first period.
    if (!m_blink.isPlaying() && !m_blink.isFinished())
        m_litTillNextStep = m_switch.isOn();
    m_blink.turnKnob();
    m_rateLabelInFront = true;
    Q_EMIT userActed();
}

void TorchController::switchOn(bool sos)
{
    const PublishOnReturn publishing(*this);
    stopPuttingOut();
    const int position = sos ? BlinkSequencer::SosPosition : 0;
    for (int turns = 0; turns < BlinkSequencer::Positions && blinkPosition() != position; ++turns)
        nextBlinkRate();
    // By what the LED does: something else may have switched it since, and a click by the bulb
    // alone would then put it out.
    m_switch.followLed(m_blink.ledExpectedLit());
    if (!lit()) {
        m_switch.click();
        m_litTillNextStep = m_switch.isOn();
    }
    Q_EMIT userActed();
}

void TorchController::switchOff()
{
    const PublishOnReturn publishing(*this);
    // Read back first, as for --torch: a LED put out from outside under a lit bulb would be lit
    // by the click.
    m_switch.followLed(m_blink.ledExpectedLit());
    if (lit())
        m_switch.click();
}

void TorchController::setDeadline(std::optional<BootClock::time_point> deadline)
{
    m_torch.setDeadline(deadline);
}

bool TorchController::unguarded() const
{
    return m_torch.isUnguarded();
}

void TorchController::putOut()
{
    const PublishOnReturn publishing(*this);
    stopPuttingOut();
    switchOff();
    // Read back by the click: still lit, the LED refused.
    if (!lit())
        return;
    m_retryMs = FirstRetryMs;
    m_retryTimer->setInterval(m_retryMs);
    m_retryTimer->start();
}

void TorchController::retryPutOut()
{
    const PublishOnReturn publishing(*this);
    switchOff();
    // Gone through, or the LED gone (which reads dark).
    if (!lit()) {
        stopPuttingOut();
        return;
    }
    m_retryMs = std::min(m_retryMs * 2, LongestRetryMs);
    m_retryTimer->setInterval(m_retryMs);
}

void TorchController::stopPuttingOut()
{
    m_retryTimer->stop();
    m_retryMs = 0;
}

bool TorchController::hasLevels() const
{
    return m_torch.hasLevels();
}

int TorchController::level() const
{
    return m_torch.level();
}

QString TorchController::levelText() const
{
    //: On the cloud under the sun at the top right: how bright the torch shines, %1 being a
    //: percentage (25, 50, 75 or 100). Keep it short: a number and a percent sign, as your
    //: language writes them.
    return tr("%1 %").arg(level());
}

void TorchController::nextLevel()
{
    const auto &levels = Choices::kTorchLevelsPercent;
    const auto next = std::upper_bound(levels.begin(), levels.end(), level());
    setLevel(next == levels.end() ? levels.front() : *next);
    Q_EMIT levelChosen(level());
    Q_EMIT userActed();
}

void TorchController::setLevel(int percent)
{
    const PublishOnReturn publishing(*this);
    // Refused by the lit LED, which the next switch-on tries again: the bulb shows what the LED
    // does meanwhile.
    if (!m_torch.setLevel(percent))
        m_switch.followLed(m_blink.ledExpectedLit());
}

qreal TorchController::signalChangesPerSecond() const
{
    if (!m_switch.isOn() || !m_blink.isPlaying())
        return 0;
    const Signal &signal = m_blink.signal();
    int shortest = 0;
    for (const SignalStep &step : signal.steps) {
        if (shortest == 0 || step.units < shortest)
            shortest = step.units;
    }
    if (shortest <= 0 || signal.unitNumerator <= 0)
        return 0;
    // One change at the end of every step: the shortest step sets the fastest rate.
    return 1000.0 * qreal(signal.unitDenominator) / (qreal(shortest) * qreal(signal.unitNumerator));
}

void TorchController::setWorksWithoutLed(bool works)
{
    const PublishOnReturn publishing(*this);
    m_switch.setWorksWithoutLed(works);
}

void TorchController::publish()
{
    if (recordChange(m_published.lit, lit()))
        Q_EMIT litChanged();
    if (recordChange(m_published.rate, std::pair(blinkPosition(), m_rateLabelInFront)))
        Q_EMIT blinkRateChanged();
    if (recordChange(m_published.level, level()))
        Q_EMIT levelChanged();
    if (recordChange(m_published.unguarded, unguarded()))
        Q_EMIT unguardedChanged();
    // A switch-on reads the LED's maximum, and so may change it.
    if (recordChange(m_published.hasLevels, hasLevels()))
        Q_EMIT hasLevelsChanged();
    if (recordChange(m_published.notPutOut, notPutOut()))
        Q_EMIT notPutOutChanged();
    if (recordChange(m_published.signalRate,
                     std::pair(signalChangesPerSecond(), worksWithoutLed())))
        Q_EMIT signalRateChanged();
    // Last: a screen in step takes the new phase with the rate it comes at.
    if (recordChange(m_published.signalLit, signalLit()))
        Q_EMIT signalLitChanged();
}

} // namespace lumiko
