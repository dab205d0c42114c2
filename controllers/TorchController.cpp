#include "TorchController.h"

#include "Battery.h"
#include "ChoiceStore.h"
#include "Timer.h"
#include "Torch.h"

#include <QCoreApplication>
#include <algorithm>

namespace lumiko {

TorchController::TorchController(Torch &torch, std::unique_ptr<Timer> blinkTimer,
                                 std::unique_ptr<Timer> retryTimer, Battery *battery,
                                 QObject *parent)
    : QObject(parent), m_torch(torch), m_blinkTimer(std::move(blinkTimer)),
      m_retryTimer(std::move(retryTimer)), m_switch(torch), m_blink(*m_blinkTimer, torch, m_switch),
      m_battery(battery)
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
    m_published = {lit(),           std::pair(blinkPosition(), m_rateLabelInFront),
                   level(),         unguarded(),
                   hasLevels(),     false,
                   signalLit(),     std::pair(signalChangesPerSecond(), worksWithoutLed()),
                   chosenColours(), notice()};
    // A guard gone for good between two handlers is shown at once.
    m_torch.setOnUnguarded([this] { const PublishOnReturn publishing(*this); });
    // So are logind's answers and the flash's faults, which come outside a command.
    m_torch.setOnConditionChanged([this] { conditionChanged(); });
    if (m_battery)
        m_battery->setOnChange([this] {
            const PublishOnReturn publishing(*this);
            lookAfterBattery();
        });
}

TorchController::~TorchController()
{
    m_torch.setOnUnguarded({});
    m_torch.setOnConditionChanged({});
    if (m_battery)
        m_battery->setOnChange({});
}

