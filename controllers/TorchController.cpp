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
    m_published = {lit(),         std::pair(blinkPosition(), m_rateLabelInFront),
                   level(),       unguarded(),
                   hasLevels(),   false,
                   signalLit(),   std::pair(signalChangesPerSecond(), worksWithoutLed()),
                   signalState(), chosenColours(),
                   notice()};
    // A text sent once has ended: the torch is dark, and so is the bulb.
    m_blink.setOnFinished([this] { morseSent(); });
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
    // The knob takes over from a strobe or a text, going on from its own position.
    m_playing = Playing::Knob;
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
    endSignal();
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
        // The knob's signal taken up from the moment the LED lit, so that its first symbol (the
        // SOS's first dot) lasts its own length rather than a period more; the sequencer then
        // has the LED's phase itself.
        if (lit() && position != 0) {
            m_blink.playLitSince(BlinkSequencer::knobSignal(position), m_blinkTimer->currentTime());
            m_litTillNextStep = false;
        }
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

void TorchController::setStrobeRate(int hz)
{
    const PublishOnReturn publishing(*this);
    hz = std::clamp(hz, Signal::MinStrobeHz, Signal::MaxStrobeHz);
    if (hz != m_strobeRate) {
        m_strobeRate = hz;
        Q_EMIT strobeRateChosen(hz);
        // A strobe plays at the rate chosen: the new one from here.
        if (m_playing == Playing::Strobe) {
            m_blink.play(Signal::strobe(hz));
            m_litTillNextStep = false;
        }
    }
    Q_EMIT userActed();
}

void TorchController::stepStrobeRate(int delta)
{
    // Summed as 64 bits: a delta near INT_MAX from a script still clamps.
    setStrobeRate(int(std::clamp<qint64>(qint64(m_strobeRate) + delta, Signal::MinStrobeHz,
                                         Signal::MaxStrobeHz)));
}

void TorchController::setStrobeHz(int hz)
{
    if (hz == 0) {
        stopSignal();
        return;
    }
    const PublishOnReturn publishing(*this);
    setStrobeRate(hz);
    startStrobe();
}

void TorchController::startStrobe()
{
    const PublishOnReturn publishing(*this);
    m_playing = Playing::Strobe;
    lightAndPlay(Signal::strobe(m_strobeRate));
    Q_EMIT userActed();
}

void TorchController::strobeFromLaunch(std::optional<int> hz)
{
    const PublishOnReturn publishing(*this);
    // For this run: the rate shown is the one strobing, but not the user's choice to keep.
    if (hz)
        m_strobeRate = std::clamp(*hz, Signal::MinStrobeHz, Signal::MaxStrobeHz);
    startStrobe();
}

void TorchController::setKeptSignalChoices(int strobeHz, int morseWpm, bool morseRepeats,
                                           const QString &morseMessage)
{
    const PublishOnReturn publishing(*this);
    m_strobeRate = std::clamp(strobeHz, Signal::MinStrobeHz, Signal::MaxStrobeHz);
    m_morseWpm = std::clamp(morseWpm, kMinMorseWpm, kMaxMorseWpm);
    m_morseRepeats = morseRepeats;
    m_morseMessage = morseMessage;
}

void TorchController::stopSignal()
{
    const PublishOnReturn publishing(*this);
    endSignal();
    Q_EMIT userActed();
}

void TorchController::endSignal()
{
    if (m_playing == Playing::Knob)
        return;
    m_playing = Playing::Knob;
    m_sentText.clear();
    m_blink.resumeKnob();
    // The sequencer commands the LED's phase from here.
    m_litTillNextStep = false;
}

void TorchController::setMorseMessage(const QString &text)
{
    const PublishOnReturn publishing(*this);
    if (text != m_morseMessage) {
        m_morseMessage = text;
        Q_EMIT morseMessageChosen(text);
    }
    Q_EMIT userActed();
}

void TorchController::setMorseWpm(int wpm)
{
    const PublishOnReturn publishing(*this);
    wpm = std::clamp(wpm, kMinMorseWpm, kMaxMorseWpm);
    if (wpm != m_morseWpm) {
        m_morseWpm = wpm;
        Q_EMIT morseWpmChosen(wpm);
    }
    Q_EMIT userActed();
}

void TorchController::stepMorseWpm(int delta)
{
    setMorseWpm(int(std::clamp<qint64>(qint64(m_morseWpm) + delta, kMinMorseWpm, kMaxMorseWpm)));
}

void TorchController::setMorseRepeats(bool repeats)
{
    const PublishOnReturn publishing(*this);
    if (repeats != m_morseRepeats) {
        m_morseRepeats = repeats;
        Q_EMIT morseRepeatsChosen(repeats);
    }
    Q_EMIT userActed();
}

void TorchController::sendMorse()
{
    const PublishOnReturn publishing(*this);
    sendText(m_morseMessage, m_morseWpm, m_morseRepeats);
    Q_EMIT userActed();
}

