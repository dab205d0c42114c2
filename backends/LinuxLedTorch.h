#pragma once

#include "FlashLeds.h"
#include "LedRoute.h"
#include "LightOptions.h"
#include "TorchBackend.h"

#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace lumiko {

struct LinuxLedTorchOptions : LightOptions {
    // The kernel's LED class directory.
    QString ledDir = QStringLiteral("/sys/class/leds");
    // `bus` is asked only when the LEDs' brightness files cannot be opened for writing.
    // How often a lit flash's faults are read (flash_fault); 0: only at each switch-on.
    int faultCheckMs = 3000;
    // Asked before each write by a file, for tests: an errno a driver answers with instead
    // (EBUSY: the camera holds the LED), 0 to write. Unset: every write goes to the file.
    std::function<int(const QString &folder)> refusal;
};

// The phone's flash as Linux exposes it: every flash LED FlashLeds.h finds ("white:flash",
// "yellow:flash", Pixel 3's halves, an Android kernel's torch_N with its switch), lit together,
// each at the chosen level mapped onto its own range. Written directly where this process may
// (exact, for blinking and SOS), otherwise through logind's Session.SetBrightness (LedRoute.h).
//
// One program at a time drives the flash: the lock on the first LED's brightness file stands
// for the group, so a second one finds it locked and has no torch, and the first one's bulb
// is never switched off under it, nor its LEDs by the other's end.
//
// Says who holds the light (condition()): a write refused as busy is the camera's, logind's
// refusals come with their reason, and a fault the flash reports puts the light out. The trigger
// each LED had (feedbackd's pattern) is given back at the end, and by the guard after a kill.
//
// A backend: GuardedTorch makes a Torch of it, with the switch-off at the end and the guard.
class LinuxLedTorch final : public TorchBackend {
public:
    explicit LinuxLedTorch(const LinuxLedTorchOptions &options = {});
    ~LinuxLedTorch() override;

    LinuxLedTorch(const LinuxLedTorch &) = delete;
    LinuxLedTorch &operator=(const LinuxLedTorch &) = delete;

    bool hasFlash() const override { return m_route != nullptr; }
    [[nodiscard]] bool setTorchMode(TorchMode mode) override;
    // Reads the LEDs back: lit where one shines (an Android torch with its switch on).
    bool isLit() const override;
    // Where a chosen LED's max_brightness, as last read (at the start, at each switch-on and
    // at followLevels()), is above 1.
    bool hasLevels() const override;
    // Reads max_brightness again; one that cannot be read leaves the last reading.
    void followLevels() override;
    // Kept by any LED, even one of a single level now: its driver may raise the maximum later.
    [[nodiscard]] bool setLevel(int percent) override;
    int level() const override { return m_level; }

    void switchOff() override;
    GuardOrder guardOrder() const override;
    // Puts each LED back on the trigger it had before this program first wrote it, where its
    // trigger file is writable; once.
    void giveBack() override;

    TorchCondition condition() const override { return m_condition; }
    void setOnConditionChanged(std::function<void()> handler) override
    {
        m_onCondition = std::move(handler);
    }
    // The first chosen LED's brightness read back, in percent of its maximum, rounded up.
    std::optional<int> shiningLevel() const override;
    std::vector<FlashColours> flashColours() const override;
    [[nodiscard]] bool setFlashColours(FlashColours colours) override;
    FlashColours chosenFlashColours() const override { return m_colours; }

    // Reads the lit flash's faults now, as the timer does: one puts the light out, and is
    // reported. Returns whether there was one.
    bool checkFaults();

    // The first LED's directory name (the one whose lock stands for the group), empty when
    // there is none.
    QString ledName() const { return m_name; }
    // Every LED lit, in the order written: the lights, then any switch.
    QStringList ledNames() const;
    bool usesLogind() const { return m_route && m_route->isLogind(); }
    const PhoneFlash &flash() const { return m_flash; }

    // The name of the first flash LED in `ledDir`, empty when there is none.
    static QString findLed(const QString &ledDir);

private:
    // The route these LEDs are reached by; null where they cannot be (then not held either).
    std::unique_ptr<LedRoute> chooseRoute(const LinuxLedTorchOptions &options);
    bool isChosen(const FlashChannel &channel) const;
    // What a command writes: lights at their levels (0 for those not chosen), then switches;
    // off, the switches first.
    QList<LedWrite> writesFor(TorchMode mode);
    QList<LedWrite> offWrites() const;
    // Every folder written, each once, in the order the guard is to put them out.
    QList<GuardOrder::LedFile> folders() const;
    void setCondition(TorchCondition condition);
    // The condition a command's outcome gives.
    TorchCondition conditionOf(const LedOutcome &outcome) const;

    PhoneFlash m_flash;
    QString m_name;
    QString m_ledPath; // the first LED's folder, whose lock stands for the group
    int m_level = kFullTorchLevel;
    FlashColours m_colours = FlashColours::All;
    bool m_lit = false;                // the last command that went out switched the LEDs on
    QMap<QString, QString> m_triggers; // by folder: the trigger found before the first write
    bool m_givenBack = false;
    TorchCondition m_condition;
    std::function<void()> m_onCondition;
    LedFailures m_failures;
    LedLock m_lock;
    QTimer m_faultTimer;
    std::unique_ptr<LedRoute> m_route; // null: no torch
};

} // namespace lumiko
