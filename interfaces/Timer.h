#pragma once

#include "BootClock.h"

#include <QtGlobal>
#include <functional>
#include <optional>

namespace lumiko {

// The clock a timer counts on.
enum class TimerClock {
    // Stands still while the machine sleeps: a blink or an effect goes on after a resume from
    // where it was, with no jump.
    Monotonic,
    // BootClock, which counts the sleep too: for a time that must pass as the user lives it
    // (the auto-off's), over at the resume when it ran out in the sleep.
    Boot,
};

// A periodic timer with the rules the sequencers rely on:
//  - a different interval on a running timer restarts its period from that moment;
//  - an equal interval, or start() on a running timer, changes nothing;
//  - stop() cancels pending ticks.
// Expiries are scheduled from the previous due time, not from when the tick ran, so
// a long run of ticks does not drift. A change made inside a tick counts from the
// tick's due time for the same reason. A tick held up well beyond that (the process stopped,
// the machine asleep) counts as due when it runs, so the periods after it are whole.
// Backends only supply a clock and a one-shot alarm.
class Timer {
public:
    using Handler = std::function<void()>;

    virtual ~Timer() = default;

    void setOnTimeout(Handler handler) { m_handler = std::move(handler); }

    void setInterval(int ms);
    int interval() const { return m_intervalMs; }
    void start();
    void stop();
    bool isActive() const { return m_active; }

    // Milliseconds on the timer's clock as the timer counts them: inside a tick, the tick's
    // due time (a tick a little late is on time, as its period is), else now. A deadline
    // reckoned from it lies on the same grid as the ticks.
    qint64 currentTime() const { return periodBase(); }
    // Where the milliseconds of a timer on the boot clock count from on it, for a time handed
    // to another process; a clock of its own (a test's) counts from the boot clock's epoch.
    // None for a timer on the monotonic clock: its times cannot be told on the boot clock,
    // which parts from it at every suspend.
    virtual std::optional<BootClock::time_point> bootClockOrigin() const = 0;
    // The same for a timer on the monotonic clock (std::chrono::steady_clock): where its
    // milliseconds count from, for a time taken outside the timer (the LED lit before the
    // window). None for a timer on the boot clock.
    virtual std::optional<std::chrono::steady_clock::time_point> monotonicClockOrigin() const = 0;

protected:
    // Milliseconds on the timer's clock; only the differences count.
    virtual qint64 now() const = 0;
    // Ask for expired() at (or as soon as possible after) the absolute time dueMs.
    virtual void arm(qint64 dueMs) = 0;
    virtual void disarm() = 0;

    // Called by the backend when the armed time has come.
    void expired();

private:
    qint64 periodBase() const { return m_inTick ? m_tickDueMs : now(); }

    Handler m_handler;
    int m_intervalMs = 1000;
    bool m_active = false;
    bool m_inTick = false;
    qint64 m_dueMs = 0;     // next expiry, while active
    qint64 m_tickDueMs = 0; // due time of the tick being delivered
};

} // namespace lumiko
