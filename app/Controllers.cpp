#include "Controllers.h"

#include "Language.h"

namespace lumiko {

Controllers::Controllers(Platform p)
    : platform(std::move(p)),
      translation(chooseLanguage(platform.locale ? platform.locale->uiLanguages() : QStringList())),
      torch(*platform.torch, platform.createTimer()),
      light(platform.createTimer(), platform.randomSeed), menu(platform.urlOpener.get())
{
    // The palette strips are part of the menu: they pick only while it is shown.
    QObject::connect(&menu, &MenuController::shownSet, &light,
                     &ScreenLightController::setMenuShown);
}

} // namespace lumiko
