#include "AutoOffController.h"

#include "ChoiceStore.h"
#include "Timer.h"

#include <QCoreApplication>
#include <algorithm>

namespace lumiko {

namespace {
constexpr int kSecondMs = 1000;
constexpr int kSecondsInMinute = 60;

// How long one of the time's seconds lasts.
int secondMs()
{
#ifdef LUMIKO_TEST_HOOKS
    // A test build only: LUMIKO_TEST_MINUTE_MS makes a minute that many ms, so that a test
    // sees a time run out without waiting for it. The count itself stays in seconds (of whole
    // ms: a minute that is no multiple of 60 ms comes out a little shorter).
    bool ok = false;
    const int minuteMs = qEnvironmentVariableIntValue("LUMIKO_TEST_MINUTE_MS", &ok);
    if (ok && minuteMs >= kSecondsInMinute)
        return minuteMs / kSecondsInMinute;
#endif
    return kSecondMs;
}
} // namespace

AutoOffController::AutoOffController(std::unique_ptr<Timer> timer, QObject *parent)
    : QObject(parent), m_timer(std::move(timer))
{
    m_timer->setInterval(secondMs());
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
    if (m_minutes > 0)
        m_timer->start();
}

void AutoOffController::tick()
{
    const PublishOnReturn publishing(*this);
    if (--m_secondsLeft > 0)
        return;
    m_secondsLeft = 0;
    m_timer->stop();
    m_ranOut = true;
    Q_EMIT timeUp();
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

void AutoOffController::publish()
{
    if (showIfChanged(m_shown.minutes, m_minutes))
        Q_EMIT choiceChanged();
    if (showIfChanged(m_shown.secondsLeft, m_secondsLeft))
        Q_EMIT timeLeftChanged();
    if (showIfChanged(m_shown.ranOut, m_ranOut)) {
        Q_EMIT ranOutChanged();
        // The text empties as the time runs out.
        Q_EMIT timeLeftChanged();
    }
}

} // namespace lumiko
