#include "LinuxLedTorch.h"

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
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumiko {

namespace {

Q_LOGGING_CATEGORY(lcLedTorch, "lumiko.torch.led")

const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/auto");
const QString kSessionInterface = QStringLiteral("org.freedesktop.login1.Session");

// Asking the bus daemon whether logind runs is answered at once; the bound only keeps a
// wedged bus from holding up the start.
constexpr int kProbeTimeoutMs = 1000;
// At the end, a LED still lit gets a few more tries, a moment apart.
constexpr int kFinalAttempts = 3;
constexpr useconds_t kFinalRetryUs = 20000;

// Opens without waiting (a FIFO in a file's place would block an ordinary open) and only
// a regular file: the LED class's attributes are, anything else is not the LED.
int openRegular(const QString &path, int flags)
{
    const int fd =
        ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

QByteArray readSmallFile(const QString &path)
{
    const int fd = openRegular(path, O_RDONLY);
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

quint32 readMaxBrightness(const QString &ledPath)
{
    bool ok = false;
    const quint32 value = readSmallFile(ledPath + QStringLiteral("/max_brightness")).toUInt(&ok);
    return ok ? value : 0;
}

// Opening, not the mode bits, tells: root may write a 0444 file, a udev rule or ACL may
// let a user write a root-owned one, and sysfs may be mounted read-only.
bool canOpenForWriting(const QString &path)
{
    const int fd = openRegular(path, O_WRONLY);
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
    ask << kLogindService;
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
        if (readSmallFile(path + QStringLiteral("/color")) == "white" ||
            name.startsWith(QLatin1String("white:")))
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
    const QString path = QDir(m_options.ledDir).filePath(m_name);
    m_maxBrightness = readMaxBrightness(path);
    m_brightnessPath = path + QStringLiteral("/brightness");
    if (!takeLock()) {
        qCInfo(lcLedTorch, "%s is driven by another program: no torch", qPrintable(m_name));
        return;
    }
    if (canOpenForWriting(m_brightnessPath)) {
        m_route = Route::File;
        // Lit with no program holding it: left by one that was killed. It is this one's now,
        // to show and to switch off at the end.
        m_lit = isLit();
        return;
    }
    // The system bus is only worth connecting to when the file is out of reach.
    m_bus = m_options.bus ? *m_options.bus : QDBusConnection::systemBus();
    if (logindOnBus(*m_bus)) {
        m_route = Route::Logind;
        m_lit = isLit();
        return;
    }
    qCInfo(lcLedTorch, "%s is not writable and logind is not on the bus: no torch",
           qPrintable(m_brightnessPath));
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

void LinuxLedTorch::switchOffAtEnd()
{
    if (m_lit) {
        if (m_route == Route::File) {
            // A write refused a moment ago may go through now; a LED that is gone is dark.
            for (int attempt = 0; attempt < kFinalAttempts && !writeFile(0); ++attempt) {
                if (!QFileInfo::exists(m_brightnessPath))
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
}

bool LinuxLedTorch::takeLock()
{
    const int fd = ::open(QFile::encodeName(m_brightnessPath).constData(),
                          O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    // A file this process cannot read cannot be locked either; the LED is then driven
    // unguarded, as before the lock existed.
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
    return true;
}

bool LinuxLedTorch::isLit() const
{
    if (m_route == Route::None)
        return false;
    bool ok = false;
    const quint32 value = readSmallFile(m_brightnessPath).toUInt(&ok);
    if (ok)
        return value > 0;
    // Gone: a LED whose driver went away is dark. Unreadable: the last command that went out.
    return QFileInfo::exists(m_brightnessPath) && m_lit;
}

bool LinuxLedTorch::setTorchMode(TorchMode mode)
{
    // Every command writes, even a value the LED seems to have: something else may have
    // changed it since.
    const quint32 value = mode == TorchMode::On ? m_maxBrightness : 0;
    bool sent = false;
    switch (m_route) {
    case Route::None:
        return false;
    case Route::File:
        sent = writeFile(value);
        break;
    case Route::Logind:
        sent = sendToLogind(value, false);
        break;
    }
    // A failed command leaves m_lit as it was: a LED that may still be lit is switched off
    // at the end.
    if (sent)
        m_lit = mode == TorchMode::On;
    return sent;
}

bool LinuxLedTorch::writeFile(quint32 value)
{
    // No O_CREAT: a LED that went away must not come back as a plain file. Not blocking, and
    // a regular file only: anything odd in the LED's place must not stall the program.
    const int fd = openRegular(m_brightnessPath, O_WRONLY);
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
    // Truncated only once the lock is ours; sysfs ignores it, a plain file needs it.
    [[maybe_unused]] const int truncated = ::ftruncate(fd, 0);
    const QByteArray text = QByteArray::number(value) + '\n';
    ssize_t written;
    do
        written = ::write(fd, text.constData(), size_t(text.size()));
    while (written < 0 && errno == EINTR);
    const int writeError = written < 0 ? errno : 0;
    const bool closed = ::close(fd) == 0;
    if (written != text.size() || !closed) {
        reportFailure(writeError ? QString::fromLocal8Bit(std::strerror(writeError))
                                 : QStringLiteral("short write"));
        return false;
    }
    m_failing = false;
    return true;
}

bool LinuxLedTorch::sendToLogind(quint32 value, bool waitForReply)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        kLogindService, kSessionPath, kSessionInterface, QStringLiteral("SetBrightness"));
    call << QStringLiteral("leds") << m_name << value;
    if (waitForReply) {
        const QDBusMessage reply = m_bus->call(call, QDBus::Block, m_options.busTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage) {
            reportFailure(reply.errorMessage());
            return false;
        }
        m_failing = false;
        return true;
    }
    // Never waits: a logind that is slow or gone must not freeze the window or the blinking.
    auto *watcher =
        new QDBusPendingCallWatcher(m_bus->asyncCall(call, m_options.busTimeoutMs), &m_context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_context,
                     [this](QDBusPendingCallWatcher *finished) {
                         if (finished->isError())
                             reportFailure(finished->error().message());
                         else
                             m_failing = false;
                         finished->deleteLater();
                     });
    return true;
}

void LinuxLedTorch::reportFailure(const QString &what)
{
    if (m_failing)
        return;
    m_failing = true;
    qCWarning(lcLedTorch, "Setting the brightness of %s failed: %s", qPrintable(m_name),
              qPrintable(what));
}

} // namespace lumiko
