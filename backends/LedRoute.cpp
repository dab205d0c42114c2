#include "LedRoute.h"

#include "DeviceAttribute.h"
#include "LogindSession.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumiko {

Q_LOGGING_CATEGORY(lcLedTorch, "lumiko.torch.led")

namespace {

// Asking the bus daemon whether logind runs is answered at once; the bound only keeps a
// wedged bus from holding up the start.
constexpr int kProbeTimeoutMs = 1000;
// At the end, a LED still lit gets a few more tries, a moment apart.
constexpr int kFinalAttempts = 3;
constexpr useconds_t kFinalRetryUs = 20000;

bool sameFile(int fd, const struct stat &other)
{
    struct stat st = {};
    return fd >= 0 && ::fstat(fd, &st) == 0 && st.st_dev == other.st_dev &&
           st.st_ino == other.st_ino;
}

} // namespace

namespace led {

int openAttribute(const QString &ledPath, const char *name, int flags)
{
    const int dirFd = attribute::openFolder(QFile::encodeName(ledPath).constData());
    if (dirFd < 0)
        return -1;
    const int fd = attribute::openAttribute(dirFd, name, flags);
    const int savedErrno = errno;
    ::close(dirFd);
    errno = savedErrno;
    return fd;
}

QByteArray readSmallFile(const QString &ledPath, const char *name)
{
    const int fd = openAttribute(ledPath, name, O_RDONLY);
    if (fd < 0)
        return {};
    char buffer[64];
    ssize_t count;
    do
        count = ::read(fd, buffer, sizeof buffer);
    while (count < 0 && errno == EINTR);
    ::close(fd);
    return count > 0 ? QByteArray(buffer, int(count)).trimmed() : QByteArray();
}

qint64 readNumber(const QString &ledPath, const char *name)
{
    const int dirFd = attribute::openFolder(QFile::encodeName(ledPath).constData());
    if (dirFd < 0)
        return -1;
    const long value = attribute::readNumber(dirFd, name);
    ::close(dirFd);
    return value;
}

quint32 readMaxBrightness(const QString &ledPath)
{
    const qint64 value = readNumber(ledPath, "max_brightness");
    return value > 0 && value <= std::numeric_limits<quint32>::max() ? quint32(value) : 0;
}

bool brightnessExists(const QString &ledPath)
{
    return QFileInfo::exists(ledPath + QStringLiteral("/brightness"));
}

} // namespace led

void LedFailures::failed(const QString &what)
{
    if (!m_streak.begins())
        return;
    qCWarning(lcLedTorch, "Setting the brightness of %s failed: %s", qPrintable(m_name),
              qPrintable(what));
}

bool LedLock::take()
{
    const int fd = led::openAttribute(m_ledPath, "brightness", O_RDONLY);
    // A file this process cannot read cannot be locked either; the LED is then driven
    // without a lock.
    if (fd < 0)
        return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno != EWOULDBLOCK;
        ::close(fd);
        return taken;
    }
    release();
    // The next guard holds the new lock (a running one holds the old file's, now gone).
    m_fd = fd;
    return true;
}

bool LedLock::covers(int fd)
{
    struct stat st = {};
    return ::fstat(fd, &st) == 0 && (sameFile(m_fd, st) || take());
}

void LedLock::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

int FileRoute::write(const LedWrite &write)
{
    if (m_refusal) {
        if (const int refused = m_refusal(write.folder); refused != 0)
            return refused;
    }
    // No O_CREAT: a LED that went away must not come back as a plain file. Not blocking, and
    // a regular file only, of the LED's own folder and never through a link: anything odd in
    // the LED's place must neither stall the program nor lead its writes elsewhere.
    const int fd = led::openAttribute(write.folder, "brightness", O_WRONLY);
    if (fd < 0)
        return errno;
    // The lead LED's lock stands for the group: one found taken by another program bars all.
    if (write.folder == m_lockedFolder && !m_lock.covers(fd)) {
        ::close(fd);
        return EWOULDBLOCK;
    }
    // Never truncated: sysfs takes each write whole, and a file that is not the LED's
    // attribute must not lose its content.
    const int writeError = attribute::writeNumber(fd, write.value);
    const bool closed = ::close(fd) == 0;
    return writeError != 0 ? writeError : (closed ? 0 : EIO);
}

bool FileRoute::send(const QList<LedWrite> &writes)
{
    LedOutcome outcome;
    for (const LedWrite &each : writes) {
        const int error = write(each);
        if (error == 0)
            continue;
        // The first refusal tells; a camera's busy one over any other.
        if (outcome.error == 0 || error == EBUSY)
            outcome.error = error;
        // The lead LED is the one the failures are named by.
        const QString who =
            each.folder == m_lockedFolder ? QString() : each.name + QStringLiteral(": ");
        m_failures.failed(who + (error == EWOULDBLOCK
                                     ? QStringLiteral("driven by another program")
                                     : QString::fromLocal8Bit(std::strerror(error))));
    }
    m_outcome = outcome;
    if (outcome.error == 0)
        m_failures.worked();
    return outcome.error == 0;
}

void FileRoute::switchOff(const QList<LedWrite> &writes)
{
    // A write refused a moment ago may go through now; a LED that is gone is dark.
    QList<LedWrite> left = writes;
    for (int attempt = 0; attempt < kFinalAttempts && !left.isEmpty(); ++attempt) {
        if (attempt > 0)
            ::usleep(kFinalRetryUs);
        QList<LedWrite> failed;
        for (const LedWrite &each : std::as_const(left)) {
            if (write(each) != 0 && led::brightnessExists(each.folder))
                failed.append(each);
        }
        left = failed;
    }
    for (const LedWrite &each : std::as_const(left))
        m_failures.failed(each.name + QStringLiteral(": still lit at the end"));
}

void LogindRoute::answered(const QDBusError &error)
{
    LedOutcome outcome;
    if (error.isValid()) {
        outcome.busError = error.name();
        outcome.busMessage = error.message();
        m_failures.failed(error.message());
    } else {
        m_failures.worked();
    }
    const bool changed = outcome.busError != m_outcome.busError;
    m_outcome = outcome;
    if (changed && m_onOutcome)
        m_onOutcome();
}

bool LogindRoute::send(const QList<LedWrite> &writes)
{
    for (const LedWrite &each : writes) {
        const QDBusMessage call =
            logind::setBrightnessCall(QStringLiteral("leds"), each.name, each.value);
        // Never waits: a logind that is slow or gone must not freeze the window or the
        // blinking.
        auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_timeoutMs), &m_context);
        ++m_pendingCalls;
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_context,
                         [this](QDBusPendingCallWatcher *finished) {
                             --m_pendingCalls;
                             answered(finished->error());
                             finished->deleteLater();
                         });
    }
    return true;
}

void LogindRoute::switchOff(const QList<LedWrite> &writes)
{
    // Waits for the answers, briefly: the program is about to end, and a message still in the
    // queue then might never leave. Sent all at once, then waited for.
    QList<QDBusPendingCall> calls;
    for (const LedWrite &each : writes)
        calls.append(m_bus.asyncCall(
            logind::setBrightnessCall(QStringLiteral("leds"), each.name, each.value), m_timeoutMs));
    for (QDBusPendingCall &call : calls) {
        call.waitForFinished();
        if (call.isError())
            m_failures.failed(call.error().message());
        else
            m_failures.worked();
    }
}

bool LogindRoute::isOn(const QDBusConnection &bus)
{
    if (!bus.isConnected())
        return false;
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    ask << logind::service();
    const QDBusMessage reply = bus.call(ask, QDBus::Block, kProbeTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
}

} // namespace lumiko
