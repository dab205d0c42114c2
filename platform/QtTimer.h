#pragma once

#include "Timer.h"

#include <QElapsedTimer>
#include <QTimer>

namespace lumiko {

// Timer on Qt's event loop: a precise one-shot QTimer re-armed against absolute due
// times of a monotonic clock.
class QtTimer final : public Timer {
public:
    QtTimer();

protected:
    qint64 now() const override { return m_clock.elapsed(); }
    void arm(qint64 dueMs) override;
    void disarm() override { m_alarm.stop(); }

private:
    QElapsedTimer m_clock;
    QTimer m_alarm;
};

} // namespace lumiko
