#include "SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lumiko {

namespace {
Q_LOGGING_CATEGORY(lcInstance, "lumiko.instance")
// A request is dropped somewhat before its sender gives up, so that the error answering it
// still reaches the sender (who then reports it) rather than arriving after it left.
constexpr int kStaleAfterMs = SingleInstance::kAnswerTimeoutMs - 250;

qint64 monotonicMs()
{
    timespec now = {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}
} // namespace

QString SingleInstance::lockFileName(const QString &runtimeDir)
{
    // The session's own runtime folder is one per login session: the name alone will do. Qt's
    // stand-in, where that folder is unset or unusable (missing, a file, another user's), is
    // one per user, shared by all of the user's sessions: the display tells them apart.
    const QString session = QFileInfo(qEnvironmentVariable("XDG_RUNTIME_DIR")).canonicalFilePath();
    if (!session.isEmpty() && session == QFileInfo(runtimeDir).canonicalFilePath())
        return QStringLiteral("lumiko.lock");
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    for (QChar &c : display) {
        if (!c.isLetterOrNumber() && c != u'.' && c != u'-')
            c = u'_';
    }
    return QStringLiteral("lumiko-%1.lock").arg(display);
}

SingleInstance::SingleInstance(QString appId, QDBusConnection bus, QString runtimeDir)
    : m_appId(std::move(appId)), m_bus(std::move(bus)), m_runtimeDir(std::move(runtimeDir))
{
}

SingleInstance::~SingleInstance()
{
    if (m_ownsName) {
        m_bus.unregisterObject(objectPath(m_appId));
        // Not waited for: a bus daemon that stopped answering must not hold up the end, and
        // the name goes with the connection at the end anyway.
        m_bus.asyncCall(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                       QStringLiteral("/org/freedesktop/DBus"),
                                                       QStringLiteral("org.freedesktop.DBus"),
                                                       QStringLiteral("ReleaseName"))
                        << m_appId);
    }
    if (m_lockFd >= 0)
        ::close(m_lockFd); // releases the lock
}

QString SingleInstance::objectPath(const QString &appId)
{
    return QLatin1Char('/') + QString(appId).replace(QLatin1Char('.'), QLatin1Char('/'));
}

SingleInstance::Role SingleInstance::claim()
{
    return m_bus.isConnected() ? claimOnBus() : claimByLock();
}

SingleInstance::Role SingleInstance::claimOnBus()
{
    QDBusConnectionInterface *bus = m_bus.interface();
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus->registerService(m_appId, QDBusConnectionInterface::DontQueueService,
                             QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        m_ownsName = true;
        m_bus.registerObject(objectPath(m_appId), this, QDBusConnection::ExportScriptableSlots);
        return Role::First;
    }
    if (!reply.isValid()) // a bus that refuses names: run alone rather than not at all
        return Role::First;
    // A first program that does not answer (stopped, or stuck) still holds the session: this
    // one ends all the same, and says so.
    const QDBusMessage answer = m_bus.call(activationMessage(), QDBus::Block, kAnswerTimeoutMs);
    if (answer.type() != QDBusMessage::ReplyMessage) {
        qCWarning(lcInstance, "The running Lumiko did not take the request: %s",
                  qPrintable(answer.errorMessage()));
        return Role::Unanswered;
    }
    return Role::Later;
}

SingleInstance::Role SingleInstance::claimByLock()
{
    if (m_runtimeDir.isEmpty() || !QDir(m_runtimeDir).exists())
        return Role::First;
    const QString lockPath = QDir(m_runtimeDir).filePath(lockFileName(m_runtimeDir));
    const QByteArray path = QFile::encodeName(lockPath);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return Role::First; // an unwritable runtime folder must not keep the light off
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        // Without a bus there is no asking the other program forward: say why this one ends.
        if (held)
            qCWarning(lcInstance, "Lumiko already runs in this session (%s is held); ending",
                      qPrintable(lockPath));
        return held ? Role::Later : Role::First;
    }
    m_lockFd = fd;
    return Role::First;
}

void SingleInstance::Activate(const QVariantMap &platformData)
{
    if (dropStale(platformData))
        return;
    Q_EMIT launchRequested(QString(), platformData);
    Q_EMIT activationRequested();
}

bool SingleInstance::dropStale(const QVariantMap &platformData)
{
    const QVariant sentAt = platformData.value(sentAtKey());
    if (!sentAt.isValid() || monotonicMs() - sentAt.toLongLong() < kStaleAfterMs)
        return false;
    if (calledFromDBus())
        sendErrorReply(QDBusError::TimedOut, QStringLiteral("the request came too late"));
    qCInfo(lcInstance, "A later launch's request came %lld ms late: dropped",
           monotonicMs() - sentAt.toLongLong());
    return true;
}

// --- Desktop actions ---

void SingleInstance::handOverAction(const QString &action, const QVariantMap &platformData)
{
    m_action = action;
    m_platformData = platformData;
}

QString SingleInstance::sentAtKey()
{
    return QStringLiteral("lumiko-sent-at-ms");
}

QVariantMap SingleInstance::launchPlatformData()
{
    QVariantMap data;
    const QString wayland = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    if (!wayland.isEmpty())
        data.insert(QStringLiteral("activation-token"), wayland);
    const QString x11 = qEnvironmentVariable("DESKTOP_STARTUP_ID");
    if (!x11.isEmpty())
        data.insert(QStringLiteral("desktop-startup-id"), x11);
    return data;
}

QDBusMessage SingleInstance::activationMessage() const
{
    const QString interface = QStringLiteral("org.freedesktop.Application");
    QVariantMap platformData = m_platformData;
    platformData.insert(sentAtKey(), monotonicMs());
    if (m_action.isEmpty()) {
        QDBusMessage activate = QDBusMessage::createMethodCall(
            m_appId, objectPath(m_appId), interface, QStringLiteral("Activate"));
        activate << platformData;
        return activate;
    }
    QDBusMessage activate = QDBusMessage::createMethodCall(m_appId, objectPath(m_appId), interface,
                                                           QStringLiteral("ActivateAction"));
    activate << m_action << QVariantList() << platformData;
    return activate;
}

void SingleInstance::ActivateAction(const QString &actionName, const QVariantList &parameter,
                                    const QVariantMap &platformData)
{
    Q_UNUSED(parameter);
    if (dropStale(platformData))
        return;
    Q_EMIT launchRequested(actionName, platformData);
    Q_EMIT actionRequested(actionName);
    Q_EMIT activationRequested();
}

} // namespace lumiko
