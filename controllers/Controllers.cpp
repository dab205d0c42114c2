#include "Controllers.h"

#include "Language.h"

namespace lumiko {

Controllers::Controllers(Platform p)
    : platform(std::move(p)),
      translation(chooseLanguage(platform.locale ? platform.locale->uiLanguages() : QStringList())),
      torch(*platform.torch, platform.createTimer(), platform.createTimer()),
      light(platform.createTimer(), platform.randomSeed), menu(platform.urlOpener.get()),
      autoOff(platform.createTimer())
{
    // The palette strips are part of the menu: they pick only while it is shown.
    QObject::connect(&menu, &MenuController::visibilityRequested, &light,
                     &ScreenLightController::setMenuShown);

    // The choices kept from the last run, and each one the user makes kept for the next.
    if (platform.choices) {
        const Choices kept = platform.choices->load();
        torch.setLevel(kept.torchLevelPercent);
        autoOff.setMinutes(kept.offAfterMinutes);
        // Only the choice made, as the menu made it: a value the command line gave for its run
        // is not the user's choice for the next one, nor is a level chosen where there is no
        // torch to shine at it.
        QObject::connect(&torch, &TorchController::levelChosen, &autoOff, [this](int percent) {
            if (torch.available())
                platform.choices->save(Choice::TorchLevel, percent);
        });
        QObject::connect(
            &autoOff, &AutoOffController::minutesChosen, &autoOff,
            [this](int minutes) { platform.choices->save(Choice::OffAfter, minutes); });
    }

    // The time up puts the torch out, trying again while the LED refuses; the screen's part is
    // the window's (MainWindow).
    QObject::connect(&autoOff, &AutoOffController::timeUp, &torch, &TorchController::putOut);
    // What the user does through the controls starts the time again, screen readers' presses
    // included, which no pointer or key brings; so does the torch lit, from outside too. Not a
    // switch-off: the time up makes one.
    const auto restart = [this] { autoOff.restart(); };
    QObject::connect(&torch, &TorchController::litChanged, &autoOff, [this] {
        if (torch.lit())
            autoOff.restart();
    });
    QObject::connect(&torch, &TorchController::userActed, &autoOff, restart);
    QObject::connect(&light, &ScreenLightController::userActed, &autoOff, restart);
    QObject::connect(&menu, &MenuController::userActed, &autoOff, restart);

    // The auto-off deadline for the torch's guard, which puts the light out then should Lumiko
    // not (stopped, or stuck on its display).
    QObject::connect(&autoOff, &AutoOffController::deadlineChanged, &torch,
                     [this] { torch.setDeadline(autoOff.deadline()); });
}

void Controllers::takeLaunch(const LaunchRequest &request)
{
    if (request.torchLevelPercent)
        torch.setLevel(*request.torchLevelPercent);
    if (request.offAfterMinutes)
        autoOff.setMinutes(*request.offAfterMinutes);
    if (request.torch != TorchRequest::None)
        torch.switchOn(request.torch == TorchRequest::Sos);
}

} // namespace lumiko
