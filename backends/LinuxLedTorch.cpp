#include "LinuxLedTorch.h"

#include "LogindSession.h"

#include "DeviceAttribute.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumiko {

namespace {

Q_LOGGING_CATEGORY(lcLedTorch, "lumiko.torch.led")

// Asking the bus daemon whether logind runs is answered at once; the bound only keeps a
// wedged bus from holding up the start.
constexpr int kProbeTimeoutMs = 1000;
// At the end, a LED still lit gets a few more tries, a moment apart.
constexpr int kFinalAttempts = 3;
constexpr useconds_t kFinalRetryUs = 20000;

// Opens an attribute of the LED in the folder at `ledPath` by the rules of DeviceAttribute.h: never
// a link in its place, only a regular file of the folder's own. -1 with errno set otherwise.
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

// The number an attribute holds; -1 where it holds none.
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

// Opening, not the mode bits, tells: root may write a 0444 file, a udev rule or ACL may
// let a user write a root-owned one, and sysfs may be mounted read-only.
bool canOpenForWriting(const QString &ledPath)
{
    const int fd = openAttribute(ledPath, "brightness", O_WRONLY);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool sameFile(int fd, const struct stat &other)
{
    struct stat st = {};
    return fd >= 0 && ::fstat(fd, &st) == 0 && st.st_dev == other.st_dev &&
           st.st_ino == other.st_ino;
}

bool logindOnBus(const QDBusConnection &bus)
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

} // namespace

QString LinuxLedTorch::findLed(const QString &ledDir)
{
    const QDir dir(ledDir);
    // The LED class lists its devices as symbolic links to directories.
    QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(names.begin(), names.end());
    QString first;
    for (const QString &name : std::as_const(names)) {
        if (!name.endsWith(QLatin1String(":torch")) && !name.endsWith(QLatin1String(":flash")))
            continue;
        const QString path = dir.filePath(name);
        if (readMaxBrightness(path) == 0 ||
            !QFileInfo::exists(path + QStringLiteral("/brightness")))
            continue;
        // A phone may carry a coloured indicator named like a flash; the white one lights.
        // Drivers without a color file name the colour first ("white:flash").
        if (readSmallFile(path, "color") == "white" || name.startsWith(QLatin1String("white:")))
            return name;
        if (first.isEmpty())
            first = name;
    }
    return first;
}

LinuxLedTorch::LinuxLedTorch(LinuxLedTorchOptions options) : m_options(std::move(options))
{
    m_name = findLed(m_options.ledDir);
    if (m_name.isEmpty())
        return;
    m_ledPath = QDir(m_options.ledDir).filePath(m_name);
    m_maxBrightness = readMaxBrightness(m_ledPath);
    if (!takeLock()) {
        qCInfo(lcLedTorch, "%s is driven by another program: no torch", qPrintable(m_name));
        return;
    }
    if (canOpenForWriting(m_ledPath)) {
        m_route = Route::File;
        setUpGuard();
        // Lit with no program holding it: left by one that was killed. It is this one's now,
        // to show and to switch off at the end.
        m_lit = isLit();
        if (m_lit)
            m_guard.arm();
        return;
    }
    // The system bus is only worth connecting to when the file is out of reach.
    m_bus = m_options.bus ? *m_options.bus : QDBusConnection::systemBus();
    if (logindOnBus(*m_bus)) {
        m_route = Route::Logind;
        setUpGuard();
        m_lit = isLit();
        if (m_lit)
            m_guard.arm();
        return;
    }
    qCInfo(lcLedTorch, "%s/brightness is not writable and logind is not on the bus: no torch",
           qPrintable(m_ledPath));
    // Not driving it, so not barring another program from it.
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = -1;
}

LinuxLedTorch::~LinuxLedTorch()
{
    switchOffAtEnd();
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

void LinuxLedTorch::setUpGuard()
{
    // Started only when the LED first lights: a program that never lights it has no guard.
    const QStringList arguments =
        m_route == Route::File
            ? QStringList{QStringLiteral("led-file"), m_ledPath}
            : QStringList{QStringLiteral("led-logind"), m_name,
                          m_options.busAddress.isEmpty() ? QStringLiteral("system")
                                                         : m_options.busAddress};
    m_guard.setProgram(m_options.guardProgram.value_or(LightGuard::installedProgram()), arguments,
                       m_lockFd);
    m_guard.setUserManager(m_options.userManagerBus);
}

void LinuxLedTorch::switchOffAtEnd()
{
    if (m_lit) {
        if (m_route == Route::File) {
            // A write refused a moment ago may go through now; a LED that is gone is dark.
            for (int attempt = 0; attempt < kFinalAttempts && !writeFile(0); ++attempt) {
                if (!QFileInfo::exists(m_ledPath + QStringLiteral("/brightness")))
                    break;
                ::usleep(kFinalRetryUs);
            }
        } else if (m_route == Route::Logind) {
            // Waits for the answer, briefly: the program is about to end, and a message still
            // in the queue then might never leave.
            sendToLogind(0, true);
        }
        m_lit = false;
    }
    // Whatever came of it: the guard could do no better than this.
    m_guard.disarm();
}

bool LinuxLedTorch::takeLock()
{
    const int fd = openAttribute(m_ledPath, "brightness", O_RDONLY);
    // A file this process cannot read cannot be locked either; the LED is then driven
    // without a lock.
    if (fd < 0)
        return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno != EWOULDBLOCK;
        ::close(fd);
        return taken;
    }
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = fd;
    // The next guard holds the new lock (the running one holds the old file's, now gone).
    if (m_route != Route::None)
        setUpGuard();
    return true;
}

bool LinuxLedTorch::isLit() const
{
    if (m_route == Route::None)
        return false;
    // logind sets the LED when its answer comes; until then the command stands for it.
    if (m_route == Route::Logind && m_pendingCalls > 0)
        return m_lit;
    const qint64 value = readNumber(m_ledPath, "brightness");
    if (value >= 0)
        return value > 0;
    // Gone: a LED whose driver went away is dark. Unreadable: the last command that went out.
    return QFileInfo::exists(m_ledPath + QStringLiteral("/brightness")) && m_lit;
}

bool LinuxLedTorch::setTorchMode(TorchMode mode)
{
    if (m_route == Route::None)
        return false;
    quint32 value = 0;
    if (mode == TorchMode::On) {
        // Read at each switch-on: a driver may lower the maximum while the torch is on (a hot
        // LED, a low battery), and a value above it is refused or clipped.
        const quint32 maximum = readMaxBrightness(m_ledPath);
        if (maximum == 0) {
            reportFailure(QStringLiteral("no max_brightness"));
            return false;
        }
        m_maxBrightness = maximum;
        value = ledBrightnessFor(m_level, maximum);
        // The guard is told before the LED lights: this program may be killed the moment
        // after. One found gone on telling it is replaced at once.
        m_guard.arm();
    }
    // Every command writes, even a value the LED seems to have: something else may have
    // changed it since.
    bool sent = false;
    if (m_route == Route::File)
        sent = writeFile(value);
    else
        sent = sendToLogind(value, false);
    // A failed command leaves m_lit as it was: a LED that may still be lit is switched off
    // at the end, by this program or its guard.
    if (sent)
        m_lit = mode == TorchMode::On;
    if (!m_lit)
        m_guard.disarm();
    return sent;
}

void LinuxLedTorch::followLevels()
{
    if (m_route == Route::None)
        return;
    if (const quint32 maximum = readMaxBrightness(m_ledPath); maximum > 0)
        m_maxBrightness = maximum;
}

bool LinuxLedTorch::setLevel(int percent)
{
    if (m_route == Route::None)
        return false;
    m_level = clampTorchLevel(percent);
    // A dark LED takes the level at its next switch-on; a lit one is switched on again at it.
    return !m_lit || setTorchMode(TorchMode::On);
}

bool LinuxLedTorch::writeFile(quint32 value)
{
    // No O_CREAT: a LED that went away must not come back as a plain file. Not blocking, and
    // a regular file only, of the LED's own folder and never through a link: anything odd in
    // the LED's place must neither stall the program nor lead its writes elsewhere.
    const int fd = openAttribute(m_ledPath, "brightness", O_WRONLY);
    if (fd < 0) {
        reportFailure(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // A LED that came back (a driver reloaded) is a new file: the lock must cover it too.
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || (!sameFile(m_lockFd, st) && !takeLock())) {
        ::close(fd);
        reportFailure(QStringLiteral("driven by another program"));
        return false;
    }
    // Never truncated: sysfs takes each write whole, and a file that is not the LED's
    // attribute must not lose its content.
    const int writeError = attribute::writeNumber(fd, value);
    const bool closed = ::close(fd) == 0;
    if (writeError != 0 || !closed) {
        reportFailure(writeError ? QString::fromLocal8Bit(std::strerror(writeError))
                                 : QStringLiteral("close failed"));
        return false;
    }
    m_failures.end();
    return true;
}

bool LinuxLedTorch::sendToLogind(quint32 value, bool waitForReply)
{
    const QDBusMessage call = logind::setBrightnessCall(QStringLiteral("leds"), m_name, value);
    if (waitForReply) {
        const QDBusMessage reply = m_bus->call(call, QDBus::Block, m_options.busTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage) {
            reportFailure(reply.errorMessage());
            return false;
        }
        m_failures.end();
        return true;
    }
    // Never waits: a logind that is slow or gone must not freeze the window or the blinking.
    auto *watcher =
        new QDBusPendingCallWatcher(m_bus->asyncCall(call, m_options.busTimeoutMs), &m_context);
    ++m_pendingCalls;
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_context,
                     [this](QDBusPendingCallWatcher *finished) {
                         --m_pendingCalls;
                         if (finished->isError())
                             reportFailure(finished->error().message());
                         else
                             m_failures.end();
                         finished->deleteLater();
                     });
    return true;
}

void LinuxLedTorch::reportFailure(const QString &what)
{
    if (!m_failures.begins())
        return;
    qCWarning(lcLedTorch, "Setting the brightness of %s failed: %s", qPrintable(m_name),
              qPrintable(what));
}

} // namespace lumiko
