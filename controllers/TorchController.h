#pragma once

#include "BlinkSequencer.h"
#include "BootClock.h"
#include "MorseCode.h"
#include "Publishing.h"
#include "Torch.h"
#include "TorchSwitch.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace lumiko {

class Battery;
class Timer;

// The torch as the menu shows it: the bulb that switches it, and the blink knob with its rate.
// Its handlers publish as Publishing.h says.
class TorchController : public QObject {
    Q_OBJECT

    // Whether the device has a torch at all; its controls are drawn unavailable without one.
    Q_PROPERTY(bool available READ available CONSTANT)
    // The switch, as the bulb shows it.
    Q_PROPERTY(bool lit READ lit NOTIFY litChanged)
    // The knob's position (0: steady, then six rates, then SOS), its angle in degrees and the
    // rate written on it, in the interface language.
    Q_PROPERTY(int blinkPosition READ blinkPosition NOTIFY blinkRateChanged)
    Q_PROPERTY(qreal knobAngle READ knobAngle NOTIFY blinkRateChanged)
    Q_PROPERTY(QString blinkRateText READ blinkRateText NOTIFY blinkRateChanged)
    // The rate is written over the knob once the knob has been turned; before, under it.
    Q_PROPERTY(bool rateLabelInFront READ rateLabelInFront NOTIFY blinkRateChanged)
    // Whether the torch shines at more than one level; its level control is dimmed without.
    // Asked of the LED again at each switch-on and when the user comes back to the window: a
    // driver may change its maximum while Lumiko runs.
    Q_PROPERTY(bool hasLevels READ hasLevels NOTIFY hasLevelsChanged)
    // The level in percent, and as its cloud shows it ("75 %"), in the interface language.
    Q_PROPERTY(int level READ level NOTIFY levelChanged)
    Q_PROPERTY(QString levelText READ levelText NOTIFY levelChanged)
    // Nothing would put the torch out should Lumiko be killed: its guard keeps ending.
    Q_PROPERTY(bool unguarded READ unguarded NOTIFY unguardedChanged)
    // The light was to be put out (the auto-off time up) and the LED refused (its file
    // read-only for a moment, a driver busy): tried again until it goes dark, and said so.
    Q_PROPERTY(bool notPutOut READ notPutOut NOTIFY notPutOutChanged)
    // The signal's lit phase now (the LED lit by it, or the screen standing in for one): true
    // while on and steady, or in a lit step of a blink, an SOS, a strobe, a Morse text.
    Q_PROPERTY(bool signalLit READ signalLit NOTIFY signalLitChanged)
    // The fastest the signal under way changes, lit to dark or back, in changes a second; 0
    // while none plays (off, or steady).
    Q_PROPERTY(qreal signalChangesPerSecond READ signalChangesPerSecond NOTIFY signalRateChanged)
    // Where the device has no torch: whether the bulb and the knob work all the same, the
    // screen sending their signal alone.
    Q_PROPERTY(bool worksWithoutLed READ worksWithoutLed NOTIFY signalRateChanged)
    // Whether the flash has LEDs of two colours, so white, warm or both is worth offering; the
    // flash's LEDs do not change while Lumiko runs.
    Q_PROPERTY(bool offersFlashColours READ offersFlashColours CONSTANT)
    // Which of them light (FlashColours: 0 both, 1 white, 2 warm), and as its cloud says it
    // ("BOTH"), in the interface language, and as a screen reader says it.
    Q_PROPERTY(int flashColours READ flashColours NOTIFY flashColoursChanged)
    Q_PROPERTY(QString flashColoursText READ flashColoursText NOTIFY flashColoursChanged)
    Q_PROPERTY(QString spokenFlashColours READ spokenFlashColours NOTIFY flashColoursChanged)
    // The camera holds the flash: the bulb is dimmed, and the next switch-on tries again.
    Q_PROPERTY(bool heldByCamera READ heldByCamera NOTIFY noticeChanged)
    // What keeps the torch from shining as asked, as the notice over its cloud says it (empty:
    // nothing), and as a screen reader says it: the camera, logind's refusal, a flash fault, the
    // battery low or empty.
    Q_PROPERTY(QString noticeText READ noticeText NOTIFY noticeChanged)
    Q_PROPERTY(QString spokenNotice READ spokenNotice NOTIFY noticeChanged)

