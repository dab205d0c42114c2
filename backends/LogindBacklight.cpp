#include "LogindBacklight.h"

#include "DeviceAttribute.h"
#include "LogindSession.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QThread>

#include <array>
#include <limits>
#include <unistd.h>

namespace lumiko {

namespace {

Q_LOGGING_CATEGORY(lcBacklight, "lumiko.backlight")

// A number the backlight's folder holds, by the rules the LED's files are read with.
std::optional<quint32> readLevelAt(const QString &dir, const char *attribute)
{
    const int dirFd = attribute::openFolder(QFile::encodeName(dir).constData());
    if (dirFd < 0)
        return std::nullopt;
    const long value = attribute::readNumber(dirFd, attribute);
    ::close(dirFd);
    if (value < 0 || value > long(std::numeric_limits<quint32>::max()))
        return std::nullopt;
    return quint32(value);
}

QByteArray readTypeAt(const QString &dir)
{
    const int dirFd = attribute::openFolder(QFile::encodeName(dir).constData());
    if (dirFd < 0)
        return {};
    std::array<char, 16> type{};
    const int length = attribute::readWord(dirFd, "type", type.data(), type.size());
    ::close(dirFd);
    return length < 0 ? QByteArray() : QByteArray(type.data(), length);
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
        const std::optional<quint32> max = readLevelAt(dir, "max_brightness");
        if (!max || *max == 0)
            continue;
        const int r = rank(readTypeAt(dir));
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

GuardOrder LogindBacklight::guardOrder() const
{
    if (m_name.isEmpty())
        return {};
    return GuardOrder::backlight(QDir(m_options.backlightDir).filePath(m_name),
                                 m_options.busAddress);
}

std::optional<quint32> LogindBacklight::readLevel(const char *attribute) const
{
    return readLevelAt(QDir(m_options.backlightDir).filePath(m_name), attribute);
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
    if (m_wanted && !m_held && !m_refused && m_givingBack == 0)
        raise();
    else if (!m_wanted && m_held)
        giveBack(false);
}

QDBusMessage LogindBacklight::setBrightnessCall(quint32 value) const
{
    return logind::setBrightnessCall(QStringLiteral("backlight"), m_name, value,
                                     m_options.sessionPath);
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
    // No bus, no raise: nothing goes out, so there is nothing for a guard to give back.
    if (!m_bus->isConnected()) {
        m_unavailable = true;
        const QDBusError why = m_bus->lastError();
        reportFailure(why.isValid() ? why.message() : QStringLiteral("no system bus"));
        return;
    }
    // Said before the level can change: this process may be killed the moment after.
    held(*level, *max);
    m_held = Raise{*level, *max};
    const quint64 raise = ++m_raises;
    // No time limit: a backlight behind a slow bus (DDC/CI over I2C) answers late, and a
    // late answer is no refusal.
    auto *watcher = new QDBusPendingCallWatcher(
        m_bus->asyncCall(setBrightnessCall(*max), std::numeric_limits<int>::max()), &m_context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_context,
                     [this, raise](QDBusPendingCallWatcher *w) {
                         w->deleteLater();
                         raiseAnswered(*w, raise);
                     });
}

void LogindBacklight::raiseAnswered(const QDBusPendingCall &call, quint64 raise)
{
    if (!call.isError())
        return;
    if (serviceGone(call.error()))
        m_unavailable = true;
    reportFailure(call.error().message());
    // Refused: nothing changed, nothing to give back. One given back already was harmless.
    if (raise != m_raises || !m_held)
        return;
    m_held.reset();
    m_refused = true;
    if (m_givingBack == 0)
        released();
}

void LogindBacklight::giveBack(bool atEnd)
{
    const Raise held = *m_held;
    m_held.reset();
    // Set since by the user or the desktop: their level now, not this program's to undo.
    const std::optional<quint32> level = readLevel("brightness");
    if (level != held.set && level != held.before) {
        if (m_givingBack == 0)
            released();
        return;
    }
    // With no time limit of its own: at exit() Qt can no longer start the timer one needs,
    // and such a call would fail at once. The end's wait is bounded below instead.
    const QDBusPendingCall call =
        m_bus->asyncCall(setBrightnessCall(held.before), std::numeric_limits<int>::max());
    ++m_givingBack;
    m_lastGiveBack = call;
    if (atEnd)
        return;
    auto *watcher = new QDBusPendingCallWatcher(call, &m_context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_context,
                     [this](QDBusPendingCallWatcher *w) {
                         w->deleteLater();
                         giveBackAnswered(*w);
                         reconcile();
                     });
}

void LogindBacklight::giveBackAnswered(const QDBusPendingCall &call)
{
    --m_givingBack;
    if (call.isError())
        reportFailure(call.error().message());
    // Answered: the guard has nothing left to do, unless a raise came since.
    if (m_givingBack == 0 && !m_held)
        released();
}

void LogindBacklight::giveBackAtEnd()
{
    m_wanted = false;
    if (m_held)
        giveBack(true);
    if (!m_lastGiveBack)
        return;
    // Sent in order after any raise still on its way, so logind carries it out last. Waited
    // for, briefly, so that it has left this process; unanswered, the guard (still armed)
    // sends it again once this process is gone.
    const QDBusPendingCall last = *m_lastGiveBack;
    waitForAnswer(last, m_options.busTimeoutMs);
    if (!last.isFinished())
        return;
    // Answered, even with a refusal: the guard, sending it again, would be told the same.
    if (last.isError())
        reportFailure(last.error().message());
    released();
    m_lastGiveBack.reset();
}

void LogindBacklight::reportFailure(const QString &what)
{
    if (!m_failures.begins())
        return;
    qCInfo(lcBacklight, "The backlight %s stays as it is: %s", qPrintable(m_name),
           qPrintable(what));
}

} // namespace lumiko
