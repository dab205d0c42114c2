#include "ControllersFixture.h"
#include "SettingsChoiceStore.h"
#include "WindowFixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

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
    AutoOffController &autoOff = f.controllers.autoOff;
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
    QCOMPARE(f.controllers.autoOff.minutes(), 0);
    f.torch().switchOn(false);
    f.fake.clock.advance(25 * 60 * kMinuteMs);
    QVERIFY(f.torch().lit());
    QVERIFY(f.fake.torch->lit);
    QVERIFY(!f.controllers.autoOff.ranOut());
    QVERIFY(!f.controllers.autoOff.timer().isActive()); // nothing ticks for it
}

void TestAutoOff::anActionStartsTheTimeAgain()
{
    ControllersFixture f;
    AutoOffController &autoOff = f.controllers.autoOff;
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
    AutoOffController &autoOff = f.controllers.autoOff;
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
    f.controllers.autoOff.setMinutes(minutes);
    f.fake.clock.advance(afterMs);
    QCOMPARE(f.controllers.autoOff.timeLeftText(), shown);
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
        Platform platform = fake.make();
        platform.choices = std::make_unique<SettingsChoiceStore>(file);
        Controllers controllers(std::move(platform));
        whileRunning(controllers);
    };
    // A first run writes nothing until the user chooses.
    run([](Controllers &c) {
        QCOMPARE(c.torch.level(), 100);
        QCOMPARE(c.autoOff.minutes(), 0);
    });
    QVERIFY(!QFile::exists(file));
    run([](Controllers &c) {
        c.torch.nextLevel();
        c.autoOff.nextChoice();
        c.autoOff.nextChoice();
    });
    QVERIFY(QFile::exists(file));
    // The command line's values are for their run only.
    run([](Controllers &c) {
        QCOMPARE(c.torch.level(), 25);
        QCOMPARE(c.autoOff.minutes(), 5);
        c.torch.setLevel(80);
        c.autoOff.setMinutes(3);
    });
    run([](Controllers &c) {
        QCOMPARE(c.torch.level(), 25);
        QCOMPARE(c.autoOff.minutes(), 5);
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
        Platform platform = fake.make(flash);
        platform.choices = std::make_unique<SettingsChoiceStore>(file);
        Controllers controllers(std::move(platform));
        LaunchRequest request;
        if (level)
            request.torchLevelPercent = level;
        if (minutes)
            request.offAfterMinutes = minutes;
        controllers.takeLaunch(request);
        for (const QChar key : keys) {
            if (key == u'T')
                controllers.torch.nextLevel();
            else
                controllers.autoOff.nextChoice();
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
    AutoOffController &autoOff = w.main.controllers().autoOff;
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

QTEST_MAIN(TestAutoOff)
#include "tst_autooff.moc"
