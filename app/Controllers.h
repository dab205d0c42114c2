#pragma once

#include "MenuController.h"
#include "Platform.h"
#include "ScreenLightController.h"
#include "TorchController.h"
#include "Translation.h"

namespace lumiko {

// What the window's layout talks to, on the platform it was given: the interface language,
// then the torch, the screen light and the menu. Where one follows another, the link is made
// here.
struct Controllers {
    explicit Controllers(Platform platform);

    Platform platform;
    Translation translation;
    TorchController torch;
    ScreenLightController light;
    MenuController menu;
};

} // namespace lumiko
