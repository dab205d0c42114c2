#include "SystemPlatform.h"

#include "DBusSleepInhibitor.h"
#include "GuardedBacklight.h"
#include "GuardedTorch.h"
#include "LinuxLedTorch.h"
#include "LogindBacklight.h"
#include "PortalMotionPreference.h"
#include "QtLocaleService.h"
#include "QtTimer.h"
#include "QtUrlOpener.h"
#include "SettingsChoiceStore.h"
#include "UPowerBattery.h"
#include "WaylandSeat.h"

#include <QGuiApplication>

#include <chrono>
#include <random>

namespace lumiko {

namespace {

// The user's service manager (systemd --user) answers on the session bus; where it does, the
// light guards get scopes of their own, outside this program's cgroup.
std::optional<QDBusConnection> userManagerBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    return bus;
}

// A Linux phone's flash LED where there is one, else none. A backend is no Torch: it reaches
// the window's logic only inside the wrapper that puts its light out however the program ends.
std::unique_ptr<Torch> makeTorch()
{
    LinuxLedTorchOptions options;
    options.userManagerBus = userManagerBus();
    auto led = std::make_unique<LinuxLedTorch>(options);
    if (!led->hasFlash())
        return std::make_unique<NoTorch>();
    return std::make_unique<GuardedTorch>(std::move(led), options);
}

} // namespace

Platform makeSystemPlatform()
{
    Platform p;
    p.controllers.createTimer = [](TimerClock clock) { return std::make_unique<QtTimer>(clock); };
    p.controllers.torch = makeTorch();
    p.controllers.locale = std::make_unique<QtLocaleService>();
    p.controllers.urlOpener = std::make_unique<QtUrlOpener>();
    p.display.sleepInhibitor = std::make_unique<DBusSleepInhibitor>();
    LogindBacklightOptions backlight;
    backlight.userManagerBus = userManagerBus();
    p.display.backlight =
        std::make_unique<GuardedBacklight>(std::make_unique<LogindBacklight>(backlight), backlight);
    p.display.motion = std::make_unique<PortalMotionPreference>();
    p.display.textFieldsWork = [] {
        return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
               waylandCompositorHasSeat();
    };
    p.controllers.choices = std::make_unique<SettingsChoiceStore>();
    // UPower on the system bus; none there reads as no battery.
    p.controllers.battery = std::make_unique<UPowerBattery>();
    // Runs differ: the clock and the system's entropy together.
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    p.controllers.randomSeed = std::random_device{}() ^ std::uint32_t(ticks);
    return p;
}

} // namespace lumiko
