#include "ControllersFixture.h"
#include "SettingsChoiceStore.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <limits>

using namespace lumiko;

namespace {
constexpr qint64 kMinuteMs = 60 * 1000;
constexpr qint64 kSecondMs = 1000;

// What the torch does while the time runs.
enum class TorchUse { Steady, Blinking, Sos };
} // namespace

Q_DECLARE_METATYPE(TorchUse)

// The time after which the light goes out: the torch put out whatever it does, the screen
// let sleep, everything back at the next action; the torch's level; both kept between runs.
class TestAutoOff : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theTorchGoesOutAtTheChosenTime_data();
    void theTorchGoesOutAtTheChosenTime();
    void neverByDefault();
    void anActionStartsTheTimeAgain();
    void choicesStepFromWhereTheyAre();
    void timeLeftAsShown_data();
    void timeLeftAsShown();
    void levelsStepAndReachTheTorch();
    void choicesAreKeptForTheNextRun();
    void onlyTheMenusChoiceIsSaved_data();
    void onlyTheMenusChoiceIsSaved();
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
    void screenReadersHearTheTimeNotAClock();
    void theExactTimeOnRequest();
    void everyPressAndMoveStartsTheTimeAgain();
    void theWindowSaysTheTimeAndTheTorchNotPutOut();
};

void TestAutoOff::theTorchGoesOutAtTheChosenTime_data()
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

void TestAutoOff::theTorchGoesOutAtTheChosenTime()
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

void TestAutoOff::neverByDefault()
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

void TestAutoOff::anActionStartsTheTimeAgain()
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

void TestAutoOff::choicesStepFromWhereTheyAre()
{
    ControllersFixture f;
    AutoOffController &autoOff = f.controllers.autoOff();
    QSignalSpy chosen(&autoOff, &AutoOffController::minutesChosen);
    QList<int> seen;
    QStringList texts;
    for (int i = 0; i < 6; ++i) {
        autoOff.nextChoice();
        seen << autoOff.minutes();
        texts << autoOff.choiceText();
    }
    QCOMPARE(seen, (QList<int>{1, 5, 15, 30, 60, 0}));
    QCOMPARE(texts.first(), QStringLiteral("1 MIN"));
    QCOMPARE(texts.last(), QStringLiteral("NO TIMER"));
    QCOMPARE(chosen.size(), 6);
    // A time from the command line is no choice to keep; the menu goes on from it.
    autoOff.setMinutes(7);
    QCOMPARE(chosen.size(), 6);
    autoOff.nextChoice();
    QCOMPARE(autoOff.minutes(), 15);
    autoOff.setMinutes(61);
    autoOff.nextChoice();
    QCOMPARE(autoOff.minutes(), 0);
    autoOff.setMinutes(-3);
    QCOMPARE(autoOff.minutes(), 0);
    autoOff.setMinutes(100000);
    QCOMPARE(autoOff.minutes(), AutoOffController::MaxMinutes);
}

void TestAutoOff::timeLeftAsShown_data()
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

void TestAutoOff::timeLeftAsShown()
{
    QFETCH(int, minutes);
    QFETCH(qint64, afterMs);
    QFETCH(QString, shown);
    ControllersFixture f;
    f.controllers.autoOff().setMinutes(minutes);
    f.fake.clock.advance(afterMs);
    QCOMPARE(f.controllers.autoOff().timeLeftText(), shown);
}

