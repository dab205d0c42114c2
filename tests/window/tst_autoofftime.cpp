#include "ClockSpans.h"
#include "ControllersFixture.h"
#include "WindowFixture.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>

using namespace lumiko;

namespace {
// What the torch does while the time runs.
enum class TorchUse { Steady, Blinking, Sos };
} // namespace

Q_DECLARE_METATYPE(TorchUse)

// The time after which the light goes out, on the virtual clock: the torch put out whatever
// it does, at its deadline through a stall or the machine's sleep, tried again where the LED
// refuses; the screen let sleep; everything back at the next action.
class TestAutoOffTime : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theTorchGoesOutAtTheChosenTime_data();
    void theTorchGoesOutAtTheChosenTime();
    void neverByDefault();
    void anActionStartsTheTimeAgain();
    void timeLeftAsShown_data();
    void timeLeftAsShown();
    void theScreenSleepsOnceTimeIsUp();
    void aStallDoesNotMoveTheDeadline_data();
    void aStallDoesNotMoveTheDeadline();
    void theTimeCountsWhileTheMachineSleeps_data();
    void theTimeCountsWhileTheMachineSleeps();
    void theDeadlineIsPublished();
    void aRefusedSwitchOffIsTriedAgain_data();
    void aRefusedSwitchOffIsTriedAgain();
    void aLedGoneEndsTheTries();
    void theBulbEndsTheTries();
    void everyControlStartsTheTimeAgain();
    void theExactTimeOnRequest();
};

void TestAutoOffTime::theTorchGoesOutAtTheChosenTime_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<TorchUse>("use");
    for (int minutes : {1, 5, 15, 30, 60}) {
        for (const auto &[name, use] :
             {std::pair{"steady", TorchUse::Steady}, std::pair{"blinking", TorchUse::Blinking},
              std::pair{"SOS", TorchUse::Sos}})
            QTest::addRow("%d min, %s", minutes, name) << minutes << use;
    }
}

void TestAutoOffTime::theTorchGoesOutAtTheChosenTime()
{
    QFETCH(int, minutes);
    QFETCH(TorchUse, use);
    ControllersFixture f;
    AutoOffController &autoOff = f.controllers.autoOff();
    autoOff.setMinutes(minutes);
    f.torch().switchOn(use == TorchUse::Sos);
    if (use == TorchUse::Blinking)
        f.turnKnobTo(3);
    QSignalSpy timeUp(&autoOff, &AutoOffController::timeUp);

    // A second before the time: still at work.
    f.fake.clock.advance(minutes * kMinuteMs - kSecondMs);
    QVERIFY(f.torch().lit());
    QVERIFY(!autoOff.ranOut());
    QCOMPARE(timeUp.size(), 0);
    QCOMPARE(autoOff.timeLeftText(), QStringLiteral("0:01"));

    f.fake.clock.advance(kSecondMs);
    QCOMPARE(timeUp.size(), 1);
    QVERIFY(autoOff.ranOut());
    QVERIFY(!f.torch().lit());
    QVERIFY(!f.fake.torch->lit);
    QCOMPARE(f.fake.torch->commands.last().mode, TorchMode::Off);
    QCOMPARE(f.fake.torch->commands.last().atMs, minutes * kMinuteMs);
    QCOMPARE(autoOff.timeLeftText(), QString());

    // Dark it stays: no blink or SOS phase lights it again, and the time does not run again.
    const qsizetype sent = f.fake.torch->commands.size();
    f.fake.clock.advance(10 * kMinuteMs);
    QCOMPARE(f.fake.torch->commands.size(), sent);
    QCOMPARE(timeUp.size(), 1);
    // The knob keeps its rate for the next switch-on.
    QCOMPARE(f.torch().blinkPosition(), use == TorchUse::Blinking ? 3
                                        : use == TorchUse::Sos    ? BlinkSequencer::SosPosition
                                                                  : 0);
}

void TestAutoOffTime::neverByDefault()
{
    ControllersFixture f;
    QCOMPARE(f.controllers.autoOff().minutes(), 0);
    f.torch().switchOn(false);
    f.fake.clock.advance(25 * 60 * kMinuteMs);
    QVERIFY(f.torch().lit());
    QVERIFY(f.fake.torch->lit);
    QVERIFY(!f.controllers.autoOff().ranOut());
    QVERIFY(!f.controllers.autoOff().timer().isActive()); // nothing ticks for it
}

