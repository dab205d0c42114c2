#include "QtTimer.h"
#include "TimeNamespace.h"
#include "VirtualClock.h"

#include <QElapsedTimer>
#include <QTest>

#include <chrono>

using namespace lumiko;

// The timer rules the sequencers rely on, on a virtual clock.
class TestTimer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ticksAtItsInterval();
    void differentIntervalRestartsThePeriod();
    void equalIntervalOrRepeatedStartChangesNothing();
    void stopCancelsPendingTicks();
    void changeInsideATickCountsFromItsDueTime();
    void aStallGivesOneLateTickNotABurst();
    void theSleepCountsOnlyOnTheBootClock();
    void realTimerDoesNotDrift();
    void realTimersReadTheirOwnClock();
    void realBootTimerIsOnTheBootClock();
};

namespace {
struct Recorder {
    VirtualClock clock;
    std::unique_ptr<Timer> timer = clock.createTimer();
    QList<qint64> ticks;
    Recorder(int intervalMs)
    {
        timer->setInterval(intervalMs);
        timer->setOnTimeout([this] { ticks.append(clock.now()); });
    }
};
} // namespace

void TestTimer::ticksAtItsInterval()
{
    Recorder r(60);
    r.timer->start();
    r.clock.advance(250);
    QCOMPARE(r.ticks, (QList<qint64>{60, 120, 180, 240}));
}

void TestTimer::differentIntervalRestartsThePeriod()
{
    Recorder r(500);
    r.timer->start();
    r.clock.advance(700); // tick at 500
    r.timer->setInterval(1000);
    r.clock.advance(2000);
    QCOMPARE(r.ticks, (QList<qint64>{500, 1700, 2700}));
}

void TestTimer::equalIntervalOrRepeatedStartChangesNothing()
{
    Recorder r(500);
    r.timer->start();
    r.clock.advance(300);
    r.timer->setInterval(500);
    r.timer->start();
    r.clock.advance(800);
    QCOMPARE(r.ticks, (QList<qint64>{500, 1000}));
}

void TestTimer::stopCancelsPendingTicks()
{
    Recorder r(100);
    r.timer->start();
    r.clock.advance(150);
    r.timer->stop();
    QVERIFY(!r.timer->isActive());
    r.clock.advance(1000);
    QCOMPARE(r.ticks, (QList<qint64>{100}));
    // A new interval on a stopped timer does not start it.
    r.timer->setInterval(50);
    r.clock.advance(1000);
    QCOMPARE(r.ticks.size(), 1);
}

void TestTimer::changeInsideATickCountsFromItsDueTime()
{
    VirtualClock clock;
    auto timer = clock.createTimer();
    QList<qint64> ticks;
    timer->setInterval(500);
    timer->setOnTimeout([&] {
        ticks.append(clock.now());
        timer->setInterval(timer->interval() == 500 ? 1200 : 500);
    });
    timer->start();
    clock.advance(5000);
    QCOMPARE(ticks, (QList<qint64>{500, 1700, 2200, 3400, 3900}));
}

void TestTimer::aStallGivesOneLateTickNotABurst()
{
    Recorder r(100);
    r.timer->start();
    r.clock.advance(100);
    r.clock.stall(1050); // ten expiries missed while stalled
    r.clock.advance(0);
    r.clock.advance(250);
    // One late tick at once, then the period counts from there.
    QCOMPARE(r.ticks, (QList<qint64>{100, 1150, 1250, 1350}));
}

// The machine asleep past a due time: a timer on the boot clock ticks once at the resume, then
// goes on from there; one on the monotonic clock does not see the sleep at all.
void TestTimer::theSleepCountsOnlyOnTheBootClock()
{
    VirtualClock clock;
    QList<qint64> bootTicks, monotonicTicks; // on the monotonic clock, as the program lives them
    const std::unique_ptr<Timer> boot = clock.createTimer(TimerClock::Boot);
    const std::unique_ptr<Timer> monotonic = clock.createTimer(TimerClock::Monotonic);
    for (const auto &[timer, ticks] :
         {std::pair{boot.get(), &bootTicks}, std::pair{monotonic.get(), &monotonicTicks}}) {
        timer->setInterval(100);
        timer->setOnTimeout([&clock, ticks = ticks] { ticks->append(clock.now()); });
        timer->start();
    }
    clock.advance(150);
    clock.sleep(1050);
    QCOMPARE(clock.bootNow(), qint64(1200));
    clock.advance(0); // the resume
    QCOMPARE(bootTicks, (QList<qint64>{100, 150}));
    QCOMPARE(monotonicTicks, (QList<qint64>{100}));
    clock.advance(200);
    QCOMPARE(bootTicks, (QList<qint64>{100, 150, 250, 350}));
    QCOMPARE(monotonicTicks, (QList<qint64>{100, 200, 300}));
    // Only the boot timer's time can be told to another process.
    QCOMPARE(boot->bootClockOrigin(), BootClock::time_point());
    QVERIFY(!monotonic->bootClockOrigin());
}

