/*
 * Counts milliseconds from construction on the chosen clock and reports expiry from Qt's event
 * loop. arm() takes a due time on that same scale and sets either the timerfd, as an absolute
 * clock time, or the QTimer, as a wait from now; both end in expired(). Whether m_fd is valid
 * decides the path for the object's whole life.
 */
#include "QtTimer.h"

#include <ctime>

#ifdef Q_OS_LINUX
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace lumiko {

QtTimer::QtTimer(TimerClock clock)
    : m_clock(clock), m_clockId(clock == TimerClock::Boot ? BootClock::id : CLOCK_MONOTONIC)
{
    m_startNs = nowNs();
#ifdef Q_OS_LINUX
    // Non-blocking, so a read that finds no expiration returns at once instead of stalling the
    // event loop.
    m_fd = timerfd_create(m_clockId, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd >= 0) {
        m_fdNotifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
        QObject::connect(
            m_fdNotifier.get(), &QSocketNotifier::activated, m_fdNotifier.get(), [this] {
                quint64 expirations = 0;
                // Nothing to read: the alarm was moved or cancelled meanwhile.
                if (::read(m_fd, &expirations, sizeof expirations) != sizeof expirations)
                    return;
                expired();
            });
        return;
    }
#endif
    m_alarm.setSingleShot(true);
    m_alarm.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_alarm, &QTimer::timeout, &m_alarm, [this] { expired(); });
}

QtTimer::~QtTimer()
{
    // The notifier goes before the descriptor is closed, so it never watches a closed one.
    m_fdNotifier.reset();
#ifdef Q_OS_LINUX
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}

qint64 QtTimer::nowNs() const
{
    timespec t{};
    clock_gettime(m_clockId, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

std::optional<std::chrono::steady_clock::time_point> QtTimer::monotonicClockOrigin() const
{
    // libstdc++'s steady clock is CLOCK_MONOTONIC.
    if (m_clock != TimerClock::Monotonic)
        return std::nullopt;
    return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(m_startNs));
}

std::optional<BootClock::time_point> QtTimer::bootClockOrigin() const
{
    if (m_clock != TimerClock::Boot)
        return std::nullopt;
    return BootClock::time_point(std::chrono::nanoseconds(m_startNs));
}

qint64 QtTimer::now() const
{
    // Whole milliseconds, rounded down: 1,999,999 ns after the start gives 1.
    return (nowNs() - m_startNs) / 1000000;
}

void QtTimer::arm(qint64 dueMs)
{
#ifdef Q_OS_LINUX
    if (m_fd >= 0) {
        // A due time already past still needs a non-zero setting: zero would disarm.
        const qint64 dueNs = qMax(m_startNs + dueMs * 1000000, qint64(1));
        // The interval stays zero, so the alarm fires once. With a start at 5 s, a dueMs of 1500
        // gives 6 s and 500,000,000 ns.
        itimerspec when{};
        when.it_value.tv_sec = time_t(dueNs / 1000000000);
        when.it_value.tv_nsec = long(dueNs % 1000000000);
        timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &when, nullptr);
        return;
    }
#endif
    // Due at 1500 with now() at 1200 waits 300 ms; a past due time waits 0.
    m_alarm.start(int(qMax<qint64>(0, dueMs - now())));
}

void QtTimer::disarm()
{
#ifdef Q_OS_LINUX
    if (m_fd >= 0) {
        const itimerspec never{};
        timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &never, nullptr);
        return;
    }
#endif
    m_alarm.stop();
}

} // namespace lumiko
