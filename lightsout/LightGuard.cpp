#include "LightGuard.h"

#include "LightGuardPage.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <algorithm>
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
// Where the guard runs is no news: said only when asked for (QT_LOGGING_RULES).
Q_LOGGING_CATEGORY(lcGuardScope, "lumiko.guard.scope", QtInfoMsg)

const QString kGuardName = QStringLiteral("lumiko-light-guard");
// How long a clean end waits for the guard to go, in 5 ms steps.
constexpr int kEndWaitSteps = 40;
// How many guards that ended while armed (or at once) are replaced in one run.
constexpr int kMaxReplacements = 20;
// A guard that ends sooner after its start than this cannot keep running, armed or not.
constexpr auto kShortLife = std::chrono::milliseconds(250);
// The service manager answers at once; the guard guards meanwhile as it is, so the answer is
// not waited for, and one that never comes leaves it a child.
constexpr int kManagerTimeoutMs = 5000;

// A unit property for StartTransientUnit: (sv).
struct UnitProperty {
    QString name;
    QDBusVariant value;
};
// An auxiliary unit: (sa(sv)); none are sent.
struct AuxiliaryUnit {
    QString name;
    QList<UnitProperty> properties;
};

} // namespace
} // namespace lumiko

Q_DECLARE_METATYPE(lumiko::UnitProperty)
Q_DECLARE_METATYPE(lumiko::AuxiliaryUnit)

namespace lumiko {
namespace {

QDBusArgument &operator<<(QDBusArgument &argument, const UnitProperty &property)
{
    argument.beginStructure();
    argument << property.name << property.value;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, UnitProperty &property)
{
    argument.beginStructure();
    argument >> property.name >> property.value;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const AuxiliaryUnit &unit)
{
    argument.beginStructure();
    argument << unit.name << unit.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, AuxiliaryUnit &unit)
{
    argument.beginStructure();
    argument >> unit.name >> unit.properties;
    argument.endStructure();
    return argument;
}

// org.freedesktop.systemd1.Manager.StartTransientUnit for a scope holding the guard alone,
// gone once the guard is, whatever its status.
QDBusMessage startScopeCall(pid_t pid)
{
    static const bool registered = [] {
        qDBusRegisterMetaType<UnitProperty>();
        qDBusRegisterMetaType<QList<UnitProperty>>();
        qDBusRegisterMetaType<AuxiliaryUnit>();
        qDBusRegisterMetaType<QList<AuxiliaryUnit>>();
        return true;
    }();
    Q_UNUSED(registered);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.systemd1"), QStringLiteral("/org/freedesktop/systemd1"),
        QStringLiteral("org.freedesktop.systemd1.Manager"), QStringLiteral("StartTransientUnit"));
    // No manager to start where none runs: the answer then comes at once.
    call.setAutoStartService(false);
    // At a session's end the scope is stopped with the rest: the guard ignores SIGTERM, so
    // the manager would wait its default 90 s before SIGKILL. Its work takes moments.
    constexpr qulonglong kStopTimeoutUs = 5'000'000;
    const QList<UnitProperty> properties{
        {QStringLiteral("Description"),
         QDBusVariant(QStringLiteral("Lumiko's light guard, puts the light back after it"))},
        {QStringLiteral("PIDs"), QDBusVariant(QVariant::fromValue(QList<uint>{uint(pid)}))},
        {QStringLiteral("CollectMode"), QDBusVariant(QStringLiteral("inactive-or-failed"))},
        {QStringLiteral("TimeoutStopUSec"), QDBusVariant(QVariant::fromValue(kStopTimeoutUs))},
    };
    call << QStringLiteral("lumiko-light-guard-%1.scope").arg(pid) << QStringLiteral("fail")
         << QVariant::fromValue(properties) << QVariant::fromValue(QList<AuxiliaryUnit>{});
    return call;
}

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

void LightGuard::setProgram(const QString &program, std::function<GuardOrder()> order)
{
    m_program = program;
    m_order = std::move(order);
}

void LightGuard::arm(quint32 before, quint32 set)
{
    // One gone since the event loop last looked ended in the state before this arming.
    if (m_socket >= 0 && hasEnded())
        ended(isArmed());
    if (makePage()) {
        m_page->before.store(before, std::memory_order_relaxed);
        m_page->set.store(set, std::memory_order_relaxed);
        if (++m_armings == 0)
            ++m_armings;
        m_page->armed.store(m_armings, std::memory_order_release);
    }
    ensureRunning();
}

void LightGuard::setDeadline(std::optional<BootClock::time_point> deadline)
{
    if (!makePage())
        return;
    // The boot clock is the guard's too: the same time in both processes.
    const auto ns = [](BootClock::time_point at) {
        return std::uint64_t(std::max<std::int64_t>(
            1,
            std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count()));
    };
    const std::uint64_t now = ns(BootClock::now());
    const std::uint64_t next = deadline ? ns(*deadline) : 0;
    const std::uint64_t before = m_page->deadlineNs.exchange(next, std::memory_order_acq_rel);
    // The guard sleeps until the deadline it read last: one brought forward, or one after a
    // deadline that has passed, wakes it. A byte that does not fit (a stopped guard, its
    // buffer full) is not needed: the guard reads the page whenever it wakes.
    const bool sooner = next != 0 && (before == 0 || before <= now || next < before);
    if (sooner && m_socket >= 0) {
        const char nudge = 'd';
        [[maybe_unused]] const ssize_t sent =
            ::send(m_socket, &nudge, 1, MSG_DONTWAIT | MSG_NOSIGNAL);
    }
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
    if (m_socket >= 0)
        return true;
    if (m_unavailable || !makePage())
        return false;
    if (m_program.isEmpty()) {
        qCInfo(lcGuard, "No light guard installed: a killed program leaves %s as it is",
               qPrintable(m_light));
        giveUp();
        return false;
    }
    if (m_lost > kMaxReplacements) {
        qCWarning(lcGuard, "The guard of %s keeps ending: %s goes unguarded", qPrintable(m_light),
                  qPrintable(m_light));
        giveUp();
        return false;
    }
    // One that cannot start is not tried again at every blink (it said why once).
    if (!start()) {
        giveUp();
        return false;
    }
    moveOutOfOurCgroup();
    return true;
}

void LightGuard::giveUp()
{
    if (m_unavailable)
        return;
    m_unavailable = true;
    if (m_onUnguarded)
        m_onUnguarded();
}

void LightGuard::moveOutOfOurCgroup()
{
    if (!m_manager || !m_manager->isConnected())
        return;
    // Not waited for: the guard is armed as it is, and the light changes at once. Refused, or
    // no manager at all, it stays a child in this process's cgroup: it still covers every end
    // but a kill of the whole cgroup.
    const QDBusPendingCall call = m_manager->asyncCall(startScopeCall(m_pid), kManagerTimeoutMs);
    auto *watcher = new QDBusPendingCallWatcher(call);
    const QString light = m_light;
    const pid_t pid = m_pid;
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [light, pid](QDBusPendingCallWatcher *answered) {
                         answered->deleteLater();
                         if (answered->isError())
                             qCDebug(lcGuardScope, "The guard of %s stays in this cgroup: %s",
                                     qPrintable(light), qPrintable(answered->error().message()));
                         else
                             qCDebug(lcGuardScope, "The guard of %s (process %d) has a scope",
                                     qPrintable(light), int(pid));
                     });
}

