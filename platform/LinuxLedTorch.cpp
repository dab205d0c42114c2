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

QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(64).trimmed();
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
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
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
    if (canOpenForWriting(m_brightnessPath)) {
        m_route = Route::File;
        return;
    }
    // The system bus is only worth connecting to when the file is out of reach.
    m_bus = m_options.bus ? *m_options.bus : QDBusConnection::systemBus();
    if (logindOnBus(*m_bus))
        m_route = Route::Logind;
    else
        qCInfo(lcLedTorch, "%s is not writable and logind is not on the bus: no torch",
               qPrintable(m_brightnessPath));
}

LinuxLedTorch::~LinuxLedTorch()
{
    if (!m_lit)
        return;
    if (m_route == Route::File)
        writeFile(0);
    else if (m_route == Route::Logind)
        // Waits for the answer, briefly: the program is about to end, and a message still in
        // the queue then might never leave.
        sendToLogind(0, true);
}

void LinuxLedTorch::setTorchMode(TorchMode mode)
{
    // Every command writes, even a value the LED seems to have: something else may have
    // changed it since.
    const quint32 value = mode == TorchMode::On ? m_maxBrightness : 0;
    bool sent = false;
    switch (m_route) {
    case Route::None:
        return;
    case Route::File:
        sent = writeFile(value);
        break;
    case Route::Logind:
        sent = sendToLogind(value, false);
        break;
    }
    if (sent)
        m_lit = mode == TorchMode::On;
}

bool LinuxLedTorch::writeFile(quint32 value)
{
    // No O_CREAT: a LED that went away must not come back as a plain file. O_NONBLOCK keeps
    // anything odd in the LED's place from stalling the program.
    const int fd = ::open(QFile::encodeName(m_brightnessPath).constData(),
                          O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        reportFailure(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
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