void TestAutoOffTime::anActionStartsTheTimeAgain()
{
    ControllersFixture f;
    AutoOffController &autoOff = f.controllers.autoOff();
    autoOff.setMinutes(5);
    f.torch().switchOn(false);
    f.fake.clock.advance(4 * kMinuteMs);
    f.torch().nextBlinkRate(); // through a control: the time starts again
    f.fake.clock.advance(4 * kMinuteMs);
    QVERIFY(f.torch().lit());
    f.light().nextLightMode();
    f.fake.clock.advance(4 * kMinuteMs);
    f.menu().hideMenu();
    f.fake.clock.advance(4 * kMinuteMs + 59 * kSecondMs);
    QVERIFY(f.torch().lit());
    f.fake.clock.advance(kSecondMs);
    QVERIFY(!f.torch().lit());
    QVERIFY(autoOff.ranOut());

    // After the time is up, an action brings the time back, not the torch: a stray touch in
    // a pocket must not light it again.
    autoOff.restart();
    QVERIFY(!autoOff.ranOut());
    QCOMPARE(autoOff.timeLeftText(), QStringLiteral("5:00"));
    QVERIFY(!f.torch().lit());
    // The bulb lights it, and the time runs from there.
    f.fake.clock.advance(2 * kMinuteMs);
    f.torch().toggleTorch();
    f.fake.clock.advance(5 * kMinuteMs - kSecondMs);
    QVERIFY(f.torch().lit());
    f.fake.clock.advance(kSecondMs);
    QVERIFY(!f.torch().lit());
}

void TestAutoOffTime::timeLeftAsShown_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<qint64>("afterMs");
    QTest::addColumn<QString>("shown");
    QTest::newRow("never") << 0 << qint64(0) << "";
    QTest::newRow("just chosen") << 5 << qint64(0) << "5:00";
    QTest::newRow("a second on") << 5 << kSecondMs << "4:59";
    QTest::newRow("within the second") << 5 << qint64(1999) << "4:59";
    QTest::newRow("an hour") << 60 << qint64(0) << "1:00:00";
    QTest::newRow("a day") << 1440 << qint64(0) << "24:00:00";
    QTest::newRow("a day less an hour and a second") << 1440 << 61 * kSecondMs << "23:58:59";
}

void TestAutoOffTime::timeLeftAsShown()
{
    QFETCH(int, minutes);
    QFETCH(qint64, afterMs);
    QFETCH(QString, shown);
    ControllersFixture f;
    f.controllers.autoOff().setMinutes(minutes);
    f.fake.clock.advance(afterMs);
    QCOMPARE(f.controllers.autoOff().timeLeftText(), shown);
}

void TestAutoOffTime::theScreenSleepsOnceTimeIsUp()
{
    WindowFixture w;
    w.window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(w.window()));
    QTRY_VERIFY(w.fake.sleepInhibitor->inhibitedNow);
    QVERIFY(w.fake.backlight->raisedNow);
    AutoOffController &autoOff = w.main.controllers().autoOff();
    autoOff.setMinutes(1);
    w.fake.clock.advance(kMinuteMs - kSecondMs);
    QVERIFY(w.fake.sleepInhibitor->inhibitedNow);
    w.fake.clock.advance(kSecondMs);
    QVERIFY(!w.fake.sleepInhibitor->inhibitedNow);
    QVERIFY(!w.fake.backlight->raisedNow);
    // What the cloud shows is read as the time runs.
    QCOMPARE(w.item("TimeLeft")->property("text").toString(), QString());
    // Any key brings the light back, and the time.
    QTest::keyClick(w.window(), Qt::Key_Shift);
    QVERIFY(w.fake.sleepInhibitor->inhibitedNow);
    QVERIFY(w.fake.backlight->raisedNow);
    QVERIFY(!autoOff.ranOut());
    QCOMPARE(w.item("TimeLeft")->property("text").toString(), QStringLiteral("1:00"));
    // A press on the light, too.
    w.fake.clock.advance(kMinuteMs);
    QVERIFY(!w.fake.backlight->raisedNow);
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, QPoint(160, 300));
    QVERIFY(w.fake.backlight->raisedNow);
}