void TestAutoOff::levelsStepAndReachTheTorch()
{
    ControllersFixture f;
    QSignalSpy chosen(&f.torch(), &TorchController::levelChosen);
    QCOMPARE(f.torch().level(), 100);
    QCOMPARE(f.torch().levelText(), QStringLiteral("100 %"));
    QList<int> seen;
    for (int i = 0; i < 4; ++i) {
        f.torch().nextLevel();
        seen << f.fake.torch->chosenLevel;
    }
    QCOMPARE(seen, (QList<int>{25, 50, 75, 100}));
    QCOMPARE(chosen.size(), 4);
    f.torch().setLevel(30); // from the command line
    QCOMPARE(chosen.size(), 4);
    QCOMPARE(f.torch().levelText(), QStringLiteral("30 %"));
    f.torch().nextLevel();
    QCOMPARE(f.torch().level(), 50);
    // Blinking shines at the level.
    f.torch().switchOn(true);
    f.fake.clock.advance(5 * kSecondMs);
    for (const FakeTorch::Command &c : std::as_const(f.fake.torch->commands))
        QCOMPARE(c.level, 50);
}

void TestAutoOff::choicesAreKeptForTheNextRun()
{
    QTemporaryDir config;
    const QString file = config.filePath(QStringLiteral("lumiko.conf"));
    const auto run = [&file](auto &&whileRunning) {
        FakePlatform fake;
        ControllerServices services = fake.makeForControllers();
        services.choices = std::make_unique<SettingsChoiceStore>(file);
        Controllers controllers(std::move(services));
        whileRunning(controllers);
    };
    // A first run writes nothing until the user chooses.
    run([](Controllers &c) {
        QCOMPARE(c.torch().level(), 100);
        QCOMPARE(c.autoOff().minutes(), 0);
    });
    QVERIFY(!QFile::exists(file));
    run([](Controllers &c) {
        c.torch().nextLevel();
        c.autoOff().nextChoice();
        c.autoOff().nextChoice();
    });
    QVERIFY(QFile::exists(file));
    // The command line's values are for their run only.
    run([](Controllers &c) {
        QCOMPARE(c.torch().level(), 25);
        QCOMPARE(c.autoOff().minutes(), 5);
        c.torch().setLevel(80);
        c.autoOff().setMinutes(3);
    });
    run([](Controllers &c) {
        QCOMPARE(c.torch().level(), 25);
        QCOMPARE(c.autoOff().minutes(), 5);
    });
}

// A menu choice is saved as the menu made it, and only it: not a value the command line gave
// for its run (the level of `--level 25` when O is pressed), and never a level where there
// is no torch to shine at it.
void TestAutoOff::onlyTheMenusChoiceIsSaved_data()
{
    QTest::addColumn<QByteArray>("kept"); // the file before the run; empty: none
    QTest::addColumn<bool>("flash");
    QTest::addColumn<int>("level");   // --level; 0: not given
    QTest::addColumn<int>("minutes"); // --off-after; 0: not given
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QByteArray>("after"); // empty: no file
    QTest::newRow("--level 25, then O")
        << QByteArray() << true << 25 << 0 << "O" << QByteArray("[General]\noffAfterMinutes=1\n");
    QTest::newRow("--level 33, then O")
        << QByteArray() << true << 33 << 0 << "O" << QByteArray("[General]\noffAfterMinutes=1\n");
    QTest::newRow("--level 25 over a kept 50, then O")
        << QByteArray("[General]\ntorchLevelPercent=50\n") << true << 25 << 0 << "O"
        << QByteArray("[General]\noffAfterMinutes=1\ntorchLevelPercent=50\n");
    QTest::newRow("--level 33, then T: the menu's next")
        << QByteArray() << true << 33 << 0 << "T"
        << QByteArray("[General]\ntorchLevelPercent=50\n");
    QTest::newRow("--off-after 7, then T")
        << QByteArray("[General]\noffAfterMinutes=60\n") << true << 0 << 7 << "T"
        << QByteArray("[General]\ntorchLevelPercent=25\noffAfterMinutes=60\n");
    QTest::newRow("--off-after 7, then O: the menu's next")
        << QByteArray() << true << 0 << 7 << "O" << QByteArray("[General]\noffAfterMinutes=15\n");
    QTest::newRow("no torch, a kept 25, O")
        << QByteArray("[General]\ntorchLevelPercent=25\n") << false << 0 << 0 << "O"
        << QByteArray("[General]\noffAfterMinutes=1\ntorchLevelPercent=25\n");
    QTest::newRow("no torch, T then O")
        << QByteArray("[General]\ntorchLevelPercent=25\n") << false << 0 << 0 << "TO"
        << QByteArray("[General]\noffAfterMinutes=1\ntorchLevelPercent=25\n");
    QTest::newRow("no torch, T") << QByteArray() << false << 0 << 0 << "TT" << QByteArray();
    QTest::newRow("command line only") << QByteArray() << true << 50 << 5 << "" << QByteArray();
}

