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

namespace {
// Later than this, a tick was held up by more than the ordinary delays of a busy machine:
// the process was stopped or the machine asleep.
constexpr qint64 kStalledMs = 30;
} // namespace

void Timer::expired()
{
    if (!m_active)
        return;
    qint64 due = m_dueMs;
    // After a stall (suspend, SIGSTOP, a debugger), the period picks up from now: no burst
    // of stale ticks, and no period cut short because it counted from a time long past (an
    // SOS would lose part of a symbol).
    const qint64 t = now();
    if (t - due > kStalledMs)
        due = t;
    m_dueMs = due + m_intervalMs;
    arm(m_dueMs);

    m_inTick = true;
    m_tickDueMs = due;
    if (m_handler)
        m_handler();
    m_inTick = false;
}

} // namespace lumiko