void TestAutoOffTime::aStallDoesNotMoveTheDeadline_data()
{
    QTest::addColumn<TorchUse>("use");
    QTest::addColumn<qint64>("stallFromMs");
    QTest::addColumn<qint64>("stallMs");
    QTest::addColumn<qint64>("outAtMs"); // when the switch-off is sent
    // Stopped at 30 % of the minute, for 50 s: out at once on the way back, 8 s after the
    // deadline it slept through, not 50 s after it.
    QTest::newRow("steady, past the deadline")
        << TorchUse::Steady << qint64(18000) << qint64(50000) << qint64(68000);
    QTest::newRow("SOS, past the deadline")
        << TorchUse::Sos << qint64(18000) << qint64(50000) << qint64(68000);
    // Back before it, off the seconds' grid: out at the deadline itself.
    QTest::newRow("steady, back before it")
        << TorchUse::Steady << qint64(10000) << qint64(30500) << qint64(60000);
    QTest::newRow("blinking, back before it")
        << TorchUse::Blinking << qint64(10300) << qint64(49000) << qint64(60000);
    // A stall ending on the deadline to the millisecond.
    QTest::newRow("steady, back at it")
        << TorchUse::Steady << qint64(1000) << qint64(59000) << qint64(60000);
}

// A stall of the program (SIGSTOP, a debugger, a frozen compositor) is the virtual clock
// jumping with no tick on the way: the deadline stays where it was.
void TestAutoOffTime::aStallDoesNotMoveTheDeadline()
{
    QFETCH(TorchUse, use);
    QFETCH(qint64, stallFromMs);
    QFETCH(qint64, stallMs);
    QFETCH(qint64, outAtMs);
    ControllersFixture f;
    AutoOffController &autoOff = f.controllers.autoOff();
    autoOff.setMinutes(1);
    f.torch().switchOn(use == TorchUse::Sos);
    if (use == TorchUse::Blinking)
        f.turnKnobTo(3);
    f.fake.clock.advance(stallFromMs);
    f.fake.clock.stall(stallMs);
    f.fake.clock.advance(0); // back: what is overdue comes now
    if (outAtMs <= f.fake.clock.now()) {
        QVERIFY(autoOff.ranOut());
    } else {
        QVERIFY(!autoOff.ranOut());
        // The time shown is the deadline's, not a count of the ticks that came.
        const qint64 left = outAtMs - f.fake.clock.now();
        QCOMPARE(autoOff.secondsLeft(), int((left + kSecondMs - 1) / kSecondMs));
        f.fake.clock.advance(outAtMs - f.fake.clock.now() - 1);
        QVERIFY(!autoOff.ranOut());
        QVERIFY(f.fake.torch->lit || use != TorchUse::Steady);
        f.fake.clock.advance(1);
        QVERIFY(autoOff.ranOut());
    }
    QVERIFY(!f.torch().lit());
    QVERIFY(!f.fake.torch->lit);
    QCOMPARE(f.fake.torch->commands.last().mode, TorchMode::Off);
    QCOMPARE(f.fake.torch->commands.last().atMs, outAtMs);
}

void TestAutoOffTime::theTimeCountsWhileTheMachineSleeps_data()
{
    QTest::addColumn<TorchUse>("use");
    QTest::addColumn<qint64>("sleepFromMs");
    QTest::addColumn<qint64>("sleepMs");
    // When the switch-off is sent, on the monotonic clock (which the sleep does not move).
    QTest::addColumn<qint64>("outAtMs");
    // An hour asleep at 20 s of one minute: out at the resume, not 40 s after it.
    QTest::newRow("steady, past the deadline")
        << TorchUse::Steady << qint64(20000) << qint64(3600 * 1000) << qint64(20000);
    QTest::newRow("SOS, past the deadline")
        << TorchUse::Sos << qint64(20000) << qint64(3600 * 1000) << qint64(20000);
    QTest::newRow("blinking, past the deadline")
        << TorchUse::Blinking << qint64(20300) << qint64(3600 * 1000) << qint64(20300);
    // Woken before it: the time slept counts, so out 60 s after the start on the boot clock.
    QTest::newRow("steady, back before it")
        << TorchUse::Steady << qint64(10000) << qint64(30500) << qint64(29500);
    QTest::newRow("blinking, back before it")
        << TorchUse::Blinking << qint64(10300) << qint64(45000) << qint64(15000);
    QTest::newRow("steady, back at it")
        << TorchUse::Steady << qint64(1000) << qint64(59000) << qint64(1000);
}

