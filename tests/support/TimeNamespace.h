#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

// A machine that slept, as far as the clocks go: a time namespace (Linux 5.6 on) whose boot
// clock is ahead of its monotonic clock, as after that long asleep. A test runs itself again
// in one:
//
//     if (!timens::inside()) {
//         const int status = timens::runAgainInside("theTestFunction", 3600);
//         if (status == timens::kCannot)
//             QSKIP("no time namespace can be made here");
//         QCOMPARE(status, 0);
//         return;
//     }
//     ... the test itself, on the shifted clocks ...
namespace timens {

// runAgainInside()'s status where no namespace can be made (no CLONE_NEWTIME, or not allowed).
inline constexpr int kCannot = 77;
inline constexpr char kInsideVariable[] = "LUMIKO_TEST_TIME_NAMESPACE";

// Whether this run is the one inside the namespace.
inline bool inside()
{
    return qEnvironmentVariableIsSet(kInsideVariable);
}

// Milliseconds on a clock, read directly, not through what a test checks.
inline qint64 readMs(clockid_t clock)
{
    timespec t{};
    ::clock_gettime(clock, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// How far the boot clock is ahead of the monotonic one, in ms.
inline qint64 bootAheadMs()
{
    return readMs(CLOCK_BOOTTIME) - readMs(CLOCK_MONOTONIC);
}

inline bool waitFor(pid_t child, int *status)
{
    for (;;) {
        if (::waitpid(child, status, 0) == child)
            return true;
        if (errno != EINTR)
            return false;
    }
}

// Runs this test program again, for the one test function `function`, in a new time namespace
// whose boot clock is `bootAheadS` seconds further ahead. Returns its exit status (0: passed),
// kCannot, or -1 where it did not run. Only system calls between the fork and the exec: the
// test may have threads.
inline int runAgainInside(const char *function, int bootAheadS)
{
    QByteArray program = QCoreApplication::applicationFilePath().toLocal8Bit();
    QByteArray name(function);
    QByteArray insideSetting = QByteArray(kInsideVariable) + "=1";
    const QByteArray offsets =
        QByteArray::number(CLOCK_BOOTTIME) + ' ' + QByteArray::number(bootAheadS) + " 0\n";
    char *arguments[] = {program.data(), name.data(), nullptr};
    QList<char *> environment;
    for (char **setting = environ; *setting; ++setting)
        environment.append(*setting);
    environment.append(insideSetting.data());
    environment.append(nullptr);
    std::fflush(nullptr);

    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        // The namespace is for this process's children: the offsets are set before there is
        // one, and the program runs in a child.
        if (::unshare(CLONE_NEWTIME) != 0)
            ::_exit(kCannot);
        const int fd = ::open("/proc/self/timens_offsets", O_WRONLY | O_CLOEXEC);
        if (fd < 0 || ::write(fd, offsets.constData(), size_t(offsets.size())) != offsets.size())
            ::_exit(kCannot);
        ::close(fd);
        const pid_t run = ::fork();
        if (run < 0)
            ::_exit(kCannot);
        if (run == 0) {
            ::execve(arguments[0], arguments, environment.data());
            // A program of another machine's, run by a user-mode emulator, cannot be run
            // again by this one directly: no namespace test there.
            ::_exit(errno == ENOEXEC ? kCannot : 127);
        }
        int status = 0;
        if (!waitFor(run, &status))
            ::_exit(kCannot);
        ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    }
    int status = 0;
    if (!waitFor(child, &status) || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace timens