    // The torch's own signals beside the knob's: a strobe and a text in Morse. Either plays
    // while the torch is on, on the same sequencer as the knob's (so the signal's lit phase is
    // the knob's), the knob keeping its position meanwhile; turning the knob ends it.
    //
    // The strobe's rate, 1 to 20 flashes a second (Signal::MinStrobeHz .. MaxStrobeHz), kept
    // for the next run; 10 at first.
    Q_PROPERTY(int strobeRate READ strobeRate WRITE setStrobeRate NOTIFY signalChanged)
    // The rate the torch strobes at now, 0 while it does not.
    Q_PROPERTY(int strobeHz READ strobeHz WRITE setStrobeHz NOTIFY signalChanged)
    // The text to send as the window has it (the user's, kept for the next run), its speed in
    // words a minute (5 to 30 by PARIS: a dot lasts 1200 / WPM ms; 15 at first) and whether
    // it is sent over and over, all kept.
    Q_PROPERTY(QString morseMessage READ morseMessage WRITE setMorseMessage NOTIFY signalChanged)
    Q_PROPERTY(int morseWpm READ morseWpm WRITE setMorseWpm NOTIFY signalChanged)
    Q_PROPERTY(bool morseRepeats READ morseRepeats WRITE setMorseRepeats NOTIFY signalChanged)
    // The characters of morseMessage Morse cannot send, each once in the text's order: they
    // are left out when it is sent. Empty where all can be.
    Q_PROPERTY(QString morseUnsendable READ morseUnsendable NOTIFY signalChanged)
    // Whether a text is being sent, and the index (UTF-16) in it of the character being sent
    // now, -1 between characters and when none is sent; the text itself (morseMessage, or
    // the one a launch asked for).
    Q_PROPERTY(bool sendingMorse READ sendingMorse NOTIFY signalChanged)
    Q_PROPERTY(int morseCharacterIndex READ morseCharacterIndex NOTIFY signalChanged)
    Q_PROPERTY(QString morseSentText READ morseSentText NOTIFY signalChanged)
    // What the window writes for the signal playing: "10 Hz" for a strobe, the character
    // being sent for Morse (empty between characters), else empty.
    Q_PROPERTY(QString signalText READ signalText NOTIFY signalChanged)
    // The same for a screen reader, in words: "Strobe, 10 Hz", "Sending S, 3 of 11".
    Q_PROPERTY(QString signalDescription READ signalDescription NOTIFY signalChanged)
    // The strobe's rate as a screen reader reads it and a control shows it: "10 Hz".
    Q_PROPERTY(QString strobeRateText READ strobeRateText NOTIFY signalChanged)

public:
    // blinkTimer: the timer the knob's rates run on; retryTimer: the one a refused putOut()
    // tries again on.
    // battery: the one the torch draws on (null: none to look after).
    TorchController(Torch &torch, std::unique_ptr<Timer> blinkTimer,
                    std::unique_ptr<Timer> retryTimer, Battery *battery = nullptr,
                    QObject *parent = nullptr);
    ~TorchController() override;

    // Sets the LED to the opposite of what it does now, read back first: something else may
    // have switched it since.
    Q_INVOKABLE void toggleTorch();
    Q_INVOKABLE void nextBlinkRate();
    // The torch lit, steady or sending SOS, as asked from the command line or a desktop
    // action: the knob turned there, the bulb switched on if it is off (the LED read back first,
    // as toggleTorch does).
    void switchOn(bool sos);
    // The torch dark, whatever it was doing (steady, blinking, SOS), the LED read back first; the
    // knob stays where it is.
    void switchOff();
    // The light out for good (the auto-off time up): switchOff(), and while the LED refuses,
    // tried again after 0.25 s, then twice as long each time up to 4 s, until it goes dark or
    // is gone, blinking held meanwhile. The bulb or a launch switching the torch ends it.
    void putOut();
    // The next of the levels the menu offers (Choices::kTorchLevelsPercent; from one given on
    // the command line, the next brighter), from full back to the dimmest: the user's choice,
    // announced by levelChosen.
    Q_INVOKABLE void nextLevel();
    // A level in percent, 1 to 100 (clamped).
    void setLevel(int percent);
    // Reads the LED back, so the bulb shows what it does and the sun whether it has levels
    // (when the user comes back to the window: nothing polls it meanwhile).
    void followLed();
    // When the light is to go out by itself (unset: never), for the torch's guard, which puts
    // it out then should Lumiko not.
    void setDeadline(std::optional<BootClock::time_point> deadline);