// The Qt backend schedules from due times: a handler that is late by a few ms each time
// does not push later ticks back.
void TestTimer::realTimerDoesNotDrift()
{
    QtTimer timer;
    QElapsedTimer clock;
    QList<qint64> ticks;
    timer.setInterval(40);
    timer.setOnTimeout([&] {
        ticks.append(clock.elapsed());
        QTest::qSleep(25); // a slow tick
    });
    clock.start();
    timer.start();
    QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 25, 5000);
    timer.stop();
    // 25 ticks are due at 1000 ms; a timer re-armed after each slow tick would be ~625 ms late.
    // The margin leaves room for a loaded machine (or a sanitizer build) delaying the last one.
    QVERIFY2(ticks.at(24) < 1000 + 200, qPrintable(QString::number(ticks.at(24))));
}

namespace {
qint64 msOf(BootClock::time_point at)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
}

// Ticks `timer` three times 100 ms apart; the time that took, in ms, or -1 where they did not
// come within 3 s.
qint64 msForThreeTicks(Timer &timer)
{
    int ticks = 0;
    timer.setInterval(100);
    timer.setOnTimeout([&ticks] { ++ticks; });
    QElapsedTimer elapsed;
    elapsed.start();
    timer.start();
    const bool came = QTest::qWaitFor([&ticks] { return ticks >= 3; }, 3000);
    timer.stop();
    return came ? elapsed.elapsed() : -1;
}
} // namespace

// A Qt timer counts on the clock it was made for, and tells the boot clock's time points only
// on that clock.
void TestTimer::realTimersReadTheirOwnClock()
{
    QtTimer boot(TimerClock::Boot);
    QtTimer monotonic(TimerClock::Monotonic);
    QVERIFY(boot.bootClockOrigin());
    QVERIFY(!monotonic.bootClockOrigin());
    const qint64 bootMs = msOf(*boot.bootClockOrigin()) + boot.currentTime();
    QVERIFY2(qAbs(bootMs - timens::readMs(CLOCK_BOOTTIME)) < 50,
             qPrintable(QString::number(bootMs)));
    QVERIFY(qAbs(msOf(BootClock::now()) - timens::readMs(CLOCK_BOOTTIME)) < 50);
    for (Timer *timer : {static_cast<Timer *>(&boot), static_cast<Timer *>(&monotonic)}) {
        const qint64 ms = msForThreeTicks(*timer);
        QVERIFY2(ms >= 290 && ms < 2000, qPrintable(QString::number(ms)));
    }
}

// As after an hour asleep: in a time namespace whose boot clock is an hour ahead of the
// monotonic one, the boot timer's times are the boot clock's, and its alarm (a timerfd on that
// clock) rings on time. One that read, or waited on, the monotonic clock would be an hour off.
void TestTimer::realBootTimerIsOnTheBootClock()
{
    if (!timens::inside()) {
        const int status = timens::runAgainInside("realBootTimerIsOnTheBootClock", 3600);
        if (status == timens::kCannot)
            QSKIP("no time namespace can be made here");
        QCOMPARE(status, 0);
        return;
    }
    QVERIFY2(timens::bootAheadMs() >= 3600 * 1000 - 50, "the boot clock was not moved");
    realTimersReadTheirOwnClock();
    if (QTest::currentTestFailed())
        return;
    // Inside the hour that the monotonic clock lags.
    QtTimer boot(TimerClock::Boot);
    const qint64 bootMs = msOf(*boot.bootClockOrigin()) + boot.currentTime();
    QVERIFY(bootMs - timens::readMs(CLOCK_MONOTONIC) >= 3600 * 1000 - 50);
}

QTEST_GUILESS_MAIN(TestTimer)
#include "tst_timer.moc"
