#pragma once

#include "Timer.h"

#include <QSocketNotifier>
#include <QTimer>
#include <ctime>
#include <memory>

namespace lumiko {

// Timer on Qt's event loop, re-armed against absolute due times of its clock (CLOCK_MONOTONIC,
// or CLOCK_BOOTTIME for TimerClock::Boot).
// On Linux the alarm is a timerfd on that clock: it wakes the loop at the due time itself,
// where a QTimer counts whole milliseconds and the event loop's poll rounds its wait up to the
// next one, so each expiry would come up to 2 ms late, which a blink's edges show. On the boot
// clock it also comes at the resume for a due time that passed in the sleep, where a QTimer's
// wait stands still while asleep. Elsewhere (or where no timerfd can be had) a precise one-shot
// QTimer stands in.
class QtTimer final : public Timer {
public:
    explicit QtTimer(TimerClock clock = TimerClock::Monotonic);
    ~QtTimer() override;

    std::optional<BootClock::time_point> bootClockOrigin() const override;

    std::optional<std::chrono::steady_clock::time_point> monotonicClockOrigin() const override;

protected:
    qint64 now() const override;
    void arm(qint64 dueMs) override;
    void disarm() override;

private:
    qint64 nowNs() const;

    TimerClock m_clock;
    clockid_t m_clockId;
    qint64 m_startNs = 0; // the clock's reading at construction
    int m_fd = -1;        // the timerfd, or -1
    std::unique_ptr<QSocketNotifier> m_fdNotifier;
    QTimer m_alarm; // the stand-in
};

} // namespace lumiko
