#pragma once

#include <QString>
#include <QStringList>

#include <memory>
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
// when next armed; a few dozen times at most, so one that dies at once is not started for ever.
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

    // What to start when the guard is first needed: `program` (empty: none) with `arguments`,
    // handing it `heldFd` (unless -1) to hold until it ends.
    void setProgram(const QString &program, const QStringList &arguments, int heldFd = -1);

    // The light is this program's from now on: the guard acts at the end unless disarmed.
    // Said before the light changes, since this process may be killed the moment after;
    // starts the guard first where none runs. `before` and `set` are the backlight's levels.
    void arm(quint32 before = 0, quint32 set = 0);
    // Nothing left to do at the end.
    void disarm();
    bool isArmed() const;

    bool isRunning() const { return m_socket >= 0; }
    pid_t pid() const { return m_pid; }

private:
    // A running guard, started if needed; false where there can be none.
    bool ensureRunning();
    bool makePage();
    bool start();
    // Whether the running guard's end of the socket is closed (it never writes).
    bool hasEnded() const;
    // The guard ended: let go, and replaced at once while armed.
    void ended();
    // Lets the guard go: the socket closed, the process reaped if it has ended.
    void drop();

    QString m_light;
    QString m_program;
    QStringList m_arguments;
    int m_heldFd = -1;
    int m_pageFd = -1;
    LightGuardPage *m_page = nullptr;
    int m_socket = -1;
    pid_t m_pid = -1;
    int m_started = 0;
    bool m_unavailable = false; // none installed, or it cannot start or keep running
    // Readable only when the guard is gone.
    std::unique_ptr<QSocketNotifier> m_watch;
};

} // namespace lumiko
