#include "LogindBacklight.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QThread>

#include <array>
#include <limits>

namespace lumiko {

namespace {

Q_LOGGING_CATEGORY(lcBacklight, "lumiko.backlight")

const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kSessionInterface = QStringLiteral("org.freedesktop.login1.Session");

// A small attribute of a device, read only where it is a regular file: anything else in its
// place (a FIFO would block) is not the backlight's.
QByteArray readAttribute(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(64).trimmed();
}

// Firmware interfaces know the panel best, raw registers least: desktops pick in that order.
int rank(const QByteArray &type)
{
    static const std::array<QByteArray, 3> order{"firmware", "platform", "raw"};
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (type == order[i])
            return int(i);
    }
    return -1;
}

bool serviceGone(const QDBusError &error)
{
    return error.type() == QDBusError::ServiceUnknown || error.type() == QDBusError::NoServer ||
           error.type() == QDBusError::Disconnected;
}

// Waits up to timeoutMs for an answer without entering the event loop.
void waitForAnswer(const QDBusPendingCall &call, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!call.isFinished() && waited.elapsed() < timeoutMs)
        QThread::msleep(2);
}

} // namespace

QString LogindBacklight::findDevice(const QString &backlightDir)
{
    QString best;
    int bestRank = -1;
    const QStringList names =
        QDir(backlightDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        const QString dir = QDir(backlightDir).filePath(name);
        bool ok = false;
        const uint max = readAttribute(dir + QStringLiteral("/max_brightness")).toUInt(&ok);
        if (!ok || max == 0)
            continue;
        const int r = rank(readAttribute(dir + QStringLiteral("/type")));
        if (r < 0)
            continue;
        if (best.isEmpty() || r < bestRank) {
            best = name;
            bestRank = r;
        }
    }
    return best;
}

LogindBacklight::LogindBacklight(LogindBacklightOptions options)
    : m_options(std::move(options)), m_name(findDevice(m_options.backlightDir))
{
}

LogindBacklight::~LogindBacklight()
{
    giveBackAtEnd();
}

std::optional<quint32> LogindBacklight::readLevel(const char *attribute) const
{
    bool ok = false;
    const quint32 value = readAttribute(QDir(m_options.backlightDir).filePath(m_name) +
                                        QLatin1Char('/') + QLatin1String(attribute))
                              .toUInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

void LogindBacklight::setRaised(bool raised)
{
    if (raised != m_wanted)
        m_refused = false; // a new wish: worth asking again
    m_wanted = raised;
    reconcile();
}

void LogindBacklight::reconcile()
{
    if (m_pending)
        return;
    if (m_wanted && !m_before && !m_refused)
        raise();
    else if (!m_wanted && m_before)
        giveBack(false);
}

QDBusMessage LogindBacklight::setBrightnessCall(quint32 value) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        kLogindService, m_options.sessionPath, kSessionInterface, QStringLiteral("SetBrightness"));
    call << QStringLiteral("backlight") << m_name << value;
    return call;
}

void LogindBacklight::raise()
{
    if (m_name.isEmpty() || m_unavailable)
        return;
    const std::optional<quint32> level = readLevel("brightness");
    const std::optional<quint32> max = readLevel("max_brightness");
    // Already at full: nothing to raise, nothing to give back.
    if (!level || !max || *level >= *max)
        return;
    if (!m_bus)
        m_bus = m_options.bus ? *m_options.bus : QDBusConnection::systemBus();
    m_pending = m_bus->asyncCall(setBrightnessCall(*max), m_options.busTimeoutMs);
    m_pendingBefore = *level;
    m_pendingRaised = *max;
    auto *watcher = new QDBusPendingCallWatcher(*m_pending, &m_context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_context,
                     [this](QDBusPendingCallWatcher *w) {
                         w->deleteLater();
                         if (!m_pending)
                             return; // taken at the end already
                         const QDBusPendingCall call = *m_pending;
                         m_pending.reset();
                         raiseAnswered(call, m_pendingBefore, m_pendingRaised);
                         reconcile();
                     });
}

void LogindBacklight::raiseAnswered(const QDBusPendingCall &call, quint32 before, quint32 raised)
{
    if (call.isError()) {
        m_refused = true;
        if (serviceGone(call.error()))
            m_unavailable = true;
        reportFailure(call.error().message());
        return;
    }
    m_before = before;
    m_raised = raised;
}

void LogindBacklight::giveBack(bool wait)
{
    const quint32 before = *m_before;
    m_before.reset();
    // Set since by the user or the desktop: their level now, not this program's to undo.
    if (readLevel("brightness") != m_raised)
        return;
    const QDBusMessage call = setBrightnessCall(before);
    if (wait) {
        // With no D-Bus timeout of its own: at exit() Qt can no longer start the timer one
        // needs, and such a call would fail at once. The wait is bounded here instead.
        const QDBusPendingCall answer = m_bus->asyncCall(call, std::numeric_limits<int>::max());
        waitForAnswer(answer, m_options.busTimeoutMs);
        if (!answer.isFinished() || answer.isError())
            reportFailure(answer.isFinished() ? answer.error().message()
                                              : QStringLiteral("no answer"));
        return;
    }
    auto *watcher =
        new QDBusPendingCallWatcher(m_bus->asyncCall(call, m_options.busTimeoutMs), &m_context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_context,
                     [this](QDBusPendingCallWatcher *w) {
                         w->deleteLater();
                         if (w->isError())
                             reportFailure(w->error().message());
                     });
}

void LogindBacklight::giveBackAtEnd()
{
    m_wanted = false;
    if (m_pending) {
        // A raise still on its way would land after the give-back: wait for it first.
        const QDBusPendingCall call = *m_pending;
        m_pending.reset();
        waitForAnswer(call, m_options.busTimeoutMs);
        if (call.isFinished()) {
            raiseAnswered(call, m_pendingBefore, m_pendingRaised);
        } else if (readLevel("brightness") == m_pendingRaised) {
            // Unanswered, yet the level is the one asked for: give it back all the same.
            m_before = m_pendingBefore;
            m_raised = m_pendingRaised;
        }
    }
    if (m_before)
        giveBack(true);
}

void LogindBacklight::reportFailure(const QString &what)
{
    if (m_reported)
        return;
    m_reported = true;
    qCInfo(lcBacklight, "The backlight %s stays as it is: %s", qPrintable(m_name),
           qPrintable(what));
}

} // namespace lumiko
