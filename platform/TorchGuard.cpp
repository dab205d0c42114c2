#include "TorchGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace lumiko {

namespace {

Q_LOGGING_CATEGORY(lcGuard, "lumiko.torch.guard")

const QString kGuardName = QStringLiteral("lumiko-torch-guard");
// How long a clean end waits for the guard to go, in 5 ms steps.
constexpr int kEndWaitSteps = 40;

} // namespace

TorchGuard::TorchGuard() = default;

QString TorchGuard::installedProgram()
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

bool TorchGuard::start(const QString &program, const QStringList &arguments, int lockFd)
{
    if (m_socket >= 0 || program.isEmpty())
        return m_socket >= 0;
    int pair[2];
    // A socket, not a pipe: what is sent to a guard that is gone must not raise SIGPIPE.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        qCWarning(lcGuard, "No torch guard: %s", std::strerror(errno));
        return false;
    }
    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> texts{path};
    for (const QString &argument : arguments)
        texts.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Duplicated descriptors lose close-on-exec: only these two reach the guard.
    posix_spawn_file_actions_adddup2(&actions, pair[1], STDIN_FILENO);
    if (lockFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, lockFd, 3);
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
        qCWarning(lcGuard, "No torch guard (%s): %s", path.constData(), std::strerror(error));
        return false;
    }
    m_socket = pair[0];
    m_pid = pid;
    m_armed = false;
    m_watch = std::make_unique<QSocketNotifier>(m_socket, QSocketNotifier::Read);
    QObject::connect(m_watch.get(), &QSocketNotifier::activated, m_watch.get(), [this] {
        qCWarning(lcGuard, "The torch guard (process %d) ended", int(m_pid));
        drop();
        if (m_onGone)
            m_onGone();
    });
    return true;
}

void TorchGuard::drop()
{
    if (m_watch) {
        // Possibly from its own signal: deleted once that has returned.
        m_watch->setEnabled(false);
        m_watch.release()->deleteLater();
    }
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
    m_armed = false;
    // It ends as soon as its end of the socket is closed, or its end closed as it was ending:
    // reaped once it has, briefly waited for, so that it leaves no zombie behind.
    for (int step = 0; step < kEndWaitSteps; ++step) {
        const pid_t done = ::waitpid(m_pid, nullptr, WNOHANG);
        if (done == m_pid || (done < 0 && errno != EINTR))
            break;
        ::usleep(5000);
    }
}

void TorchGuard::setArmed(bool lit)
{
    if (m_socket < 0 || lit == m_armed)
        return;
    const char byte = lit ? '1' : '0';
    ssize_t sent;
    do
        sent = ::send(m_socket, &byte, 1, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    if (sent == 1) {
        m_armed = lit;
        return;
    }
    qCWarning(lcGuard, "The torch guard is gone: %s", std::strerror(errno));
    drop();
}

TorchGuard::~TorchGuard()
{
    m_watch.reset();
    // The guard ends as soon as it reads the end; reaped here, it holds the LED's lock no
    // longer than this object.
    if (m_socket >= 0)
        drop();
}

} // namespace lumiko
