#pragma once

#include "Timer.h"

#include <QList>
#include <algorithm>
#include <memory>

namespace lumiko {

// A clock the test moves by hand, and timers that run on it. advance() delivers every
// expiry due in the span, in time order, with the clock set to each one's due time.
class VirtualClock {
public:
    class VirtualTimer final : public Timer {
    public:
        explicit VirtualTimer(VirtualClock &clock) : m_clock(clock) {}
        ~VirtualTimer() override { m_clock.m_timers.removeAll(this); }

    protected:
        qint64 now() const override { return m_clock.m_nowMs; }
        void arm(qint64 dueMs) override
        {
            m_dueMs = dueMs;
            m_armed = true;
            m_order = ++m_clock.m_sequence;
        }
        void disarm() override { m_armed = false; }

    private:
        friend class VirtualClock;
        VirtualClock &m_clock;
        bool m_armed = false;
        qint64 m_dueMs = 0;
        quint64 m_order = 0;
    };

    std::unique_ptr<Timer> createTimer()
    {
        auto timer = std::make_unique<VirtualTimer>(*this);
        m_timers.append(timer.get());
        return timer;
    }

    qint64 now() const { return m_nowMs; }

    // Moves the clock without delivering anything, as when the program was stalled
    // (suspended, or held in a debugger); the next advance() delivers what is overdue.
    void stall(qint64 ms) { m_nowMs += ms; }

    void advance(qint64 ms)
    {
        const qint64 target = m_nowMs + ms;
        for (;;) {
            VirtualTimer *next = nullptr;
            for (VirtualTimer *t : std::as_const(m_timers)) {
                if (!t->m_armed || t->m_dueMs > target)
                    continue;
                if (!next || t->m_dueMs < next->m_dueMs ||
                    (t->m_dueMs == next->m_dueMs && t->m_order < next->m_order))
                    next = t;
            }
            if (!next)
                break;
            m_nowMs = std::max(m_nowMs, next->m_dueMs);
            next->m_armed = false;
            next->expired();
        }
        m_nowMs = target;
    }

private:
    QList<VirtualTimer *> m_timers;
    qint64 m_nowMs = 0;
    quint64 m_sequence = 0;
};

} // namespace lumiko
