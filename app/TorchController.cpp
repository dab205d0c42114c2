/*
 * Runs the torch's on/off switch and its blink sequence from one set of handlers. Button presses
 * and blink timer ticks go to the switch or the sequencer, which share the torch. Handlers emit
 * nothing themselves: each holds a PublishOnReturn, and publish() compares the current state with
 * m_shown and signals what differs.
 */
#include "TorchController.h"

#include "Timer.h"
#include "Torch.h"

#include <QCoreApplication>

namespace lumiko {

TorchController::TorchController(Torch &torch, std::unique_ptr<Timer> blinkTimer, QObject *parent)
    : QObject(parent), m_torch(torch), m_blinkTimer(std::move(blinkTimer)), m_switch(torch),
      m_blink(*m_blinkTimer, torch, m_switch)
{
    // Stopped, at a second, until the knob is turned to a rate.
    constexpr int kIdleIntervalMs = 1000;
    m_blinkTimer->setInterval(kIdleIntervalMs);
    m_blinkTimer->setOnTimeout([this] {
        const PublishOnReturn publishing(*this);
        m_blink.tick();
    });
    // Seeds the comparison with the starting state, so the first handler signals only what it
    // really changes.
    m_shown = {lit(), std::pair(blinkPosition(), m_rateLabelInFront)};
}

TorchController::~TorchController() = default;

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
    // Syncing with the LED comes first, so the click toggles the current state, not a remembered
    // one.
    m_switch.followLed(m_blink.ledExpectedLit());
    m_switch.click();
}

void TorchController::followLed()
{
    const PublishOnReturn publishing(*this);
    m_switch.followLed(m_blink.ledExpectedLit());
}

void TorchController::nextBlinkRate()
{
    const PublishOnReturn publishing(*this);
    m_blink.turnKnob();
    m_rateLabelInFront = true;
}

void TorchController::switchOn(bool sos)
{
    const PublishOnReturn publishing(*this);
    const int position = sos ? BlinkSequencer::SosPosition : 0;
    // No turn is made if the position already matches; the Positions bound ends the loop even if
    // it never does.
    for (int turns = 0; turns < BlinkSequencer::Positions && blinkPosition() != position; ++turns)
        nextBlinkRate();
    if (!lit())
        toggleTorch();
}

void TorchController::publish()
{
    if (showIfChanged(m_shown.lit, lit()))
        Q_EMIT litChanged();
    if (showIfChanged(m_shown.rate, std::pair(blinkPosition(), m_rateLabelInFront)))
        Q_EMIT blinkRateChanged();
}

} // namespace lumiko
