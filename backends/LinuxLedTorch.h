#pragma once

#include "LedRoute.h"
#include "LightOptions.h"
#include "TorchBackend.h"

#include <QString>

#include <memory>
#include <optional>

namespace lumiko {

struct LinuxLedTorchOptions : LightOptions {
    // The kernel's LED class directory.
    QString ledDir = QStringLiteral("/sys/class/leds");
    // `bus` is asked only when the LED's brightness file cannot be opened for writing.
};

// The camera flash as Linux phones expose it: a LED class device named "<colour>:torch" or
// "<colour>:flash". Written directly where this process may, otherwise through logind's
// Session.SetBrightness (LedRoute.h).
//
// One program at a time drives the LED: a second one finds it locked and has no torch, so
// the first one's bulb is never switched off under it, nor its LED by the other's end.
//
// A backend: GuardedTorch makes a Torch of it, with the switch-off at the end and the guard.
class LinuxLedTorch final : public TorchBackend {
public:
    explicit LinuxLedTorch(const LinuxLedTorchOptions &options = {});

    LinuxLedTorch(const LinuxLedTorch &) = delete;
    LinuxLedTorch &operator=(const LinuxLedTorch &) = delete;

    bool hasFlash() const override { return m_route != nullptr; }
    [[nodiscard]] bool setTorchMode(TorchMode mode) override;
    // Reads the LED's brightness back: lit at any value above 0.
    bool isLit() const override;
    // A LED whose max_brightness, as last read (at the start, at each switch-on and at
    // followLevels()), is above 1.
    bool hasLevels() const override { return m_route && m_maxBrightness > 1; }
    // Reads max_brightness again; one that cannot be read leaves the last reading.
    void followLevels() override;
    // Kept by any LED, even one of a single level now: its driver may raise the maximum later.
    [[nodiscard]] bool setLevel(int percent) override;
    int level() const override { return m_level; }

    void switchOff() override;
    GuardOrder guardOrder() const override;

    // The chosen LED's directory name, empty when there is none.
    QString ledName() const { return m_name; }
    bool usesLogind() const { return m_route && m_route->isLogind(); }

    // The name of the torch or flash LED to use in `ledDir`, empty when there is none.
    static QString findLed(const QString &ledDir);

private:
    // The route this LED is reached by; null where it cannot be (then it is not held either).
    std::unique_ptr<LedRoute> chooseRoute(const LinuxLedTorchOptions &options);

    QString m_name;
    QString m_ledPath;           // the LED's folder
    quint32 m_maxBrightness = 0; // as read at the start, the last switch-on or followLevels()
    int m_level = kFullTorchLevel;
    bool m_lit = false; // the last command that went out switched the LED on
    LedFailures m_failures;
    LedLock m_lock;
    std::unique_ptr<LedRoute> m_route; // null: no torch
};

} // namespace lumiko