bool LightGuard::start()
{
    const GuardOrder order = m_order ? m_order() : GuardOrder();
    if (order.isEmpty()) {
        qCWarning(lcGuard, "No guard for %s: nothing to tell it", qPrintable(m_light));
        return false;
    }
    int pair[2];
    // A socket, not a pipe: its end shows as readable, and nothing is ever sent over it.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        qCWarning(lcGuard, "No guard for %s: %s", qPrintable(m_light), std::strerror(errno));
        return false;
    }
    const QByteArray path = QFile::encodeName(m_program);
    std::vector<QByteArray> texts{path};
    for (const QString &argument : order.arguments())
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
    if (order.heldFd() >= 0)
        posix_spawn_file_actions_adddup2(&actions, order.heldFd(), kLightGuardHeldFd);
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
    m_startedAt = std::chrono::steady_clock::now();
    m_watch = std::make_unique<QSocketNotifier>(m_socket, QSocketNotifier::Read);
    QObject::connect(m_watch.get(), &QSocketNotifier::activated, m_watch.get(),
                     [this] { ended(isArmed()); });
    return true;
}

bool LightGuard::hasEnded() const
{
    pollfd watched{m_socket, POLLIN, 0};
    return ::poll(&watched, 1, 0) > 0;
}

void LightGuard::ended(bool wasArmed)
{
    qCWarning(lcGuard, "The guard of %s (process %d) ended", qPrintable(m_light), int(m_pid));
    // One killed while the light was dark guarded nothing when it went: no loss to count.
    if (wasArmed || std::chrono::steady_clock::now() - m_startedAt < kShortLife)
        ++m_lost;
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
