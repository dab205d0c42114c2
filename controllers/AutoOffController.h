#pragma once

#include "BootClock.h"
#include "Publishing.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

namespace lumiko {

class Timer;

// The time after which Lumiko's light goes out by itself: a torch forgotten in a pocket drains
// the phone and heats its LED. A deadline on the timer's boot clock, so neither a stall of the
// program (stopped, held in a debugger, a busy machine) nor a suspend moves it: the time
// counts while the machine sleeps, and the light goes out at the first moment the program runs
// at or after it (at the resume, for a time that ran out in the sleep: nothing wakes the
// machine for it). The timer ticks once a second for the time shown, which is worked out
// from the deadline. Any action of the user starts the time again (and, once it has run out,
// the light). Its handlers publish as Publishing.h says.
class AutoOffController : public QObject {
    Q_OBJECT

    // The chosen time in minutes; 0: never.
    Q_PROPERTY(int minutes READ minutes NOTIFY choiceChanged)
    // The choice as its cloud shows it ("NO TIMER", "5 MIN"), in the interface language.
    Q_PROPERTY(QString choiceText READ choiceText NOTIFY choiceChanged)
    // The time left as the cloud shows it ("4:59", "1:00:00"); empty while no time runs.
    Q_PROPERTY(QString timeLeftText READ timeLeftText NOTIFY timeLeftChanged)
    // The time ran out and nothing has been done since: the light is out.
    Q_PROPERTY(bool ranOut READ ranOut NOTIFY ranOutChanged)
    // The time left as a screen reader hears it in the hourglass's description: whole minutes
    // (rounded up), in the last minute tens of seconds, so that it changes at most once a
    // minute, in the last one every 10 s; once the time is up, that the light went out after
    // the chosen time and that no time runs. Empty while the choice is never.
    Q_PROPERTY(QString spokenTimeLeft READ spokenTimeLeft NOTIFY spokenTimeLeftChanged)

public:
    // The longest time the command line takes: a day.
    static constexpr int MaxMinutes = 24 * 60;

    // timer: on the boot clock (TimerClock::Boot); ticks once a second while a time runs.
    explicit AutoOffController(std::unique_ptr<Timer> timer, QObject *parent = nullptr);
    ~AutoOffController() override;

    // The next of the times the menu offers (Choices::kOffAfterMinutes; from one given on the
    // command line, the next longer), from the last back to never; the time starts again. The
    // user's choice, announced by minutesChosen.
    Q_INVOKABLE void nextChoice();
    // A time in minutes, 0 to MaxMinutes (clamped); the time starts again.
    void setMinutes(int minutes);
    // The user did something: the time starts again, and ranOut ends.
    Q_INVOKABLE void restart();

    int minutes() const { return m_minutes; }
    QString choiceText() const;
    int secondsLeft() const { return m_secondsLeft; }
    // The seconds left at this moment, read off the clock (not the last tick): what a screen
    // reader is told when it asks.
    Q_INVOKABLE int secondsLeftNow() const;
    QString timeLeftText() const;
    bool ranOut() const { return m_ranOut; }
    QString spokenTimeLeft() const;
    // When the light goes out while nothing is done, on the boot clock as another process
    // reads it; none while no time runs (never chosen, or the time up). Announced by
    // deadlineChanged.
    std::optional<BootClock::time_point> deadline() const;

    const Timer &timer() const { return *m_timer; }

Q_SIGNALS:
    void choiceChanged();
    void timeLeftChanged();
    void ranOutChanged();
    void spokenTimeLeftChanged();
    void deadlineChanged();
    // The user chose a time in the menu, one worth keeping for the next run.
    void minutesChosen(int minutes);
    // The time ran out: the light goes out now.
    void timeUp();

private:
    // What was published after the last handler, in the groups that share a signal.
    struct Published {
        int minutes = 0;
        int secondsLeft = 0;
        bool ranOut = false;
        std::optional<qint64> deadlineMs;
        QString spoken;
    };
    void tick();
    void publish();
    friend class PublishOnReturn<AutoOffController>;

    std::unique_ptr<Timer> m_timer;
    qint64 m_minuteMs;
    int m_minutes = 0;
    int m_secondsLeft = 0;
    bool m_ranOut = false;
    // On the timer's clock, while a time runs.
    std::optional<qint64> m_deadlineMs;
    Published m_published;
};

} // namespace lumiko
