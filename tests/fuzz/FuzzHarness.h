#pragma once

#include "Controllers.h"
#include "FakePlatform.h"

#include <QString>

namespace lumiko {

// What stays fixed for a run: the device and the system language.
struct FuzzCase {
    bool flash = true;
    QString lang; // the locale service's answer; null: the platform offers none
    std::uint32_t randomSeed = 1;

    QString describe() const
    {
        return QStringLiteral("torch %1, language %2, colour seed %3")
            .arg(flash ? QStringLiteral("yes") : QStringLiteral("no"),
                 lang.isNull() ? QStringLiteral("(no locale service)")
                               : QStringLiteral("\"%1\"").arg(lang))
            .arg(randomSeed);
    }
};

// How often each change signal the layout binds to has been emitted.
struct FuzzSignals {
    // The torch.
    int lit = 0, blinkRate = 0, level = 0;
    // The screen light.
    int mode = 0, colors = 0, secondPalette = 0, activeEffect = 0, effect = 0;
    // The menu.
    int shown = 0;
    // The auto-off time.
    int choice = 0, timeLeft = 0, ranOut = 0;
};

// The torch, the screen light, the menu and the auto-off time on a fake platform with a virtual
// clock, made as the program makes them, their change signals counted.
struct FuzzHarness {
    explicit FuzzHarness(const FuzzCase &c)
        : controllers(fake.makeForControllers(c.flash, c.lang, c.randomSeed))
    {
        const auto counting = [](int &count) { return [&count] { ++count; }; };
        TorchController &torch = controllers.torch();
        QObject::connect(&torch, &TorchController::litChanged, &torch, counting(emitted.lit));
        QObject::connect(&torch, &TorchController::blinkRateChanged, &torch,
                         counting(emitted.blinkRate));
        QObject::connect(&torch, &TorchController::levelChanged, &torch, counting(emitted.level));
        ScreenLightController &light = controllers.light();
        QObject::connect(&light, &ScreenLightController::modeChanged, &light,
                         counting(emitted.mode));
        QObject::connect(&light, &ScreenLightController::colorsChanged, &light,
                         counting(emitted.colors));
        QObject::connect(&light, &ScreenLightController::secondPaletteChanged, &light,
                         counting(emitted.secondPalette));
        QObject::connect(&light, &ScreenLightController::activeEffectChanged, &light,
                         counting(emitted.activeEffect));
        QObject::connect(&light, &ScreenLightController::effectChanged, &light,
                         counting(emitted.effect));
        MenuController &menu = controllers.menu();
        QObject::connect(&menu, &MenuController::shownChanged, &menu, counting(emitted.shown));
        AutoOffController &autoOff = controllers.autoOff();
        QObject::connect(&autoOff, &AutoOffController::choiceChanged, &autoOff,
                         counting(emitted.choice));
        QObject::connect(&autoOff, &AutoOffController::timeLeftChanged, &autoOff,
                         counting(emitted.timeLeft));
        QObject::connect(&autoOff, &AutoOffController::ranOutChanged, &autoOff,
                         counting(emitted.ranOut));
    }
    FuzzHarness(const FuzzHarness &) = delete;
    FuzzHarness &operator=(const FuzzHarness &) = delete;

    FakePlatform fake;
    Controllers controllers;
    FuzzSignals emitted;
};

} // namespace lumiko
