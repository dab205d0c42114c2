#include "Controllers.h"

#include "Language.h"

namespace lumiko {

Controllers::Controllers(ControllerServices services)
    : m_services(std::move(services)),
      m_translation(
          chooseLanguage(m_services.locale ? m_services.locale->uiLanguages() : QStringList())),
      // Blinks, retries and effects go on after a resume from where they were; the auto-off
      // time counts the sleep.
      m_torch(*m_services.torch, m_services.createTimer(TimerClock::Monotonic),
              m_services.createTimer(TimerClock::Monotonic), m_services.battery.get()),
      m_light(m_services.createTimer(TimerClock::Monotonic), m_services.randomSeed),
      m_menu(m_services.urlOpener.get()), m_autoOff(m_services.createTimer(TimerClock::Boot))
{
    // The palette strips are part of the menu: they pick only while it is shown.
    QObject::connect(&m_menu, &MenuController::visibilityRequested, &m_light,
                     &ScreenLightController::setMenuShown);

    // The choices kept from the last run, and each one the user makes kept for the next.
    if (ChoiceStore *choices = m_services.choices.get()) {
        const Choices kept = choices->load();
        m_torch.setLevel(kept.torchLevelPercent);
        m_autoOff.setMinutes(kept.offAfterMinutes);
        m_light.setScreenFollowsSignal(kept.screenFollowsSignal == 1);
        m_light.setFastFlashesAllowed(kept.fastFlashesAllowed == 1);
        m_torch.setFlashColours(kept.flashColours);
        // Only the choice made, as the menu made it: a value the command line gave for its run
        // is not the user's choice for the next one, nor is a level chosen where there is no
        // torch to shine at it.
        QObject::connect(&m_torch, &TorchController::levelChosen, &m_autoOff,
                         [this, choices](int percent) {
                             if (m_torch.available())
                                 choices->save(Choice::TorchLevel, percent);
                         });
        QObject::connect(&m_torch, &TorchController::flashColoursChosen, &m_autoOff,
                         [choices](int colours) { choices->save(Choice::FlashColours, colours); });
        QObject::connect(&m_autoOff, &AutoOffController::minutesChosen, &m_autoOff,
                         [choices](int minutes) { choices->save(Choice::OffAfter, minutes); });
        QObject::connect(&m_light, &ScreenLightController::screenFollowsSignalChosen, &m_light,
                         [choices](bool follows) {
                             choices->save(Choice::ScreenFollowsSignal, follows ? 1 : 0);
                         });
        QObject::connect(&m_light, &ScreenLightController::fastFlashesAllowedChosen, &m_light,
                         [choices] { choices->save(Choice::FastFlashesAllowed, 1); });
        m_torch.setKeptSignalChoices(kept.strobeHz, kept.morseWpm, kept.morseRepeats,
                                     kept.morseMessage);
        QObject::connect(&m_torch, &TorchController::strobeRateChosen, &m_autoOff,
                         [choices](int hz) { choices->save(Choice::StrobeHz, hz); });
        QObject::connect(&m_torch, &TorchController::morseWpmChosen, &m_autoOff,
                         [choices](int wpm) { choices->save(Choice::MorseWpm, wpm); });
        QObject::connect(
            &m_torch, &TorchController::morseRepeatsChosen, &m_autoOff,
            [choices](bool repeats) { choices->save(Choice::MorseRepeats, repeats ? 1 : 0); });
        QObject::connect(&m_torch, &TorchController::morseMessageChosen, &m_autoOff,
                         [choices](const QString &text) { choices->saveMessage(text); });
    }

    // The screen in step with the torch's signal: the phase as the LED takes it, in the same
    // handler, so both change in one frame. With no torch, the bulb and the knob work the
    // signal for the screen while it follows.
    const auto followSignal = [this] {
        m_light.setSignal(m_torch.signalLit(), m_torch.signalChangesPerSecond());
    };
    QObject::connect(&m_torch, &TorchController::signalLitChanged, &m_light, followSignal);
    QObject::connect(&m_torch, &TorchController::signalRateChanged, &m_light, followSignal);
    const auto withoutLed = [this] {
        if (!m_torch.available())
            m_torch.setWorksWithoutLed(m_light.screenFollowsSignal());
    };
    QObject::connect(&m_light, &ScreenLightController::flashingChanged, &m_torch, withoutLed);
    withoutLed();
    followSignal();

    // The time up puts the torch out, trying again while the LED refuses; the screen's part is
    // the window's (MainWindow).
    QObject::connect(&m_autoOff, &AutoOffController::timeUp, &m_torch, &TorchController::putOut);
    // What the user does through the controls starts the time again, screen readers' presses
    // included, which no pointer or key brings; so does the torch lit, from outside too. Not a
    // switch-off: the time up makes one.
    const auto restart = [this] { m_autoOff.restart(); };
    QObject::connect(&m_torch, &TorchController::litChanged, &m_autoOff, [this] {
        if (m_torch.lit())
            m_autoOff.restart();
    });
    QObject::connect(&m_torch, &TorchController::userActed, &m_autoOff, restart);
    QObject::connect(&m_light, &ScreenLightController::userActed, &m_autoOff, restart);
    QObject::connect(&m_menu, &MenuController::userActed, &m_autoOff, restart);

    // The auto-off deadline for the torch's guard, which puts the light out then should Lumiko
    // not (stopped, or stuck on its display).
    QObject::connect(&m_autoOff, &AutoOffController::deadlineChanged, &m_torch,
                     [this] { m_torch.setDeadline(m_autoOff.deadline()); });
}

void Controllers::takeLaunch(const LaunchRequest &request)
{
    if (request.torchLevelPercent)
        m_torch.setLevel(*request.torchLevelPercent);
    if (request.offAfterMinutes)
        m_autoOff.setMinutes(*request.offAfterMinutes);
    if (request.flashColours)
        m_torch.setFlashColours(*request.flashColours);
    switch (request.torch) {
    case TorchRequest::None:
        break;
    case TorchRequest::Steady:
    case TorchRequest::Sos:
        m_torch.switchOn(request.torch == TorchRequest::Sos);
        break;
    case TorchRequest::Strobe:
        m_torch.strobeFromLaunch(request.strobeHz);
        break;
    case TorchRequest::Morse:
        m_torch.sendMorseFromLaunch(request.morseText, request.morseWpm, request.morseRepeats);
        break;
    }
}

} // namespace lumiko