// A suspend moves only the boot clock, with no tick on the way: the auto-off time counts it,
// and is over at the resume where it ran out in the sleep. Nothing woke the machine for it.
void TestAutoOffTime::theTimeCountsWhileTheMachineSleeps()
{
    QFETCH(TorchUse, use);
    QFETCH(qint64, sleepFromMs);
    QFETCH(qint64, sleepMs);
    QFETCH(qint64, outAtMs);
    ControllersFixture f;
    AutoOffController &autoOff = f.controllers.autoOff();
    autoOff.setMinutes(1);
    f.torch().switchOn(use == TorchUse::Sos);
    if (use == TorchUse::Blinking)
        f.turnKnobTo(3);
    f.fake.clock.advance(sleepFromMs);
    const std::optional<BootClock::time_point> told = f.fake.torch->deadline;
    QCOMPARE(told, BootClock::time_point(std::chrono::milliseconds(kMinuteMs)));
    const qsizetype commandsBefore = f.fake.torch->commands.size();
    f.fake.clock.sleep(sleepMs);
    // Asleep, nothing runs.
    QCOMPARE(f.fake.torch->commands.size(), commandsBefore);
    f.fake.clock.advance(0); // the resume
    if (outAtMs == sleepFromMs) {
        QVERIFY(autoOff.ranOut());
        QVERIFY(!f.fake.torch->deadline);
        // Only the switch-off: no burst of the blinks the sleep held back.
        QCOMPARE(f.fake.torch->commands.size(), commandsBefore + 1);
    } else {
        QVERIFY(!autoOff.ranOut());
        // The deadline stayed where it was, and the time shown is read off it.
        QCOMPARE(f.fake.torch->deadline, told);
        const qint64 left = kMinuteMs - f.fake.clock.bootNow();
        QCOMPARE(autoOff.secondsLeft(), int((left + kSecondMs - 1) / kSecondMs));
        f.fake.clock.advance(outAtMs - f.fake.clock.now() - 1);
        QVERIFY(!autoOff.ranOut());
        QVERIFY(f.fake.torch->lit || use != TorchUse::Steady);
        f.fake.clock.advance(1);
        QVERIFY(autoOff.ranOut());
    }
    QVERIFY(!f.torch().lit());
    QVERIFY(!f.fake.torch->lit);
    QCOMPARE(f.fake.torch->commands.last().mode, TorchMode::Off);
    QCOMPARE(f.fake.torch->commands.last().atMs, outAtMs);
}

void TestAutoOffTime::theDeadlineIsPublished()
{
    ControllersFixture f;
    AutoOffController &autoOff = f.controllers.autoOff();
    QSignalSpy changed(&autoOff, &AutoOffController::deadlineChanged);
    QVERIFY(!autoOff.deadline());
    f.fake.clock.advance(7000);
    autoOff.setMinutes(5);
    QCOMPARE(changed.size(), 1);
    // The virtual boot clock counts from the boot clock's epoch.
    const auto at = [](qint64 ms) { return BootClock::time_point(std::chrono::milliseconds(ms)); };
    QCOMPARE(autoOff.deadline(), at(7000 + 5 * kMinuteMs));
    // The ticks do not move it.
    f.fake.clock.advance(2 * kMinuteMs);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(autoOff.deadline(), at(7000 + 5 * kMinuteMs));
    // An action does.
    f.menu().hideMenu();
    QCOMPARE(changed.size(), 2);
    QCOMPARE(autoOff.deadline(), at(7000 + 7 * kMinuteMs));
    // None once the time is up, nor while none is chosen.
    f.fake.clock.advance(5 * kMinuteMs);
    QVERIFY(autoOff.ranOut());
    QCOMPARE(changed.size(), 3);
    QVERIFY(!autoOff.deadline());
    autoOff.restart();
    QCOMPARE(autoOff.deadline(), at(7000 + 12 * kMinuteMs));
    autoOff.setMinutes(0);
    QVERIFY(!autoOff.deadline());
    QCOMPARE(changed.size(), 5);
}

