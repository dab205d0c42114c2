#pragma once

#include "Backlight.h"
#include "Battery.h"
#include "ChoiceStore.h"
#include "LocaleService.h"
#include "MotionPreference.h"
#include "SleepInhibitor.h"
#include "Timer.h"
#include "Torch.h"
#include "UrlOpener.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace lumiko {

// What the controllers work through: the torch, the clock, the language, the web site and the
// choices kept. A null locale service, URL opener or choice store means the platform offers
// none; the torch is never null (NoTorch stands for none).
struct ControllerServices {
    // A timer on the clock asked for; never null.
    std::function<std::unique_ptr<Timer>(TimerClock)> createTimer;
    std::unique_ptr<Torch> torch = std::make_unique<NoTorch>();
    std::unique_ptr<LocaleService> locale;
    std::unique_ptr<UrlOpener> urlOpener;
    // Keeps the user's choices from one run to the next; null: nothing is kept.
    std::unique_ptr<ChoiceStore> choices;
    std::uint32_t randomSeed = 0; // seeds the random colours once per run
    // The battery the torch draws on, for stepping it down when low and out when empty; never
    // null (NoBattery stands for none).
    std::unique_ptr<Battery> battery = std::make_unique<NoBattery>();
};

// What the window works through: the display while the screen is the light, and the desktop's
// wish for less animation. Null services stand for none.
struct DisplayServices {
    // Keeps the display awake while the window is in front.
    std::unique_ptr<SleepInhibitor> sleepInhibitor;
    // Raised to full while the window is in front.
    std::unique_ptr<Backlight> backlight;
    std::unique_ptr<MotionPreference> motion;
    // Whether the window may make text fields: Qt 6.4's Wayland client crashes making one
    // where the compositor has no seat (and so no keyboard to type in it). Asked as the window
    // is made, after the torch is lit; none: they may.
    std::function<bool()> textFieldsWork;
};

// The outside services, as made in one place (the machine's, or a test's stand-ins) and then
// given each to its owner: the first part to the controllers, the second to the window.
struct Platform {
    ControllerServices controllers;
    DisplayServices display;
};

} // namespace lumiko
