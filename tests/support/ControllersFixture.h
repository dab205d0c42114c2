#pragma once

#include "Controllers.h"
#include "FakePlatform.h"

namespace lumiko {

// The torch, the screen light, the menu and the auto-off time on a fake platform, made as the
// program makes them.
struct ControllersFixture {
    explicit ControllersFixture(bool flash = true, const QString &lang = QStringLiteral("en"),
                                std::uint32_t seed = 1)
        : controllers(fake.makeForControllers(flash, lang, seed))
    {
    }

    // With a battery the test drives (fake.battery).
    struct WithBattery {};
    explicit ControllersFixture(WithBattery)
        : controllers((fake.withBattery = true, fake.makeForControllers()))
    {
    }

    TorchController &torch() { return controllers.torch(); }
    ScreenLightController &light() { return controllers.light(); }
    MenuController &menu() { return controllers.menu(); }

    // Torch commands sent so far, as "on@ms" / "off@ms".
    QStringList commands() const
    {
        QStringList out;
        for (const FakeTorch::Command &c : fake.torch->commands)
            out << QStringLiteral("%1@%2").arg(c.mode == TorchMode::On ? "on" : "off").arg(c.atMs);
        return out;
    }

    void turnKnobTo(int position)
    {
        while (torch().blinkPosition() != position)
            torch().nextBlinkRate();
    }

    void switchModeTo(int mode)
    {
        while (light().light().mode() != mode)
            light().nextLightMode();
    }

    FakePlatform fake;
    Controllers controllers;
};

} // namespace lumiko
