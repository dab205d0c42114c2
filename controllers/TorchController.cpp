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
    m_published = {lit(),        std::pair(blinkPosition(), m_rateLabelInFront),
                   level(),      unguarded(),
                   hasLevels(),  false,
                   signalLit(),  std::pair(signalChangesPerSecond(), worksWithoutLed()),
                   signalState()};
    // A text sent once has ended: the torch is dark, and so is the bulb.
    m_blink.setOnFinished([this] { morseSent(); });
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
    if (!lit()) {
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

void TorchController::setStrobeRate(int hz)
{
    const PublishOnReturn publishing(*this);
    hz = std::clamp(hz, Signal::MinStrobeHz, Signal::MaxStrobeHz);
    if (hz != m_strobeRate) {
        m_strobeRate = hz;
        Q_EMIT strobeRateChosen(hz);
    }
    if (m_playing == Playing::Strobe && m_playingHz != hz) {
        m_playingHz = hz;
        m_blink.play(Signal::strobe(hz));
        m_litTillNextStep = false;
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
    m_playingHz = m_strobeRate;
    lightAndPlay(Signal::strobe(m_playingHz));
    Q_EMIT userActed();
}

void TorchController::strobeFromLaunch(std::optional<int> hz)
{
    const PublishOnReturn publishing(*this);
    // For this run: the rate shown is the one strobing, but not the user's choice to keep.
    if (hz)
        m_strobeRate = std::clamp(*hz, Signal::MinStrobeHz, Signal::MaxStrobeHz);
    m_playing = Playing::Strobe;
    m_playingHz = m_strobeRate;
    lightAndPlay(Signal::strobe(m_playingHz));
    Q_EMIT userActed();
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
    m_playingHz = 0;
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
    m_playingHz = 0;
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
        return tr("%1 Hz").arg(m_playingHz);
    case Playing::Morse:
        return characterAt(m_sentText, m_blink.currentCharacter());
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
        return tr("Strobe, %1 Hz").arg(m_playingHz);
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
}

} // namespace lumiko
