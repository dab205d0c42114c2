#include "Timer.h"

namespace lumiko {

void Timer::setInterval(int ms)
{
    if (ms == m_intervalMs)
        return;
    m_intervalMs = ms;
    if (m_active) {
        m_dueMs = periodBase() + m_intervalMs;
        arm(m_dueMs);
    }
}

void Timer::start()
{
    if (m_active)
        return;
    m_active = true;
    m_dueMs = periodBase() + m_intervalMs;
    arm(m_dueMs);
}

void Timer::stop()
{
    if (!m_active)
        return;
    m_active = false;
    disarm();
}

void Timer::expired()
{
    if (!m_active)
        return;
    const qint64 due = m_dueMs;
    m_dueMs = due + m_intervalMs;
    // After a stall of more than a whole period (suspend, debugger), pick up from now
    // instead of firing a burst of stale ticks.
    const qint64 t = now();
    if (m_dueMs + m_intervalMs <= t)
        m_dueMs = t + m_intervalMs;
    arm(m_dueMs);

    m_inTick = true;
    m_tickDueMs = due;
    if (m_handler)
        m_handler();
    m_inTick = false;
}

} // namespace lumiko