void TestAutoOff::onlyTheMenusChoiceIsSaved()
{
    QFETCH(QByteArray, kept);
    QFETCH(bool, flash);
    QFETCH(int, level);
    QFETCH(int, minutes);
    QFETCH(QString, keys);
    QFETCH(QByteArray, after);
    QTemporaryDir config;
    const QString file = config.filePath(QStringLiteral("lumiko.conf"));
    if (!kept.isEmpty()) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(kept) == kept.size());
    }
    {
        FakePlatform fake;
        ControllerServices services = fake.makeForControllers(flash);
        services.choices = std::make_unique<SettingsChoiceStore>(file);
        Controllers controllers(std::move(services));
        LaunchRequest request;
        if (level)
            request.torchLevelPercent = level;
        if (minutes)
            request.offAfterMinutes = minutes;
        controllers.takeLaunch(request);
        for (const QChar key : keys) {
            if (key == u'T')
                controllers.torch().nextLevel();
            else
                controllers.autoOff().nextChoice();
        }
    }
    if (after.isEmpty()) {
        QVERIFY(!QFile::exists(file));
        return;
    }
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), after);
}

void TestAutoOff::theScreenSleepsOnceTimeIsUp()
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

void TestAutoOff::aStallDoesNotMoveTheDeadline_data()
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
void TestAutoOff::aStallDoesNotMoveTheDeadline()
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

void TestAutoOff::theTimeCountsWhileTheMachineSleeps_data()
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
void TestAutoOff::theTimeCountsWhileTheMachineSleeps()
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

void TestAutoOff::theDeadlineIsPublished()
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

void TestAutoOff::aRefusedSwitchOffIsTriedAgain_data()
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
void TestAutoOff::aRefusedSwitchOffIsTriedAgain()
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

void TestAutoOff::aLedGoneEndsTheTries()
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

void TestAutoOff::theBulbEndsTheTries()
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
void TestAutoOff::everyControlStartsTheTimeAgain()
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