void TestAutoOffTime::aRefusedSwitchOffIsTriedAgain_data()
{
    QTest::addColumn<TorchUse>("use");
    QTest::addColumn<int>("refusals");
    QTest::addColumn<QList<qint64>>("tries"); // after the deadline, in ms
    QTest::newRow("once") << TorchUse::Steady << 1 << QList<qint64>{0, 250};
    QTest::newRow("three times") << TorchUse::Steady << 3 << QList<qint64>{0, 250, 750, 1750};
    // Doubling up to 4 s, then every 4 s.
    QTest::newRow("seven times, SOS")
        << TorchUse::Sos << 7 << QList<qint64>{0, 250, 750, 1750, 3750, 7750, 11750, 15750};
    QTest::newRow("four times, blinking")
        << TorchUse::Blinking << 4 << QList<qint64>{0, 250, 750, 1750, 3750};
}

// The LED refuses to go dark at the time up (its brightness read-only a moment, a driver
// busy): tried again until it goes, the window saying so meanwhile, no blink lighting it.
void TestAutoOffTime::aRefusedSwitchOffIsTriedAgain()
{
    QFETCH(TorchUse, use);
    QFETCH(int, refusals);
    QFETCH(QList<qint64>, tries);
    ControllersFixture f;
    f.controllers.autoOff().setMinutes(1);
    f.torch().switchOn(use == TorchUse::Sos);
    if (use == TorchUse::Blinking)
        f.turnKnobTo(1);
    // Blinking, the time starts again 0.75 s on, so that it is up in a lit phase (the second
    // half-period of 0.5 s), or 1.25 s on for an SOS, whose first dot lasts 0.5 s from the
    // switch-on (the second dot of the pass).
    if (use != TorchUse::Steady) {
        f.fake.clock.advance(use == TorchUse::Sos ? 1250 : 750);
        f.controllers.autoOff().restart();
    }
    f.fake.clock.advance(kMinuteMs - 1);
    QVERIFY(f.fake.torch->lit);
    QSignalSpy notPutOut(&f.torch(), &TorchController::notPutOutChanged);
    const qsizetype before = f.fake.torch->commands.size();
    f.fake.torch->refuseOff = refusals;
    f.fake.clock.advance(1);
    QVERIFY(f.controllers.autoOff().ranOut());
    const qint64 up = f.fake.clock.now();
    QVERIFY(f.fake.torch->lit);
    QVERIFY(f.torch().lit()); // the bulb shows the lit LED
    QVERIFY(f.torch().notPutOut());
    f.fake.clock.advance(30 * kSecondMs);
    QVERIFY(!f.fake.torch->lit);
    QVERIFY(!f.torch().lit());
    QVERIFY(!f.torch().notPutOut());
    QCOMPARE(notPutOut.size(), 2);
    QList<qint64> seen;
    for (qsizetype i = before; i < f.fake.torch->commands.size(); ++i) {
        const FakeTorch::Command &c = f.fake.torch->commands[i];
        if (c.atMs < up)
            continue;
        // Nothing but switch-offs after the time up: no blink lit it meanwhile.
        QCOMPARE(c.mode, TorchMode::Off);
        seen << c.atMs - up;
    }
    QCOMPARE(seen, tries);
    QVERIFY(!f.torch().retryTimer().isActive());
    // Dark it stays.
    const qsizetype sent = f.fake.torch->commands.size();
    f.fake.clock.advance(kMinuteMs);
    QCOMPARE(f.fake.torch->commands.size(), sent);
}

void TestAutoOffTime::aLedGoneEndsTheTries()
{
    ControllersFixture f;
    f.controllers.autoOff().setMinutes(1);
    f.torch().switchOn(false);
    f.fake.torch->works = false;
    f.fake.clock.advance(kMinuteMs + 10 * kSecondMs);
    QVERIFY(f.torch().notPutOut());
    QVERIFY(f.torch().lit());
    // The driver gone: it reads dark, and there is nothing more to put out.
    f.fake.torch->lit = false;
    f.fake.clock.advance(4 * kSecondMs);
    QVERIFY(!f.torch().notPutOut());
    QVERIFY(!f.torch().lit());
    QVERIFY(!f.torch().retryTimer().isActive());
}

