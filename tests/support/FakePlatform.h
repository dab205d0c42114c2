#pragma once

#include "Platform.h"
#include "VirtualClock.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace lumiko {

// Stand-ins for the platform services, recording what the program asked of them.
struct FakeTorch final : Torch {
    struct Command {
        qint64 atMs;
        TorchMode mode;
        int level; // the level chosen when the command came
    };
    FakeTorch(bool flash, const VirtualClock *clock = nullptr) : flash(flash), clock(clock) {}
    bool hasFlash() const override { return flash; }
    bool setTorchMode(TorchMode mode) override
    {
        if (mode == TorchMode::On)
            followLevels();
        commands.append({clock ? clock->now() : 0, mode, chosenLevel});
        if (!works)
            return false;
        if (mode == TorchMode::Off && refuseOff > 0) {
            --refuseOff;
            return false;
        }
        if (obeys)
            lit = mode == TorchMode::On;
        return true;
    }
    bool isLit() const override { return lit; }
    bool hasLevels() const override { return flash && levels; }
    // As the LED torch reads its maximum: at a switch-on, or when asked.
    void followLevels() override
    {
        if (deviceLevels)
            levels = *deviceLevels;
    }
    bool setLevel(int percent) override
    {
        if (!hasLevels())
            return false;
        chosenLevel = clampTorchLevel(percent);
        // Like the LED torch: the choice is kept, and only a lit LED can refuse it.
        return works || !lit;
    }
    int level() const override { return chosenLevel; }
    void setDeadline(std::optional<BootClock::time_point> at) override { deadline = at; }
    TorchCondition condition() const override { return heldCondition; }
    void setOnConditionChanged(std::function<void()> handler) override
    {
        onConditionChanged = std::move(handler);
    }
    // Who holds the light, told as the LED torch tells it (a fault puts the LED out).
    void becomes(TorchCondition next)
    {
        heldCondition = std::move(next);
        if (heldCondition.state == TorchState::Fault)
            lit = false;
        if (onConditionChanged)
            onConditionChanged();
    }
    std::optional<int> shiningLevel() const override
    {
        return lit ? readBack.value_or(chosenLevel) : std::optional<int>();
    }
    std::vector<FlashColours> flashColours() const override
    {
        if (!twoColours)
            return {};
        return {FlashColours::All, FlashColours::White, FlashColours::Warm};
    }
    bool setFlashColours(FlashColours chosen) override
    {
        if (!twoColours)
            return chosen == FlashColours::All;
        colours = chosen;
        return works || !lit;
    }
    FlashColours chosenFlashColours() const override { return colours; }
    bool isUnguarded() const override { return unguarded; }
    void setOnUnguarded(std::function<void()> handler) override
    {
        onUnguarded = std::move(handler);
    }
    // The guard lost for good, told as the LED torch tells it.
    void loseGuard()
    {
        unguarded = true;
        if (onUnguarded)
            onUnguarded();
    }
    bool flash;
    const VirtualClock *clock;
    QList<Command> commands;
    bool works = true;  // false: every command fails and the LED stays as it is
    int refuseOff = 0;  // so many switch-offs fail (a driver busy), the LED staying as it is
    bool obeys = true;  // false: commands are taken, yet the LED stays as it is
    bool lit = false;   // what the LED shows
    bool levels = true; // false: the torch keeps no level (a camera's)
    // Whether the device has levels now, where it changes while the program runs: taken into
    // levels at the next switch-on or followLevels().
    std::optional<bool> deviceLevels;
    int chosenLevel = kFullTorchLevel;
    std::optional<BootClock::time_point> deadline; // the auto-off's, as told
    bool unguarded = false;
    std::function<void()> onUnguarded;
    TorchCondition heldCondition;
    std::function<void()> onConditionChanged;
    // The level the LED reads back while lit, where it is not the one chosen (clamped, cut).
    std::optional<int> readBack;
    bool twoColours = false; // a flash with white and warm LEDs
    FlashColours colours = FlashColours::All;
};

// A battery a test drives: each change told as UPower's is.
struct FakeBattery final : Battery {
    bool isPresent() const override { return present; }
    double percentage() const override { return present ? percent : 0; }
    BatteryState state() const override { return present ? now : BatteryState::Unknown; }
    void setOnChange(std::function<void()> handler) override { onChange = std::move(handler); }
    void becomes(double nextPercent, BatteryState nextState)
    {
        present = true;
        percent = nextPercent;
        now = nextState;
        if (onChange)
            onChange();
    }
    bool present = false;
    double percent = 0;
    BatteryState now = BatteryState::Unknown;
    std::function<void()> onChange;
};

struct FakeLocale final : LocaleService {
    explicit FakeLocale(QStringList languages) : languages(std::move(languages)) {}
    QStringList uiLanguages() const override { return languages; }
    QStringList languages;
};

struct FakeUrlOpener final : UrlOpener {
    void open(const QString &address) override { opened.append(address); }
    QStringList opened;
};

struct FakeSleepInhibitor final : SleepInhibitor {
    void setInhibited(bool inhibited) override { inhibitedNow = inhibited; }
    bool inhibitedNow = false;
};

struct FakeBacklight final : Backlight {
    void setRaised(bool raised) override
    {
        raises += raised && !raisedNow ? 1 : 0;
        raisedNow = raised;
    }
    bool raisedNow = false;
    int raises = 0; // times it went up
};

// A platform on a virtual clock. The pointers stay valid while the services' owners live (the
// controllers, the window); null where the part holding them was not made.
struct FakePlatform {
    VirtualClock clock;
    FakeTorch *torch = nullptr;
    // Null unless withBattery was set before the services were made (NoBattery then).
    FakeBattery *battery = nullptr;
    bool withBattery = false;
    // The torch made with white and warm LEDs (set before the services are made).
    bool twoColours = false;
    // The window may make text fields (set before the services are made).
    bool textFields = true;
    FakeUrlOpener *urlOpener = nullptr;
    FakeSleepInhibitor *sleepInhibitor = nullptr;
    FakeBacklight *backlight = nullptr;

    // lang: the user's one interface language; a null string means the platform offers no
    // locale service.
    Platform make(bool flash = true, const QString &lang = QStringLiteral("en"),
                  std::uint32_t seed = 1)
    {
        Platform p;
        p.controllers = makeForControllers(flash, lang, seed);
        auto s = std::make_unique<FakeSleepInhibitor>();
        sleepInhibitor = s.get();
        p.display.sleepInhibitor = std::move(s);
        auto b = std::make_unique<FakeBacklight>();
        backlight = b.get();
        p.display.backlight = std::move(b);
        p.display.textFieldsWork = [fields = textFields] { return fields; };
        return p;
    }

    // The controllers' part alone, for the tests without a window.
    ControllerServices makeForControllers(bool flash = true,
                                          const QString &lang = QStringLiteral("en"),
                                          std::uint32_t seed = 1)
    {
        ControllerServices c;
        c.createTimer = [this](TimerClock on) { return clock.createTimer(on); };
        auto t = std::make_unique<FakeTorch>(flash, &clock);
        torch = t.get();
        torch->twoColours = twoColours;
        c.torch = std::move(t);
        if (!lang.isNull())
            c.locale = std::make_unique<FakeLocale>(QStringList{lang});
        auto u = std::make_unique<FakeUrlOpener>();
        urlOpener = u.get();
        c.urlOpener = std::move(u);
        c.randomSeed = seed;
        if (withBattery) {
            auto b = std::make_unique<FakeBattery>();
            battery = b.get();
            c.battery = std::move(b);
        }
        return c;
    }
};

} // namespace lumiko
