#include "ClockSpans.h"
#include "ControllersFixture.h"
#include "SettingsChoiceStore.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace lumiko;

// The torch's level and the auto-off time as the menu steps them, both kept between runs,
// and what a screen reader hears of the time and of a torch that would not go out.
class TestAutoOffChoices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void choicesStepFromWhereTheyAre();
    void levelsStepAndReachTheTorch();
    void choicesAreKeptForTheNextRun();
    void onlyTheMenusChoiceIsSaved_data();
    void onlyTheMenusChoiceIsSaved();
    void screenReadersHearTheTimeNotAClock();
    void everyPressAndMoveStartsTheTimeAgain();
    void theWindowSaysTheTimeAndTheTorchNotPutOut();
};

void TestAutoOffChoices::choicesStepFromWhereTheyAre()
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

void TestAutoOffChoices::levelsStepAndReachTheTorch()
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

void TestAutoOffChoices::choicesAreKeptForTheNextRun()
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
void TestAutoOffChoices::onlyTheMenusChoiceIsSaved_data()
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

void TestAutoOffChoices::onlyTheMenusChoiceIsSaved()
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

// The hourglass's description says the time in words that change at most once a minute, in
// the last minute every 10 s; the time up is said once, and then that no time runs.
void TestAutoOffChoices::screenReadersHearTheTimeNotAClock()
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

// On the window: a screen reader's press on each button (all but the signpost's, which ends
// the program), a move of the pointer over the palette, the wheel.
void TestAutoOffChoices::everyPressAndMoveStartsTheTimeAgain()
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
void TestAutoOffChoices::theWindowSaysTheTimeAndTheTorchNotPutOut()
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

QTEST_MAIN(TestAutoOffChoices)
#include "tst_autooffchoices.moc"
