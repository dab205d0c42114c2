#include "Controllers.h"

#include "Language.h"

namespace lumiko {

Controllers::Controllers(Platform p)
    : platform(std::move(p)),
      translation(chooseLanguage(platform.locale ? platform.locale->uiLanguages() : QStringList())),
      torch(*platform.torch, platform.createTimer()),
      light(platform.createTimer(), platform.randomSeed), menu(light, platform.urlOpener.get())
{
}

} // namespace lumiko
