#pragma once

#include "BootClock.h"
#include "GuardOrder.h"

#include <QDBusConnection>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <sys/types.h>

class QSocketNotifier;

namespace lumiko {

struct LightGuardPage;

// The light guard as this program sees it: a small program of its own (lumiko-light-guard)
// that switches the LED off, or gives the backlight's level back, when this process ends
// without having done it (killed, crashed, ended at once by Qt when the compositor went
// away). What it is to do lies in a page of memory it shares with this process, so telling
// it never waits on it; its socket's end is this process's end.
//
// One that ends while this object counts on it is replaced: at once while armed, otherwise
// when next armed. Those that end while armed, or within moments of their start, count: after
// twenty replacements of those the light goes unguarded, so one that dies at once is not
// started for ever; those ended while the light was dark cost nothing.
//
// Started as this process's child, it would share its cgroup and die with it when the whole
// cgroup is killed at once (systemd-oomd, `systemctl --user kill`, cgroup.kill). So where the
// user's service manager answers, each guard is moved into a transient scope of its own; the
// request goes out without waiting, the guard guarding as a child meanwhile.
class LightGuard {
public:
    // `light` names what it guards in log lines ("the LED").
    explicit LightGuard(QString light);
    // A clean goodbye: closes the socket (the guard acts if it is still armed) and waits a
    // moment for the guard to end.
    ~LightGuard();

    LightGuard(const LightGuard &) = delete;
    LightGuard &operator=(const LightGuard &) = delete;

    // The guard installed with this program: beside it in the build tree, in the private
    // program folder once installed. Empty when there is none.
    static QString installedProgram();

    // What to start when a guard is needed: `program` (empty: none), told what to do by the
    // order `order` gives then (its arguments, and the descriptor it holds until it ends).
    void setProgram(const QString &program, std::function<GuardOrder()> order);
    // The bus the user's service manager (systemd --user) answers on, asked to move each guard
    // into a scope of its own; unset (the default): the guards stay this process's children.
    void setUserManager(std::optional<QDBusConnection> bus) { m_manager = std::move(bus); }

    // The light is this program's from now on: the guard acts at the end unless disarmed.
    // Said before the light changes, since this process may be killed the moment after;
    // starts the guard first where none runs. `before` and `set` are the backlight's levels.
    void arm(quint32 before = 0, quint32 set = 0);
    // Nothing left to do at the end.
    void disarm();
    bool isArmed() const;

    // When the light is to go out by itself (unset: never): past it the guard puts an armed
    // light out, even while this process runs.
    void setDeadline(std::optional<BootClock::time_point> deadline);

    // No guard can run any more (none installed, none starts, or too many ended): the light
    // is left as it is should this process be killed.
    bool isUnguarded() const { return m_unavailable; }
    // Told when that becomes true.
    void setOnUnguarded(std::function<void()> handler) { m_onUnguarded = std::move(handler); }

    bool isRunning() const { return m_socket >= 0; }
    pid_t pid() const { return m_pid; }

private:
    // A running guard, started if needed; false where there can be none.
    bool ensureRunning();
    bool makePage();
    bool start();
    // Asks the user's service manager to move the guard into a scope of its own.
    void moveOutOfOurCgroup();
    // Whether the running guard's end of the socket is closed (it never writes).
    bool hasEnded() const;
    // The guard ended, the light armed or not by then: let go, and replaced at once while
    // armed.
    void ended(bool wasArmed);
    void giveUp();
    // Lets the guard go: the socket closed, the process reaped if it has ended.
    void drop();

    QString m_light;
    QString m_program;
    std::function<GuardOrder()> m_order;
    int m_pageFd = -1;
    LightGuardPage *m_page = nullptr;
    int m_socket = -1;
    pid_t m_pid = -1;
    std::optional<QDBusConnection> m_manager;
    std::chrono::steady_clock::time_point m_startedAt;
    std::uint32_t m_armings = 0; // the number the last arming stored
    int m_lost = 0;              // guards that ended while armed, or at once
    bool m_unavailable = false;  // none installed, or it cannot start or keep running
    std::function<void()> m_onUnguarded;
    // Readable only when the guard is gone.
    std::unique_ptr<QSocketNotifier> m_watch;
};

} // namespace lumiko
