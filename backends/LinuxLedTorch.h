#pragma once

#include "AtExit.h"
#include "FailureRun.h"
#include "LightGuard.h"
#include "Torch.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <optional>

namespace lumiko {

struct LinuxLedTorchOptions {
    // The kernel's LED class directory.
    QString ledDir = QStringLiteral("/sys/class/leds");
    // The bus logind answers on, asked only when the LED's brightness file cannot be opened
    // for writing. Unset: the system bus.
    std::optional<QDBusConnection> bus;
    // How long a logind call may take before it counts as failed.
    int busTimeoutMs = 250;
    // The address of that bus for the light guard, which connects on its own; empty: the
    // system bus.
    QString busAddress;
    // The light guard to start before the LED first lights; unset: the one installed with
    // the program, empty: none.
    std::optional<QString> guardProgram;
    // The bus of the user's service manager, asked to give the guard a scope of its own;
    // unset: the guard stays this process's child.
    std::optional<QDBusConnection> userManagerBus;
};

// The camera flash as Linux phones expose it: a LED class device named "<colour>:torch" or
// "<colour>:flash". Written directly where this process may, otherwise through logind's
// Session.SetBrightness, which lets the user of the active session set the brightness of
// the seat's LEDs (the way phone shells do it).
//
// One program at a time drives the LED: a second one finds it locked and has no torch, so
// the first one's bulb is never switched off under it, nor its LED by the other's end.
class LinuxLedTorch final : public Torch {
public:
    explicit LinuxLedTorch(LinuxLedTorchOptions options = {});
    // Switches the LED off if this object lit it: a LED left lit after the program is gone
    // drains the battery and heats the phone.
    ~LinuxLedTorch() override;

    LinuxLedTorch(const LinuxLedTorch &) = delete;
    LinuxLedTorch &operator=(const LinuxLedTorch &) = delete;

    bool hasFlash() const override { return m_route != Route::None; }
    bool setTorchMode(TorchMode mode) override;
    // Reads the LED's brightness back: lit at any value above 0.
    bool isLit() const override;
    // A LED whose max_brightness, as last read (at the start, at each switch-on and at
    // followLevels()), is above 1.
    bool hasLevels() const override { return m_route != Route::None && m_maxBrightness > 1; }
    // Reads max_brightness again; one that cannot be read leaves the last reading.
    void followLevels() override;
    // Kept by any LED, even one of a single level now: its driver may raise the maximum later.
    bool setLevel(int percent) override;
    int level() const override { return m_level; }

    // The guard's to keep, should this process not: nothing to keep without a LED.
    void setDeadline(std::optional<BootClock::time_point> deadline) override
    {
        if (m_route != Route::None)
            m_guard.setDeadline(deadline);
    }
    bool isUnguarded() const override { return m_guard.isUnguarded(); }
    void setOnUnguarded(std::function<void()> handler) override
    {
        m_guard.setOnUnguarded(std::move(handler));
    }

    // The guard that switches the LED off should this process end without doing it.
    const LightGuard &lightGuard() const { return m_guard; }

    // The chosen LED's directory name, empty when there is none.
    QString ledName() const { return m_name; }
    bool usesLogind() const { return m_route == Route::Logind; }

    // The name of the torch or flash LED to use in `ledDir`, empty when there is none.
    static QString findLed(const QString &ledDir);

private:
    enum class Route { None, File, Logind };

    // Takes the lock on the LED's brightness file as it is now. False when another program
    // holds it.
    bool takeLock();
    // Tells the guard how to switch this LED off, by the route chosen.
    void setUpGuard();
    bool writeFile(quint32 value);
    bool sendToLogind(quint32 value, bool waitForReply);
    // Switches the LED off for good if this object lit it: at the end, or at exit().
    void switchOffAtEnd();
    void reportFailure(const QString &what);

    LinuxLedTorchOptions m_options;
    QString m_name;
    QString m_ledPath;           // the LED's folder
    quint32 m_maxBrightness = 0; // as read at the start, the last switch-on or followLevels()
    int m_level = kFullTorchLevel;
    Route m_route = Route::None;
    std::optional<QDBusConnection> m_bus;
    // This program's claim on the LED: an exclusive flock on its brightness file, which
    // goes with the process however it ends, so a crash never bars the next start. -1: none.
    int m_lockFd = -1;
    bool m_lit = false; // the last command that went out switched the LED on
    FailureRun m_failures;
    int m_pendingCalls = 0;                        // logind calls not answered yet
    LightGuard m_guard{QStringLiteral("the LED")}; // after the lock, which it may hold too
    QObject m_context; // owns the watchers of logind replies still to come
    AtExit m_offAtExit{[this] { switchOffAtEnd(); }}; // last: taken out first
};

} // namespace lumiko