void TorchController::conditionChanged()
{
    const PublishOnReturn publishing(*this);
    // A fault put the LED out: the bulb shows it dark, and a blink does not light it again.
    // Any other condition is only said: a refused write leaves the switch as the user set it,
    // and the blink tries again.
    if (m_torch.condition().state != TorchState::Fault)
        return;
    m_switch.followLed(m_blink.ledExpectedLit());
    if (lit())
        static_cast<void>(m_switch.click());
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
    // An empty battery keeps the torch dark; switching it off is never refused.
    if (!lit() && batteryEmpty())
        m_putOutEmpty = true;
    else
        m_switch.click();
    // A switch-on lights the LED at once, whatever step the signal is in.
    m_litTillNextStep = m_switch.isOn();
    lookAfterBattery();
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
    if (!lit() && batteryEmpty()) {
        m_putOutEmpty = true;
    } else if (!lit()) {
        m_switch.click();
        m_litTillNextStep = m_switch.isOn();
    }
    lookAfterBattery();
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
    // As the LEDs shine where they read back another level than was asked (clamped, cut).
    if (lit()) {
        if (const std::optional<int> shining = m_torch.shiningLevel())
            return *shining;
    }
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
    const auto next = std::upper_bound(levels.begin(), levels.end(), m_torch.level());
    setLevel(next == levels.end() ? levels.front() : *next);
    Q_EMIT levelChosen(m_torch.level());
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

bool TorchController::offersFlashColours() const
{
    return m_torch.flashColours().size() > 1;
}

FlashColours TorchController::chosenColours() const
{
    return m_torch.chosenFlashColours();
}

int TorchController::flashColours() const
{
    return int(chosenColours());
}

QString TorchController::flashColoursText() const
{
    switch (chosenColours()) {
    case FlashColours::White:
        //: On the cloud under the flash's two LEDs, left of the blink knob: only the white
        //: LEDs light. One short line of capitals on a small cloud; a longer word is drawn
        //: smaller.
        return tr("WHITE");
    case FlashColours::Warm:
        //: On the cloud under the flash's two LEDs, left of the blink knob: only the warm
        //: (yellow, amber) LEDs light. One short line of capitals on a small cloud; a longer
        //: word is drawn smaller.
        return tr("WARM");
    case FlashColours::All:
        break;
    }
    //: On the cloud under the flash's two LEDs, left of the blink knob: the white and the warm
    //: LEDs light together. One short line of capitals on a small cloud; a longer word is drawn
    //: smaller.
    return tr("BOTH");
}

QString TorchController::spokenFlashColours() const
{
    switch (chosenColours()) {
    case FlashColours::White:
        //: Heard, not shown: the flash's colour now, as a short sentence that opens the
        //: description of the colour button (left of the blink knob).
        return tr("White LEDs only.");
    case FlashColours::Warm:
        //: Heard, not shown: the flash's colour now, as a short sentence that opens the
        //: description of the colour button (left of the blink knob); warm is yellow light.
        return tr("Warm yellow LEDs only.");
    case FlashColours::All:
        break;
    }
    //: Heard, not shown: the flash's colour now, as a short sentence that opens the
    //: description of the colour button (left of the blink knob).
    return tr("White and warm LEDs together.");
}

void TorchController::nextFlashColours()
{
    // A press all the same where there is nothing to choose: the user acted.
    const std::vector<FlashColours> offered = m_torch.flashColours();
    if (offered.size() < 2) {
        Q_EMIT userActed();
        return;
    }
    const auto at = std::find(offered.begin(), offered.end(), chosenColours());
    const auto next = at == offered.end() || at + 1 == offered.end() ? offered.front() : *(at + 1);
    setFlashColours(next);
    Q_EMIT flashColoursChosen(int(chosenColours()));
    Q_EMIT userActed();
}

void TorchController::setFlashColours(FlashColours colours)
{
    const PublishOnReturn publishing(*this);
    // Refused by the lit LEDs, as a level can be: the bulb shows what they do meanwhile.
    if (!m_torch.setFlashColours(colours))
        m_switch.followLed(m_blink.ledExpectedLit());
}

bool TorchController::heldByCamera() const
{
    return m_torch.condition().state == TorchState::HeldByCamera;
}

bool TorchController::batteryEmpty() const
{
    return m_battery && m_battery->isPresent() && drainsBattery(m_battery->state()) &&
           m_battery->percentage() <= EmptyPercent;
}

void TorchController::lookAfterBattery()
{
    const bool draining = m_battery && m_battery->isPresent() && drainsBattery(m_battery->state());
    const double percent = draining ? m_battery->percentage() : 100;
    if (!draining || percent > LowPercent) {
        // Charging again, or charged enough: the notice ends, and the next low spell steps
        // the level down again.
        m_steppedDown = false;
        m_putOutEmpty = false;
        return;
    }
    if (percent <= EmptyPercent) {
        if (lit()) {
            m_putOutEmpty = true;
            putOut();
        }
        return;
    }
    m_putOutEmpty = false;
    // Once a spell: a level the user raises again afterwards is theirs.
    if (lit() && !m_steppedDown) {
        m_steppedDown = true;
        const int lowest = Choices::kTorchLevelsPercent.front();
        if (level() > lowest)
            setLevel(lowest);
    }
}

TorchController::Notice TorchController::notice() const
{
    const TorchCondition condition = m_torch.condition();
    if (condition.state == TorchState::Fault) {
        switch (condition.fault) {
        case TorchFault::OverTemperature:
            return Notice::FaultOverTemperature;
        case TorchFault::OverCurrent:
            return Notice::FaultOverCurrent;
        case TorchFault::UnderVoltage:
            return Notice::FaultUnderVoltage;
        case TorchFault::None:
        case TorchFault::Other:
            break;
        }
        return Notice::FaultOther;
    }
    if (m_putOutEmpty)
        return Notice::BatteryEmpty;
    if (condition.state == TorchState::Refused) {
        switch (condition.refusal) {
        case TorchRefusal::NoSeat:
            return Notice::NoSeat;
        case TorchRefusal::NotInForeground:
            return Notice::NotInForeground;
        case TorchRefusal::NotPermitted:
            return Notice::NotPermitted;
        case TorchRefusal::None:
        case TorchRefusal::Other:
            break;
        }
        return Notice::RefusedOther;
    }
    if (condition.state == TorchState::HeldByCamera)
        return Notice::HeldByCamera;
    if (m_steppedDown)
        return Notice::BatteryLow;
    return Notice::None;
}

QString TorchController::noticeText() const
{
    // Each over the cloud under the bulb at the top, in red, as CANNOT SWITCH OFF is.
    switch (notice()) {
    case Notice::None:
        break;
    case Notice::FaultOverTemperature:
        //: Over the cloud under the bulb, in red: the flash reported it is too hot and was put
        //: out. About 11 capitals a line on a small cloud, two lines at most; a longer text is
        //: drawn smaller.
        return tr("FLASH TOO HOT");
    case Notice::FaultOverCurrent:
        //: Over the cloud under the bulb, in red: the flash reported drawing too much current
        //: (over-current) and was put out. About 11 capitals a line, two lines at most.
        return tr("FLASH OVERLOAD");
    case Notice::FaultUnderVoltage:
        //: Over the cloud under the bulb, in red: the flash reported too little voltage
        //: (under-voltage, a weak battery) and was put out. About 11 capitals a line, two lines
        //: at most.
        return tr("FLASH LOW VOLTAGE");
    case Notice::FaultOther:
        //: Over the cloud under the bulb, in red: the flash reported a fault of another kind
        //: and was put out. About 11 capitals a line, two lines at most.
        return tr("FLASH FAULT");
    case Notice::BatteryEmpty:
        //: Over the cloud under the bulb, in red: the battery is nearly empty (3 % or less),
        //: so the torch was put out and stays dark until it charges. About 11 capitals a line,
        //: two lines at most.
        return tr("BATTERY EMPTY");
    case Notice::NoSeat:
        //: Over the cloud under the bulb, in red: the system (logind) refused to set the flash
        //: because this login has no seat (a remote or text login). About 11 capitals a line,
        //: two lines at most.
        return tr("NO SEAT");
    case Notice::NotInForeground:
        //: Over the cloud under the bulb, in red: the system (logind) refused to set the flash
        //: because this login is not the one in front on the screen. About 11 capitals a line,
        //: two lines at most.
        return tr("SESSION NOT IN FRONT");
    case Notice::NotPermitted:
        //: Over the cloud under the bulb, in red: the system refused to set the flash, saying
        //: this user may not. About 11 capitals a line, two lines at most.
        return tr("NOT ALLOWED");
    case Notice::RefusedOther:
        //: Over the cloud under the bulb, in red: the system refused to set the flash, for a
        //: reason of its own. About 11 capitals a line, two lines at most.
        return tr("FLASH REFUSED");
    case Notice::HeldByCamera:
        //: Over the cloud under the bulb, in red: the camera is using the flash, so the torch
        //: cannot light; the next switch-on tries again. About 11 capitals a line, two lines at
        //: most.
        return tr("CAMERA HAS THE FLASH");
    case Notice::BatteryLow:
        //: Over the cloud under the bulb, in red: the battery is low (10 % or less), so the
        //: torch was dimmed to its lowest level. About 11 capitals a line, two lines at most.
        return tr("BATTERY LOW: DIMMED");
    }
    return {};
}

QString TorchController::spokenNotice() const
{
    switch (notice()) {
    case Notice::None:
        break;
    case Notice::FaultOverTemperature:
        //: Heard, not shown: the notice FLASH TOO HOT as a screen reader says it, opening the
        //: bulb's description.
        return tr("The flash got too hot and was switched off.");
    case Notice::FaultOverCurrent:
        //: Heard, not shown: the notice FLASH OVERLOAD as a screen reader says it.
        return tr("The flash drew too much current and was switched off.");
    case Notice::FaultUnderVoltage:
        //: Heard, not shown: the notice FLASH LOW VOLTAGE as a screen reader says it.
        return tr("The flash had too little voltage and was switched off.");
    case Notice::FaultOther:
        //: Heard, not shown: the notice FLASH FAULT as a screen reader says it.
        return tr("The flash reported a fault and was switched off.");
    case Notice::BatteryEmpty:
        //: Heard, not shown: the notice BATTERY EMPTY as a screen reader says it.
        return tr("The battery is nearly empty: the torch stays off until it charges.");
    case Notice::NoSeat:
        //: Heard, not shown: the notice NO SEAT as a screen reader says it.
        return tr("The system refused the flash: this login has no seat.");
    case Notice::NotInForeground:
        //: Heard, not shown: the notice SESSION NOT IN FRONT as a screen reader says it.
        return tr("The system refused the flash: this login is not the one in front.");
    case Notice::NotPermitted:
        //: Heard, not shown: the notice NOT ALLOWED as a screen reader says it.
        return tr("The system refused the flash: this user may not set it.");
    case Notice::RefusedOther:
        //: Heard, not shown: the notice FLASH REFUSED as a screen reader says it.
        return tr("The system refused to set the flash.");
    case Notice::HeldByCamera:
        //: Heard, not shown: the notice CAMERA HAS THE FLASH as a screen reader says it.
        return tr("The camera is using the flash; the torch lights once it lets go.");
    case Notice::BatteryLow:
        //: Heard, not shown: the notice BATTERY LOW: DIMMED as a screen reader says it.
        return tr("The battery is low: the torch was dimmed to its lowest level.");
    }
    return {};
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
    if (recordChange(m_published.colours, chosenColours()))
        Q_EMIT flashColoursChanged();
    if (recordChange(m_published.notice, notice()))
        Q_EMIT noticeChanged();
}

} // namespace lumiko
