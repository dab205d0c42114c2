#pragma once

#include "AutoOffController.h"
#include "LaunchRequest.h"
#include "MenuController.h"
#include "Platform.h"
#include "ScreenLightController.h"
#include "TorchController.h"
#include "Translation.h"

namespace lumiko {

// What the window's layout talks to, on the platform it was given: the interface language,
// then the torch, the screen light, the menu and the auto-off time. Where one follows another,
// the link is made here.
struct Controllers {
    explicit Controllers(Platform platform);

    // What a launch asks for, this program's own or a later one's handed over to it: the
    // level and the auto-off time for this run (not kept: the menu's choices are), then the
    // torch lit.
    void takeLaunch(const LaunchRequest &request);

    Platform platform;
    Translation translation;
    TorchController torch;
    ScreenLightController light;
    MenuController menu;
    AutoOffController autoOff;
};

} // namespace lumiko
