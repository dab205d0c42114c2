#pragma once

#include "Backlight.h"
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

// The outside services the window's logic uses. A null locale service or URL opener means
// the platform offers none; the torch is never null (NoTorch stands for none).
struct Platform {
    // A timer on the clock asked for; never null.
    std::function<std::unique_ptr<Timer>(TimerClock)> createTimer;
    std::unique_ptr<Torch> torch = std::make_unique<NoTorch>();
    std::unique_ptr<LocaleService> locale;
    std::unique_ptr<UrlOpener> urlOpener;
    // Keeps the display awake while the window is in front; never null.
    std::unique_ptr<SleepInhibitor> sleepInhibitor = std::make_unique<NoSleepInhibitor>();
    // Raised to full while the window is in front; never null.
    std::unique_ptr<Backlight> backlight = std::make_unique<NoBacklight>();
    // The desktop's wish for less animation; null where the platform tells none.
    std::unique_ptr<MotionPreference> motion;
    // Keeps the user's choices from one run to the next; null: nothing is kept.
    std::unique_ptr<ChoiceStore> choices;
    std::uint32_t randomSeed = 0; // seeds the random colours once per run
};

} // namespace lumiko
