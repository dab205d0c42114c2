#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <sys/types.h>

class QSocketNotifier;

namespace lumiko {

// The torch guard as this program sees it: a small program of its own (lumiko-torch-guard)
// that switches the LED off when this process ends with it lit and had no chance to (killed,
// crashed, ended at once by Qt when the compositor went away). It learns over a socket
// whether the LED is lit by this program; the socket's end is this process's end.
class TorchGuard {
public:
    TorchGuard();
    // A clean goodbye: closes the socket (after a last "dark", if the LED is off by then) and
    // waits a moment for the guard to end.
    ~TorchGuard();

    TorchGuard(const TorchGuard &) = delete;
    TorchGuard &operator=(const TorchGuard &) = delete;

    // The guard installed with this program: beside it in the build tree, in the private
    // program folder once installed. Empty when there is none.
    static QString installedProgram();

    // Starts `program` with `arguments`, handing it `lockFd` (unless -1) to hold. False, with
    // one log line, where it cannot start: the torch then works unguarded.
    bool start(const QString &program, const QStringList &arguments, int lockFd);
    bool isRunning() const { return m_socket >= 0; }
    pid_t pid() const { return m_pid; }

    // Tells the guard whether the LED is lit by this program now. Say it before lighting
    // the LED and after it went dark. A guard found gone is no longer running afterwards.
    void setArmed(bool lit);

    // Called from the event loop when the guard ends while this object still counts on it
    // (killed, say), so that another can take its place.
    void setOnGone(std::function<void()> onGone) { m_onGone = std::move(onGone); }

private:
    // Lets the guard go: the socket closed, the process reaped if it has ended.
    void drop();

    int m_socket = -1;
    pid_t m_pid = -1;
    bool m_armed = false;
    // Readable only when the guard is gone: it never writes.
    std::unique_ptr<QSocketNotifier> m_watch;
    std::function<void()> m_onGone;
};

} // namespace lumiko