void TorchController::sendMorseFromLaunch(const QString &text, std::optional<int> wpm, bool repeats)
{
    const PublishOnReturn publishing(*this);
    // For this run, as the strobe's rate: shown, not kept.
    if (wpm)
        m_morseWpm = std::clamp(*wpm, kMinMorseWpm, kMaxMorseWpm);
    sendText(text, m_morseWpm, repeats);
    Q_EMIT userActed();
}

void TorchController::sendText(const QString &text, int wpm, bool repeats)
{
    const MorseEncoding encoding =
        encodeMorse(text, wpm, repeats ? MorseRepeat::Repeated : MorseRepeat::Once);
    // Nothing Morse can send: nothing changes.
    if (encoding.signal.steps.isEmpty())
        return;
    m_playing = Playing::Morse;
    m_sentText = text;
    lightAndPlay(encoding.signal);
}

void TorchController::lightAndPlay(const Signal &signal)
{
    stopPuttingOut();
    // Each way on, the sequencer commands the LED's phase itself.
    m_litTillNextStep = false;
    m_switch.followLed(m_blink.ledExpectedLit());
    if (lit()) {
        // Lit already: play() puts a gap first, so the first flash shows whole.
        m_blink.play(signal);
        return;
    }
    m_switch.click();
    // The LED lit by the click is the first step's, from this moment: it lasts its own length.
    if (lit())
        m_blink.playLitSince(signal, m_blinkTimer->currentTime());
    else
        m_blink.play(signal); // refused: the signal waits with the switch off
}

void TorchController::morseSent()
{
    const PublishOnReturn publishing(*this);
    m_playing = Playing::Knob;
    m_sentText.clear();
    // The sequencer has put the LED out; the switch follows, so the bulb shows it off.
    if (lit())
        m_switch.click();
    m_blink.resumeKnob();
}

QString TorchController::morseUnsendable() const
{
    QList<char32_t> seen;
    for (const MorseUnsendable &u : encodeMorse(m_morseMessage, m_morseWpm).unsendable) {
        if (!seen.contains(u.character))
            seen.append(u.character);
    }
    return QString::fromUcs4(seen.constData(), seen.size());
}

int TorchController::morseCharacterIndex() const
{
    return sendingMorse() ? int(m_blink.currentCharacter()) : -1;
}

namespace {
// The character of text at index, a surrogate pair whole.
QString characterAt(const QString &text, qsizetype index)
{
    if (index < 0 || index >= text.size())
        return {};
    const bool pair = text.at(index).isHighSurrogate() && index + 1 < text.size();
    return text.mid(index, pair ? 2 : 1);
}
} // namespace

QString TorchController::strobeRateText() const
{
    //: The strobe's rate, flashes a second, on its control and for screen readers; %1 is a
    //: whole number from 1 to 20. Hz is the unit's symbol; write it as your language does
    //: (most keep Hz), with its usual space.
    return tr("%1 Hz").arg(m_strobeRate);
}

QString TorchController::signalText() const
{
    switch (m_playing) {
    case Playing::Knob:
        break;
    case Playing::Strobe:
        //: Shown while the torch strobes: its rate, flashes a second; %1 is a whole number
        //: from 1 to 20. Hz is the unit's symbol; write it as your language does (most keep
        //: Hz), with its usual space.
        return tr("%1 Hz").arg(m_strobeRate);
    case Playing::Morse:
        return characterAt(m_sentText, m_blink.currentCharacter());
    }
    return {};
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

QString TorchController::signalDescription() const
{
    switch (m_playing) {
    case Playing::Knob:
        break;
    case Playing::Strobe:
        //: For screen readers, while the torch strobes; %1 is its rate, a whole number of
        //: flashes a second from 1 to 20 (Hz: hertz, as your language writes its symbol).
        return tr("Strobe, %1 Hz").arg(m_strobeRate);
    case Playing::Morse: {
        // Between characters, the one sent last.
        qsizetype index = -1;
        const QList<qsizetype> &ofStep = m_blink.signal().characterOfStep;
        for (int step = std::min<int>(m_blink.stepIndex(), int(ofStep.size()) - 1);
             step >= 0 && index < 0; --step)
            index = ofStep.at(step);
        if (index < 0)
            //: For screen readers, as the torch begins to send a text in Morse code.
            return tr("Sending Morse code");
        //: For screen readers, while the torch sends a text in Morse code: %1 is the character
        //: being sent, %2 its place in the text (counting every character, spaces too) and %3
        //: the text's length.
        return tr("Sending %1, %2 of %3")
            .arg(characterAt(m_sentText, index))
            .arg(index + 1)
            .arg(m_sentText.size());
    }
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

decltype(TorchController::Published::signal) TorchController::signalState() const
{
    return {int(m_playing), strobeHz(),     m_strobeRate,          m_morseWpm,
            m_morseRepeats, m_morseMessage, morseCharacterIndex(), morseSentText()};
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
    if (recordChange(m_published.signal, signalState()))
        Q_EMIT signalChanged();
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