// The hourglass's description says the time in words that change at most once a minute, in
// the last minute every 10 s; the time up is said once, and then that no time runs.
void TestAutoOff::screenReadersHearTheTimeNotAClock()
{
    ControllersFixture f;
    AutoOffController &autoOff = f.controllers.autoOff();
    QCOMPARE(autoOff.spokenTimeLeft(), QString());
    QList<qint64> changedAt;
    QStringList heard;
    QObject::connect(&autoOff, &AutoOffController::spokenTimeLeftChanged, &autoOff, [&] {
        changedAt << f.fake.clock.now();
        heard << autoOff.spokenTimeLeft();
    });
    autoOff.setMinutes(60);
    QCOMPARE(autoOff.spokenTimeLeft(), QStringLiteral("minutes left: 60"));
    f.fake.clock.advance(kSecondMs);
    QCOMPARE(autoOff.spokenTimeLeft(), QStringLiteral("minutes left: 60"));
    f.fake.clock.advance(kMinuteMs - kSecondMs);
    QCOMPARE(autoOff.spokenTimeLeft(), QStringLiteral("minutes left: 59"));
    f.fake.clock.advance(58 * kMinuteMs);
    QCOMPARE(autoOff.spokenTimeLeft(), QStringLiteral("minutes left: 1"));
    f.fake.clock.advance(10 * kSecondMs);
    QCOMPARE(autoOff.spokenTimeLeft(), QStringLiteral("seconds left: 50"));
    f.fake.clock.advance(49 * kSecondMs);
    QCOMPARE(autoOff.spokenTimeLeft(), QStringLiteral("seconds left: 10"));
    f.fake.clock.advance(kSecondMs);
    QCOMPARE(autoOff.spokenTimeLeft(),
             QStringLiteral("The light went out after 60 min. No time is running."));
    f.fake.clock.advance(30 * kMinuteMs);
    // 59 changes a minute apart, 5 in the last minute, 1 at the time up: never closer than
    // a minute but in the last one, and then none.
    QCOMPARE(changedAt.size(), 1 + 59 + 5 + 1);
    for (qsizetype i = 1; i < changedAt.size(); ++i) {
        const qint64 gap = changedAt[i] - changedAt[i - 1];
        const bool lastMinute = changedAt[i] > 59 * kMinuteMs;
        QVERIFY2(gap >= (lastMinute ? 10 * kSecondMs : kMinuteMs), qPrintable(heard[i]));
    }
    QCOMPARE(heard.count(QStringLiteral("The light went out after 60 min. No time is running.")),
             1);
    autoOff.setMinutes(1);
    QCOMPARE(autoOff.spokenTimeLeft(), QStringLiteral("minutes left: 1"));
    f.fake.clock.advance(kMinuteMs);
    QCOMPARE(autoOff.spokenTimeLeft(),
             QStringLiteral("The light went out after 1 min. No time is running."));
    autoOff.setMinutes(0);
    QCOMPARE(autoOff.spokenTimeLeft(), QString());
}

void TestAutoOff::theExactTimeOnRequest()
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

// On the window: a screen reader's press on each button (all but the signpost's, which ends
// the program), a move of the pointer over the palette, the wheel.
void TestAutoOff::everyPressAndMoveStartsTheTimeAgain()
{
    WindowFixture w;
    w.window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(w.window()));
    AutoOffController &autoOff = w.main.controllers().autoOff();
    const auto runDown = [&] {
        autoOff.setMinutes(5);
        w.fake.clock.advance(90 * kSecondMs);
        QVERIFY(autoOff.secondsLeft() < autoOff.minutes() * 60);
    };
    int pressed = 0;
    for (QQuickItem *item : w.window()->findChildren<QQuickItem *>()) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(item);
        QAccessibleActionInterface *actions = a ? a->actionInterface() : nullptr;
        if (!actions ||
            !actions->actionNames().contains(QAccessibleActionInterface::pressAction()) ||
            item->property("endsProgram").toBool())
            continue;
        runDown();
        const QString where = a->text(QAccessible::Name);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY2(autoOff.secondsLeft() == autoOff.minutes() * 60, qPrintable(where));
        w.menu().showMenu();
        ++pressed;
    }
    // The bulb, the knob, the phone, the ghost, the sun, the hourglass, the title, the light;
    // the screen in step and the fast-flash question's two buttons; the bolt, its − and +, the
    // telegraph key; the Morse panel's own keys: space, delete, the speed's − and +, once or
    // repeated, send, close (its keypad and presets, a Repeater's items, are no QObject
    // children of the window: they are not walked here); and the flash's colours (not shown
    // on this one-colour flash, pressed all the same).
    QCOMPARE(pressed, 8 + 3 + 4 + 7 + 1);

    // The pointer moved along the palette, no button pressed.
    QTest::mouseMove(w.window(), QPoint(160, 200)); // enter
    runDown();
    const QRectF strip = w.rect("Palette");
    QTest::mouseMove(w.window(), strip.center().toPoint());
    QTRY_COMPARE(autoOff.secondsLeft(), autoOff.minutes() * 60);
    runDown();
    QTest::mouseMove(w.window(), (strip.center() + QPointF(40, 0)).toPoint());
    QTRY_COMPARE(autoOff.secondsLeft(), autoOff.minutes() * 60);
    // The wheel.
    runDown();
    const QPointF at(160, 300);
    QWheelEvent wheel(at, w.window()->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w.window(), &wheel);
    QCOMPARE(autoOff.secondsLeft(), autoOff.minutes() * 60);
}

