/*
 * Due times count milliseconds from construction, where the clock starts; each arm() replaces the
 * wait before it.
 */
#include "QtTimer.h"

namespace lumiko {

QtTimer::QtTimer()
{
    m_clock.start();
    m_alarm.setSingleShot(true);
    m_alarm.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_alarm, &QTimer::timeout, &m_alarm, [this] { expired(); });
}

void QtTimer::arm(qint64 dueMs)
{
    // An overdue time is clamped to 0: due 50 at now 80 fires on the next event-loop pass.
    m_alarm.start(int(qMax<qint64>(0, dueMs - now())));
}

} // namespace lumiko