void TestAutoOffTime::theBulbEndsTheTries()
{
    ControllersFixture f;
    f.controllers.autoOff().setMinutes(1);
    f.torch().switchOn(false);
    f.fake.torch->refuseOff = 100;
    f.fake.clock.advance(kMinuteMs);
    QVERIFY(f.torch().notPutOut());
    // The user back: a touch starts the time, the tries go on.
    f.controllers.autoOff().restart();
    f.fake.clock.advance(2 * kSecondMs);
    QVERIFY(f.torch().notPutOut());
    // The bulb is the user's say: its click is the switch-off now, and the tries end.
    f.fake.torch->refuseOff = 0;
    f.torch().toggleTorch();
    QVERIFY(!f.torch().notPutOut());
    QVERIFY(!f.fake.torch->lit);
    QVERIFY(!f.torch().retryTimer().isActive());
    // A launch asking for the torch lights it, no try putting it out.
    f.fake.torch->refuseOff = 100;
    f.fake.clock.advance(kMinuteMs);
    f.torch().switchOn(false);
    f.fake.clock.advance(kMinuteMs - kSecondMs);
    QVERIFY(f.fake.torch->lit);
    QVERIFY(!f.torch().notPutOut());
}

// Every handler the user reaches (a click, a key, a screen reader's press, a pick along a
// strip) starts the time again; the end of the program does not.
void TestAutoOffTime::everyControlStartsTheTimeAgain()
{
    struct Action {
        const char *name;
        std::function<void(Controllers &)> act;
    };
    const QSizeF strip(320, 34);
    const QList<Action> actions{
        {"the bulb on", [](Controllers &c) { c.torch().toggleTorch(); }},
        {"the bulb off",
         [](Controllers &c) {
             c.torch().toggleTorch();
             c.autoOff().setMinutes(5);
             c.torch().toggleTorch();
         }},
        {"the knob", [](Controllers &c) { c.torch().nextBlinkRate(); }},
        {"the sun", [](Controllers &c) { c.torch().nextLevel(); }},
        {"the phone", [](Controllers &c) { c.light().nextLightMode(); }},
        {"the ghost", [](Controllers &c) { c.menu().hideMenu(); }},
        {"the light", [](Controllers &c) { c.menu().showMenu(); }},
        {"the menu key", [](Controllers &c) { c.menu().toggleMenu(); }},
        {"the title", [](Controllers &c) { c.menu().openWebSite(); }},
        {"a launch", [](Controllers &c) { c.torch().switchOn(true); }},
        {"a move over the strip",
         [strip](Controllers &c) {
             c.light().pickAt({100, 17}, {-1, -1}, strip);
         }},
        {"an arrow key", [strip](Controllers &c) { c.light().stepAlongPalette(false, 1, strip); }},
    };
    for (const Action &a : actions) {
        ControllersFixture f;
        f.controllers.autoOff().setMinutes(5);
        f.fake.clock.advance(3 * kMinuteMs);
        a.act(f.controllers);
        QVERIFY2(f.controllers.autoOff().timeLeftText() == QStringLiteral("5:00"), a.name);
    }
    // Not a move over the light away from the strips, nor the end.
    ControllersFixture f;
    f.controllers.autoOff().setMinutes(5);
    f.fake.clock.advance(3 * kMinuteMs);
    f.light().pickAt({100, -200}, {100, -160}, strip);
    f.menu().quit();
    QCOMPARE(f.controllers.autoOff().timeLeftText(), QStringLiteral("2:00"));
}

void TestAutoOffTime::theExactTimeOnRequest()
{
    ControllersFixture f;
    AutoOffController &autoOff = f.controllers.autoOff();
    autoOff.setMinutes(5);
    f.fake.clock.advance(2500);
    QCOMPARE(autoOff.secondsLeftNow(), 298);
    // Stalled: no tick has come, the clock tells it all the same.
    f.fake.clock.stall(100 * kSecondMs);
    QCOMPARE(autoOff.secondsLeft(), 298);
    QCOMPARE(autoOff.secondsLeftNow(), 198);
    f.fake.clock.stall(10 * kMinuteMs);
    QCOMPARE(autoOff.secondsLeftNow(), 0);
}

QTEST_MAIN(TestAutoOffTime)
#include "tst_autoofftime.moc"
