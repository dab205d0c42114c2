#pragma once

#include "LightGuardPage.h"

#include <QProcess>
#include <QStringList>

#include <new>
#include <sys/mman.h>
#include <unistd.h>

// The light guard program run directly, as Lumiko runs it: its page says `armed` (and the
// backlight's levels), then its standard input ends. Returns its exit status, -1 where it
// did not end within `timeoutMs`.
inline int runLightGuard(const QStringList &arguments, bool armed, quint32 before = 0,
                         quint32 set = 0, int timeoutMs = 5000)
{
    const int fd = ::memfd_create("guard-page", 0);
    if (fd < 0 || ::ftruncate(fd, sizeof(lumiko::LightGuardPage)) != 0)
        return -1;
    void *memory =
        ::mmap(nullptr, sizeof(lumiko::LightGuardPage), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED)
        return -1;
    auto *page = new (memory) lumiko::LightGuardPage;
    page->before = before;
    page->set = set;
    page->armed = armed ? 1 : 0;
    QProcess guard;
    guard.setChildProcessModifier([fd] { ::dup2(fd, lumiko::kLightGuardPageFd); });
    guard.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    guard.start(QStringLiteral(LUMIKO_LIGHT_GUARD), arguments);
    int status = -1;
    if (guard.waitForStarted()) {
        guard.closeWriteChannel();
        if (guard.waitForFinished(timeoutMs) && guard.exitStatus() == QProcess::NormalExit)
            status = guard.exitCode();
    }
    ::munmap(memory, sizeof(lumiko::LightGuardPage));
    ::close(fd);
    return status;
}
