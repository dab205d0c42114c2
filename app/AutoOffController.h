#pragma once

#include "Publishing.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace lumiko {

class Timer;

// The time after which Lumiko's light goes out by itself: a torch forgotten in a pocket drains
// the phone and heats its LED. Counted in whole seconds on a monotonic timer, so a suspend in
// between neither ends it early nor skips it. Any action of the user starts the time again
// (and, once it has run out, the light). Its handlers publish as Publishing.h says.
class AutoOffController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The auto-off time is created by the program")

    // The chosen time in minutes; 0: never.
    Q_PROPERTY(int minutes READ minutes NOTIFY choiceChanged)
    // The choice as its cloud shows it ("OFF", "5 MIN"), in the interface language.
    Q_PROPERTY(QString choiceText READ choiceText NOTIFY choiceChanged)
    // The time left as the cloud shows it ("4:59", "1:00:00"); empty while no time runs.
    Q_PROPERTY(QString timeLeftText READ timeLeftText NOTIFY timeLeftChanged)
    // The time ran out and nothing has been done since: the light is out.
    Q_PROPERTY(bool ranOut READ ranOut NOTIFY ranOutChanged)

public:
    // The longest time the command line takes: a day.
    static constexpr int MaxMinutes = 24 * 60;

    // timer: ticks once a second while a time runs.
    explicit AutoOffController(std::unique_ptr<Timer> timer, QObject *parent = nullptr);
    ~AutoOffController() override;

    // The next of the times the menu offers (Choices::kOffAfterMinutes; from one given on the
    // command line, the next longer), from the last back to never; the time starts again. The
    // user's choice, announced by minutesChosen.
    Q_INVOKABLE void nextChoice();
    // A time in minutes, 0 to MaxMinutes (clamped); the time starts again.
    void setMinutes(int minutes);
    // The user did something: the time starts again, and ranOut ends.
    void restart();

    int minutes() const { return m_minutes; }
    QString choiceText() const;
    int secondsLeft() const { return m_secondsLeft; }
    QString timeLeftText() const;
    bool ranOut() const { return m_ranOut; }

    const Timer &timer() const { return *m_timer; }

Q_SIGNALS:
    void choiceChanged();
    void timeLeftChanged();
    void ranOutChanged();
    // The user chose a time in the menu, one worth keeping for the next run.
    void minutesChosen(int minutes);
    // The time ran out: the light goes out now.
    void timeUp();

private:
    struct Shown {
        int minutes = 0;
        int secondsLeft = 0;
        bool ranOut = false;
    };
    void tick();
    void publish();
    friend class PublishOnReturn<AutoOffController>;

    std::unique_ptr<Timer> m_timer;
    int m_minutes = 0;
    int m_secondsLeft = 0;
    bool m_ranOut = false;
    Shown m_shown;
};

} // namespace lumiko