    // The signals. Each handler is the user acting (userActed); a choice the user makes is
    // announced to be kept (strobeRateChosen and the others).
    //
    // The rate chosen, clamped to 1 .. 20; a strobe playing goes on at it.
    void setStrobeRate(int hz);
    // The rate moved by delta steps of 1 Hz, clamped to 1 .. 20, as setStrobeRate.
    Q_INVOKABLE void stepStrobeRate(int delta);
    // 0 ends a strobe (as stopSignal()); 1 .. 20 (others clamped) chooses that rate and
    // strobes at it.
    void setStrobeHz(int hz);
    // The torch lit, strobing at the rate chosen.
    Q_INVOKABLE void startStrobe();
    // Ends a strobe or a text being sent: the knob's own signal again, the torch as it is.
    Q_INVOKABLE void stopSignal();
    void setMorseMessage(const QString &text);
    // Clamped to 5 .. 30; a text being sent goes on at the old speed until sent again.
    void setMorseWpm(int wpm);
    Q_INVOKABLE void stepMorseWpm(int delta);
    void setMorseRepeats(bool repeats);
    // Lights the torch and sends morseMessage (its unsendable characters left out; nothing
    // where none is left). Sent once, the torch goes dark at its end and the bulb shows it off.
    Q_INVOKABLE void sendMorse();
    // What a launch asks (the command line, a desktop action, a later launch): the torch lit
    // strobing at hz (the rate chosen for this run, not kept), or sending text at wpm, which
    // the window's choices leave as they are. Each from the time the torch is lit by it, so
    // that the first flash and the first symbol have their own length.
    void strobeFromLaunch(std::optional<int> hz);
    void sendMorseFromLaunch(const QString &text, std::optional<int> wpm, bool repeats);
    // The signals' choices kept from the last run (clamped), announcing nothing.
    void setKeptSignalChoices(int strobeHz, int morseWpm, bool morseRepeats,
                              const QString &morseMessage);
    // The next of the flash's colour selections (both, white, warm, and round): the user's
    // choice, announced by flashColoursChosen.
    Q_INVOKABLE void nextFlashColours();
    // A selection asked from the command line or kept: where the flash offers it.
    void setFlashColours(FlashColours colours);

    // Below this much charge, draining, a lit torch steps down to the menu's dimmest level,
    // once; at EmptyPercent or less it goes out and stays dark until the battery charges.
    static constexpr double LowPercent = 10;
    static constexpr double EmptyPercent = 3;

    bool available() const;
    bool lit() const { return m_switch.isOn(); }
    int blinkPosition() const { return m_blink.knobPosition(); }
    qreal knobAngle() const { return m_blink.knobPosition() * (360.0 / BlinkSequencer::Positions); }
    QString blinkRateText() const;
    bool rateLabelInFront() const { return m_rateLabelInFront; }
    bool hasLevels() const;
    int level() const;
    QString levelText() const;
    bool unguarded() const;
    bool notPutOut() const { return m_retryMs > 0; }

    bool signalLit() const
    {
        return m_blink.ledExpectedLit() ||
               (m_switch.isOn() && m_blink.isPlaying() && m_litTillNextStep);
    }
    qreal signalChangesPerSecond() const;
    bool worksWithoutLed() const { return m_switch.worksWithoutLed(); }
    // Where there is no torch, the bulb and the knob work for the screen alone while `works`;
    // without, the switch is off and stays so.
    void setWorksWithoutLed(bool works);
    int strobeRate() const { return m_strobeRate; }
    int strobeHz() const { return m_playing == Playing::Strobe ? m_strobeRate : 0; }
    const QString &morseMessage() const { return m_morseMessage; }
    int morseWpm() const { return m_morseWpm; }
    bool morseRepeats() const { return m_morseRepeats; }
    QString morseUnsendable() const;
    bool sendingMorse() const { return m_playing == Playing::Morse; }
    int morseCharacterIndex() const;
    QString morseSentText() const { return sendingMorse() ? m_sentText : QString(); }
    QString signalText() const;
    QString signalDescription() const;
    QString strobeRateText() const;

