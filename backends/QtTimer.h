#pragma once

#include "Timer.h"

#include <QSocketNotifier>
#include <QTimer>
#include <memory>

namespace lumiko {

// Timer on Qt's event loop, re-armed against absolute due times of the monotonic clock.
// On Linux the alarm is a timerfd: it wakes the loop at the due time itself, where a QTimer
// counts whole milliseconds and the event loop's poll rounds its wait up to the next one, so
// each expiry would come up to 2 ms late, which a blink's edges show. Elsewhere (or where no
// timerfd can be had) a precise one-shot QTimer stands in.
class QtTimer final : public Timer {
public:
    QtTimer();
    ~QtTimer() override;

    std::chrono::steady_clock::time_point clockOrigin() const override;

protected:
    qint64 now() const override;
    void arm(qint64 dueMs) override;
    void disarm() override;

private:
    qint64 nowNs() const;

    qint64 m_startNs = 0; // the monotonic clock's reading at construction
    int m_fd = -1;        // the timerfd, or -1
    std::unique_ptr<QSocketNotifier> m_fdNotifier;
    QTimer m_alarm; // the stand-in
};

} // namespace lumiko
