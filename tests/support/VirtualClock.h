#pragma once

#include "Timer.h"

#include <QList>
#include <algorithm>
#include <memory>

namespace lumiko {

// A clock the test moves by hand, and timers that run on it. advance() delivers every
// expiry due in the span, in time order, with the clock set to each one's due time. The
// machine's sleep (sleep()) moves only the boot clock, as a suspend does: timers on it find
// their time come at the resume, the monotonic ones go on from where they were.
class VirtualClock {
public:
    class VirtualTimer final : public Timer {
    public:
        VirtualTimer(VirtualClock &clock, TimerClock on) : m_clock(clock), m_on(on) {}
        ~VirtualTimer() override { m_clock.m_timers.removeAll(this); }

        // The boot clock's milliseconds count from its epoch.
        std::optional<std::chrono::steady_clock::time_point> monotonicClockOrigin() const override
        {
            if (m_on != TimerClock::Monotonic)
                return std::nullopt;
            return std::chrono::steady_clock::time_point();
        }
        std::optional<BootClock::time_point> bootClockOrigin() const override
        {
            if (m_on != TimerClock::Boot)
                return std::nullopt;
            return BootClock::time_point();
        }

    protected:
        qint64 now() const override
        {
            return m_on == TimerClock::Boot ? m_clock.bootNow() : m_clock.m_nowMs;
        }
        void arm(qint64 dueMs) override
        {
            m_dueMs = dueMs;
            m_armed = true;
            m_order = ++m_clock.m_sequence;
        }
        void disarm() override { m_armed = false; }

    private:
        friend class VirtualClock;
        // The due time on the monotonic clock, on which advance() goes.
        qint64 monotonicDueMs() const
        {
            return m_on == TimerClock::Boot ? m_dueMs - m_clock.m_sleptMs : m_dueMs;
        }

        VirtualClock &m_clock;
        const TimerClock m_on;
        bool m_armed = false;
        qint64 m_dueMs = 0;
        quint64 m_order = 0;
    };

    std::unique_ptr<Timer> createTimer(TimerClock on = TimerClock::Monotonic)
    {
        auto timer = std::make_unique<VirtualTimer>(*this, on);
        m_timers.append(timer.get());
        return timer;
    }

    // The monotonic clock, in ms.
    qint64 now() const { return m_nowMs; }
    // The boot clock, in ms: the monotonic clock and the time slept.
    qint64 bootNow() const { return m_nowMs + m_sleptMs; }

    // Moves the clock without delivering anything, as when the program was stalled
    // (stopped, or held in a debugger); the next advance() delivers what is overdue.
    void stall(qint64 ms) { m_nowMs += ms; }
    // The machine asleep for `ms`: only the boot clock moves, and nothing is delivered; the
    // next advance() (the resume) delivers what is overdue on it.
    void sleep(qint64 ms) { m_sleptMs += ms; }

    void advance(qint64 ms)
    {
        const qint64 target = m_nowMs + ms;
        for (;;) {
            VirtualTimer *next = nullptr;
            for (VirtualTimer *t : std::as_const(m_timers)) {
                if (!t->m_armed || t->monotonicDueMs() > target)
                    continue;
                if (!next || t->monotonicDueMs() < next->monotonicDueMs() ||
                    (t->monotonicDueMs() == next->monotonicDueMs() && t->m_order < next->m_order))
                    next = t;
            }
            if (!next)
                break;
            m_nowMs = std::max(m_nowMs, next->monotonicDueMs());
            next->m_armed = false;
            next->expired();
        }
        m_nowMs = target;
    }

private:
    QList<VirtualTimer *> m_timers;
    qint64 m_nowMs = 0;
    qint64 m_sleptMs = 0;
    quint64 m_sequence = 0;
};

} // namespace lumiko
