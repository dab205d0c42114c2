#include "QtTimer.h"
#include "VirtualClock.h"

#include <QElapsedTimer>
#include <QTest>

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
    void realTimerDoesNotDrift();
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

QTEST_GUILESS_MAIN(TestTimer)
#include "tst_timer.moc"