// What the window says of the time to a screen reader, and of a torch that would not go out.
void TestAutoOff::theWindowSaysTheTimeAndTheTorchNotPutOut()
{
    WindowFixture w;
    AutoOffController &autoOff = w.main.controllers().autoOff();
    const auto told = [&](const char *control) {
        // The click catcher, after the picture.
        QQuickItem *button = w.item(control)->childItems().value(1);
        QAccessibleInterface *a = button ? QAccessible::queryAccessibleInterface(button) : nullptr;
        return a ? a->text(QAccessible::Description) : QString();
    };
    const QString steps =
        QStringLiteral("steps to the next time: 1, 5, 15, 30 or 60 minutes, or never.");
    QCOMPARE(told("Hourglass"), QStringLiteral("Now: never; ") + steps);
    autoOff.setMinutes(5);
    w.torch().switchOn(false);
    QCOMPARE(told("Hourglass"), QStringLiteral("Now: 5 MIN; minutes left: 5; ") + steps);
    w.fake.clock.advance(kMinuteMs + 59 * kSecondMs);
    QCOMPARE(told("Hourglass"), QStringLiteral("Now: 5 MIN; minutes left: 4; ") + steps);
    // The exact time on request: a value read off the clock when asked, between ticks too.
    QAccessibleInterface *reading =
        QAccessible::queryAccessibleInterface(w.item("TimeLeftReading"));
    QVERIFY(reading);
    // A gauge: Qt Quick gives a value to a slider's role only, read-only here.
    QCOMPARE(reading->role(), QAccessible::Slider);
    QVERIFY(reading->state().readOnly);
    QCOMPARE(reading->text(QAccessible::Name), QStringLiteral("Time left"));
    QVERIFY(reading->valueInterface());
    QCOMPARE(reading->valueInterface()->currentValue().toDouble(), 181.0);
    QCOMPARE(reading->valueInterface()->maximumValue().toDouble(), 300.0);
    w.fake.clock.stall(30500); // no tick: asked all the same
    QCOMPARE(reading->valueInterface()->currentValue().toDouble(), 151.0);
    w.fake.clock.advance(0);
    w.fake.torch->refuseOff = 2;
    w.fake.clock.advance(3 * kMinuteMs + kSecondMs - 30500);
    QCOMPARE(told("Hourglass"), QStringLiteral("The light went out after 5 min. No time is "
                                               "running. Steps to the next time: 1, 5, 15, 30 "
                                               "or 60 minutes, or never."));
    // The LED refused: the notice shows over the torch's cloud, the menu hidden too, and
    // the bulb says so.
    w.menu().hideMenu();
    QVERIFY(w.torch().notPutOut());
    QVERIFY(w.item("NotPutOutLabel")->isVisible());
    QCOMPARE(w.item("NotPutOutLabel")->property("text").toString(),
             QStringLiteral("CANNOT SWITCH OFF"));
    const QString notice =
        QStringLiteral("The torch could not be switched off; Lumiko keeps trying.");
    QAccessibleInterface *label = QAccessible::queryAccessibleInterface(w.item("NotPutOutLabel"));
    QVERIFY(label);
    QCOMPARE(label->text(QAccessible::Name), notice);
    QCOMPARE(told("Bulb"), notice + QStringLiteral(" Switches the camera's torch on or off."));
    w.fake.clock.advance(kSecondMs);
    QVERIFY(!w.torch().notPutOut());
    QVERIFY(!w.item("NotPutOutLabel")->isVisible());
    QCOMPARE(told("Bulb"), QStringLiteral("Off. Switches the camera's torch on or off."));
}

QTEST_MAIN(TestAutoOff)
#include "tst_autooff.moc"