    static constexpr int DefaultStrobeHz = 10;
    static constexpr int DefaultMorseWpm = 15;
    bool offersFlashColours() const;
    int flashColours() const;
    QString flashColoursText() const;
    QString spokenFlashColours() const;
    bool heldByCamera() const;
    QString noticeText() const;
    QString spokenNotice() const;

    // What the notice says, most pressing first.
    enum class Notice {
        None,
        FaultOverTemperature,
        FaultOverCurrent,
        FaultUnderVoltage,
        FaultOther,
        BatteryEmpty,
        NoSeat,
        NotInForeground,
        NotPermitted,
        RefusedOther,
        HeldByCamera,
        BatteryLow,
    };
    Notice notice() const;
    FlashColours chosenColours() const;

    // Timing of putOut()'s tries.
    static constexpr int FirstRetryMs = 250;
    static constexpr int LongestRetryMs = 4000;

    const Timer &blinkTimer() const { return *m_blinkTimer; }
    const Timer &retryTimer() const { return *m_retryTimer; }
    const BlinkSequencer &blink() const { return m_blink; }

Q_SIGNALS:
    void litChanged();
    void blinkRateChanged();
    void levelChanged();
    void unguardedChanged();
    void hasLevelsChanged();
    void notPutOutChanged();
    // Any of the signals' properties.
    void signalChanged();
    // Choices the user made in the window, worth keeping for the next run.
    void strobeRateChosen(int hz);
    void morseWpmChosen(int wpm);
    void morseRepeatsChosen(bool repeats);
    void morseMessageChosen(const QString &text);
    void signalLitChanged();
    void signalRateChanged();
    void flashColoursChanged();
    void noticeChanged();
    // The user chose the flash's colours in the menu, one worth keeping for the next run.
    void flashColoursChosen(int colours);
    // The user worked a torch control (the bulb, the knob, the sun), or a launch asked for the
    // torch: an action, which starts the auto-off time again.
    void userActed();
    // The user chose a level in the menu, one worth keeping for the next run.
    void levelChosen(int percent);

private:
    // What was published after the last handler, in the groups that share a signal.
    struct Published {
        bool lit = false;
        // The knob's position, and whether its rate is written over it.
        std::pair<int, bool> rate{0, false};
        int level = 0;
        bool unguarded = false;
        bool hasLevels = false;
        bool notPutOut = false;
        bool signalLit = false;
        std::pair<qreal, bool> signalRate{0, false}; // and whether the switch works without LED
        // The signals: what plays, the choices, and the character being sent.
        std::tuple<int, int, int, int, bool, QString, int, QString> signal{};
        FlashColours colours = FlashColours::All;
        Notice notice = Notice::None;
    };
    enum class Playing { Knob, Strobe, Morse };
    decltype(Published::signal) signalState() const;
    // The switch on, lit now where it was off, and signal played from the moment it lit (or
    // from now, after a gap where it was lit already).
    void lightAndPlay(const Signal &signal);
    void sendText(const QString &text, int wpm, bool repeats);
    void endSignal();
    void morseSent();
    void publish();
    void retryPutOut();
    void stopPuttingOut();
    // The battery's policy, after it changed or the torch was switched on.
    void lookAfterBattery();
    bool batteryEmpty() const;
    void conditionChanged();
    friend class PublishOnReturn<TorchController>;

    Torch &m_torch;
    std::unique_ptr<Timer> m_blinkTimer;
    std::unique_ptr<Timer> m_retryTimer;
    int m_retryMs = 0; // the wait before the next try of putOut(); 0: none pending
    TorchSwitch m_switch;
    BlinkSequencer m_blink;
    bool m_rateLabelInFront = false;
    Playing m_playing = Playing::Knob;
    QString m_sentText; // the text being sent
    int m_strobeRate = DefaultStrobeHz;
    QString m_morseMessage;
    int m_morseWpm = DefaultMorseWpm;
    bool m_morseRepeats = false;
    // The LED lit outside the signal's steps, until the next step commands it: by the bulb in a
    // dark step, or held from steady light through the knob's first period.
    bool m_litTillNextStep = false;
    Battery *m_battery;
    // The level was stepped down for this spell of low battery (it ends when charging).
    bool m_steppedDown = false;
    // The torch was put out for an empty battery.
    bool m_putOutEmpty = false;
    Published m_published;
};

} // namespace lumiko
