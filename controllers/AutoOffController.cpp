#include "AutoOffController.h"

#include "ChoiceStore.h"
#include "Timer.h"

#include <QCoreApplication>
#include <algorithm>

namespace lumiko {

namespace {
constexpr qint64 kMinuteMs = 60 * 1000;
constexpr int kSecondsInMinute = 60;
// In the last minute the spoken time goes by tens of seconds.
constexpr int kSpokenLastMinuteStep = 10;

// How long one of the time's minutes lasts.
qint64 minuteMs()
{
#ifdef LUMIKO_TEST_HOOKS
    // A test build only: LUMIKO_TEST_MINUTE_MS makes a minute that many ms, so that a test
    // sees a time run out without waiting for it.
    bool ok = false;
    const int testMinuteMs = qEnvironmentVariableIntValue("LUMIKO_TEST_MINUTE_MS", &ok);
    if (ok && testMinuteMs >= kSecondsInMinute)
        return testMinuteMs;
#endif
    return kMinuteMs;
}

qint64 ceilDiv(qint64 a, qint64 b)
{
    return (a + b - 1) / b;
}
} // namespace

AutoOffController::AutoOffController(std::unique_ptr<Timer> timer, QObject *parent)
    : QObject(parent), m_timer(std::move(timer)), m_minuteMs(minuteMs())
{
    Q_ASSERT_X(m_timer->bootClockOrigin(), "AutoOffController",
               "the time must count while the machine sleeps");
    m_timer->setInterval(int(m_minuteMs / kSecondsInMinute));
    m_timer->setOnTimeout([this] { tick(); });
}

AutoOffController::~AutoOffController() = default;

void AutoOffController::nextChoice()
{
    const auto &times = Choices::kOffAfterMinutes;
    const auto next = std::upper_bound(times.begin(), times.end(), m_minutes);
    setMinutes(next == times.end() ? times.front() : *next);
    Q_EMIT minutesChosen(m_minutes);
}

void AutoOffController::setMinutes(int minutes)
{
    const PublishOnReturn publishing(*this);
    m_minutes = std::clamp(minutes, 0, MaxMinutes);
    restart();
}

void AutoOffController::restart()
{
    const PublishOnReturn publishing(*this);
    m_ranOut = false;
    m_secondsLeft = m_minutes * kSecondsInMinute;
    // Stopped first, so the whole first second counts from now.
    m_timer->stop();
    m_deadlineMs.reset();
    if (m_minutes == 0)
        return;
    m_deadlineMs = m_timer->currentTime() + m_minutes * m_minuteMs;
    m_timer->setInterval(int(m_minuteMs / kSecondsInMinute));
    m_timer->start();
}

void AutoOffController::tick()
{
    const PublishOnReturn publishing(*this);
    if (!m_deadlineMs)
        return;
    // Read off the clock: after a stall the ticks that did not come are not owed.
    const qint64 left = *m_deadlineMs - m_timer->currentTime();
    if (left > 0) {
        m_secondsLeft = int(ceilDiv(left * kSecondsInMinute, m_minuteMs));
        // The next tick where the time shown changes next, which is the deadline for the last
        // one: after a stall the ticks come back onto the deadline's grid.
        const qint64 nextShownMs = (m_secondsLeft - 1) * m_minuteMs / kSecondsInMinute;
        m_timer->setInterval(int(left - nextShownMs));
        return;
    }
    m_secondsLeft = 0;
    m_timer->stop();
    m_deadlineMs.reset();
    m_ranOut = true;
    Q_EMIT timeUp();
}

int AutoOffController::secondsLeftNow() const
{
    if (!m_deadlineMs)
        return m_secondsLeft;
    const qint64 left = std::max<qint64>(0, *m_deadlineMs - m_timer->currentTime());
    return int(ceilDiv(left * kSecondsInMinute, m_minuteMs));
}

std::optional<BootClock::time_point> AutoOffController::deadline() const
{
    const std::optional<BootClock::time_point> origin = m_timer->bootClockOrigin();
    if (!m_deadlineMs || !origin)
        return std::nullopt;
    return *origin + std::chrono::milliseconds(*m_deadlineMs);
}

QString AutoOffController::choiceText() const
{
    if (m_minutes == 0)
        //: On the cloud under the hourglass at the top left: the light never goes out by
        //: itself. One line of about 11 capitals on a small cloud; a longer text is drawn
        //: smaller, to 16 at most.
        return tr("NO TIMER");
    //: On the cloud under the hourglass at the top left: the light goes out by itself %1
    //: minutes (1 to 1440) after the last action. Keep it short: a number and a unit.
    return tr("%1 MIN").arg(m_minutes);
}

QString AutoOffController::timeLeftText() const
{
    if (m_minutes == 0 || m_ranOut)
        return {};
    const int hours = m_secondsLeft / (kSecondsInMinute * kSecondsInMinute);
    const int minutes = m_secondsLeft / kSecondsInMinute % kSecondsInMinute;
    const int seconds = m_secondsLeft % kSecondsInMinute;
    const QLatin1Char zero('0');
    if (hours > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(hours)
            .arg(minutes, 2, 10, zero)
            .arg(seconds, 2, 10, zero);
    return QStringLiteral("%1:%2").arg(minutes).arg(seconds, 2, 10, zero);
}

QString AutoOffController::spokenTimeLeft() const
{
    if (m_minutes == 0)
        return {};
    if (m_ranOut)
        //: Heard, not shown: opens the hourglass's description once the light went out by
        //: itself; %1 is the chosen time in minutes (1 to 1440). What follows says what a press
        //: on it does.
        return tr("The light went out after %1 min. No time is running.").arg(m_minutes);
    const int tens = int(ceilDiv(m_secondsLeft, kSpokenLastMinuteStep)) * kSpokenLastMinuteStep;
    if (tens < kSecondsInMinute)
        //: Heard, not shown: in the hourglass's description, the time left before the light
        //: goes out in its last minute, in steps of ten seconds (%1: 10 to 50). Written so that
        //: it reads right for any number.
        return tr("seconds left: %1").arg(tens);
    //: Heard, not shown: in the hourglass's description, the time left before the light goes
    //: out in whole minutes, rounded up (%1: 1 to 1440). Written so that it reads right for
    //: any number.
    return tr("minutes left: %1").arg(ceilDiv(m_secondsLeft, kSecondsInMinute));
}

void AutoOffController::publish()
{
    if (recordChange(m_published.minutes, m_minutes))
        Q_EMIT choiceChanged();
    if (recordChange(m_published.secondsLeft, m_secondsLeft))
        Q_EMIT timeLeftChanged();
    if (recordChange(m_published.ranOut, m_ranOut)) {
        Q_EMIT ranOutChanged();
        // The text empties as the time runs out.
        Q_EMIT timeLeftChanged();
    }
    if (recordChange(m_published.deadlineMs, m_deadlineMs))
        Q_EMIT deadlineChanged();
    if (recordChange(m_published.spoken, spokenTimeLeft()))
        Q_EMIT spokenTimeLeftChanged();
}

} // namespace lumiko
