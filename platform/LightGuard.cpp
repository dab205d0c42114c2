#include "LightGuard.h"

#include "LightGuardPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <new>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace lumiko {

namespace {

Q_LOGGING_CATEGORY(lcGuard, "lumiko.guard")

const QString kGuardName = QStringLiteral("lumiko-light-guard");
// How long a clean end waits for the guard to go, in 5 ms steps.
constexpr int kEndWaitSteps = 40;
// How many guards may be started in one run: the first and those replacing ones that ended.
constexpr int kMaxStarts = 21;

} // namespace

LightGuard::LightGuard(QString light) : m_light(std::move(light)) {}

QString LightGuard::installedProgram()
{
    const QString here = QCoreApplication::applicationDirPath();
    if (here.isEmpty())
        return {};
    // Installed: the private program folder, as seen from the folder of the programs.
    const QString installed =
        QDir(here).filePath(QStringLiteral(LUMIKO_GUARD_FROM_BINDIR "/") + kGuardName);
    // The build tree: beside the program.
    for (const QString &candidate : {QDir::cleanPath(installed), QDir(here).filePath(kGuardName)}) {
        if (QFileInfo(candidate).isExecutable())
            return candidate;
    }
    return {};
}

void LightGuard::setProgram(const QString &program, const QStringList &arguments, int heldFd)
{
    m_program = program;
    m_arguments = arguments;
    m_heldFd = heldFd;
}

void LightGuard::arm(quint32 before, quint32 set)
{
    if (makePage()) {
        m_page->before.store(before, std::memory_order_relaxed);
        m_page->set.store(set, std::memory_order_relaxed);
        m_page->armed.store(1, std::memory_order_release);
    }
    ensureRunning();
}

void LightGuard::disarm()
{
    if (m_page)
        m_page->armed.store(0, std::memory_order_release);
}

bool LightGuard::isArmed() const
{
    return m_page && m_page->armed.load(std::memory_order_acquire) != 0;
}

bool LightGuard::makePage()
{
    if (m_page)
        return true;
    if (m_unavailable)
        return false;
    const int fd = ::memfd_create("lumiko-light-guard", MFD_CLOEXEC);
    void *memory = MAP_FAILED;
    if (fd >= 0 && ::ftruncate(fd, sizeof(LightGuardPage)) == 0)
        memory = ::mmap(nullptr, sizeof(LightGuardPage), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED) {
        qCWarning(lcGuard, "No guard for %s: %s", qPrintable(m_light), std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        m_unavailable = true;
        return false;
    }
    m_pageFd = fd;
    m_page = new (memory) LightGuardPage;
    return true;
}

bool LightGuard::ensureRunning()
{
    // A guard gone since the event loop last looked is found here, before the light changes.
    if (m_socket >= 0 && hasEnded())
        ended();
    if (m_socket >= 0)
        return true;
    if (m_unavailable || !makePage())
        return false;
    if (m_program.isEmpty()) {
        m_unavailable = true;
        qCInfo(lcGuard, "No light guard installed: a killed program leaves %s as it is",
               qPrintable(m_light));
        return false;
    }
    if (m_started >= kMaxStarts) {
        m_unavailable = true;
        qCWarning(lcGuard, "The guard of %s keeps ending: %s goes unguarded", qPrintable(m_light),
                  qPrintable(m_light));
        return false;
    }
    ++m_started;
    // One that cannot start is not tried again at every blink (it said why once).
    m_unavailable = !start();
    return !m_unavailable;
}

bool LightGuard::start()
{
    int pair[2];
    // A socket, not a pipe: its end shows as readable, and nothing is ever sent over it.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        qCWarning(lcGuard, "No guard for %s: %s", qPrintable(m_light), std::strerror(errno));
        return false;
    }
    const QByteArray path = QFile::encodeName(m_program);
    std::vector<QByteArray> texts{path};
    for (const QString &argument : m_arguments)
        texts.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Duplicated descriptors lose close-on-exec: only these reach the guard.
    posix_spawn_file_actions_adddup2(&actions, pair[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, m_pageFd, kLightGuardPageFd);
    if (m_heldFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, m_heldFd, kLightGuardHeldFd);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A session of its own: Ctrl+C or Ctrl+\ at the terminal reaches this program's group,
    // not the guard, which has to outlive it. Default signal actions, nothing blocked.
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int error =
        ::posix_spawn(&pid, path.constData(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(pair[1]);
    if (error != 0) {
        ::close(pair[0]);
        qCWarning(lcGuard, "No guard for %s (%s): %s", qPrintable(m_light), path.constData(),
                  std::strerror(error));
        return false;
    }
    m_socket = pair[0];
    m_pid = pid;
    m_watch = std::make_unique<QSocketNotifier>(m_socket, QSocketNotifier::Read);
    QObject::connect(m_watch.get(), &QSocketNotifier::activated, m_watch.get(),
                     [this] { ended(); });
    return true;
}

bool LightGuard::hasEnded() const
{
    pollfd watched{m_socket, POLLIN, 0};
    return ::poll(&watched, 1, 0) > 0;
}

void LightGuard::ended()
{
    qCWarning(lcGuard, "The guard of %s (process %d) ended", qPrintable(m_light), int(m_pid));
    drop();
    if (isArmed())
        ensureRunning();
}

void LightGuard::drop()
{
    if (m_watch) {
        // Possibly from its own signal: deleted once that has returned.
        m_watch->setEnabled(false);
        m_watch.release()->deleteLater();
    }
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
    // It ends as soon as its end of the socket is closed, or its end closed as it was ending:
    // reaped once it has, briefly waited for, so that it leaves no zombie behind.
    for (int step = 0; step < kEndWaitSteps; ++step) {
        const pid_t done = ::waitpid(m_pid, nullptr, WNOHANG);
        if (done == m_pid || (done < 0 && errno != EINTR))
            break;
        ::usleep(5000);
    }
}

LightGuard::~LightGuard()
{
    m_watch.reset();
    // The guard ends as soon as it reads the end (after acting, if still armed); reaped here,
    // it holds the LED's lock no longer than this object.
    if (m_socket >= 0)
        drop();
    if (m_page)
        ::munmap(m_page, sizeof(LightGuardPage));
    if (m_pageFd >= 0)
        ::close(m_pageFd);
}

} // namespace lumiko
