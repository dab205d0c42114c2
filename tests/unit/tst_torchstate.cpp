/*
 * Drives the torch's controller against a fake LED and a fake battery and checks what it shows,
 * says and sends. A test changes a fake either through becomes(), which tells the controller of
 * the change, or by setting its fields, which the controller meets at its next command or read.
 * Results are then read on both sides: the bulb, level and notice from the controller, and the
 * commands, level and light from the fake. Signal spies count the announcements, so a notice given
 * twice or a launch's value announced as the user's choice would show.
 */
#include "ControllersFixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace lumiko;

// Who holds the light, the flash's colours and the battery, as the torch's controller shows
// and says them, on the virtual clock.
class TestTorchState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void coloursStepRoundAndLightOnlyThoseChosen();
    void aOneColourFlashOffersNoColours();
    void aLaunchsColoursAreNotKeptButTheMenusAre();
    void noticeForEachCondition_data();
    void noticeForEachCondition();
    void theCameraLettingGoIsTakenBackAtTheNextSwitchOn();
    void aFaultPutsTheBulbOutAndBlinkingStops();
    void theCloudShowsTheLevelActuallyShining();
    void lowBatteryStepsDownOnceAndSaysSo();
    void emptyBatteryPutsTheTorchOutAndKeepsItDark();
    void switchingOffIsNeverRefused();
    void noticesInTheInterfaceLanguage();
};

// Three steps go from BOTH through WHITE and WARM back to BOTH. Each reaches the LED at once and
// emits both the changed and the chosen signal.
void TestTorchState::coloursStepRoundAndLightOnlyThoseChosen()
{
    ControllersFixture f;
    f.fake.torch->twoColours = true;
    QVERIFY(f.torch().offersFlashColours());
    QSignalSpy changed(&f.torch(), &TorchController::flashColoursChanged);
    QSignalSpy chosen(&f.torch(), &TorchController::flashColoursChosen);
    QCOMPARE(f.torch().flashColoursText(), QStringLiteral("BOTH"));
    f.torch().nextFlashColours();
    QCOMPARE(f.fake.torch->colours, FlashColours::White);
    QCOMPARE(f.torch().flashColoursText(), QStringLiteral("WHITE"));
    QCOMPARE(f.torch().spokenFlashColours(), QStringLiteral("White LEDs only."));
    f.torch().nextFlashColours();
    QCOMPARE(f.fake.torch->colours, FlashColours::Warm);
    QCOMPARE(f.torch().flashColoursText(), QStringLiteral("WARM"));
    f.torch().nextFlashColours();
    QCOMPARE(f.fake.torch->colours, FlashColours::All);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(chosen.count(), 3);
    QCOMPARE(chosen.at(1).at(0).toInt(), int(FlashColours::Warm));
}

// With one colour a step does nothing: no choice is announced and the LED stays on All.
void TestTorchState::aOneColourFlashOffersNoColours()
{
    ControllersFixture f;
    QVERIFY(!f.torch().offersFlashColours());
    QSignalSpy chosen(&f.torch(), &TorchController::flashColoursChosen);
    f.torch().nextFlashColours();
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(f.fake.torch->colours, FlashColours::All);
}

// flashColoursChosen marks a choice to keep. The launch sets the LED's colours without emitting
// it; the menu's step emits it once and goes on from the launch's colour, from Warm round to All.
void TestTorchState::aLaunchsColoursAreNotKeptButTheMenusAre()
{
    ControllersFixture f;
    f.fake.torch->twoColours = true;
    QSignalSpy chosen(&f.torch(), &TorchController::flashColoursChosen);
    LaunchRequest request;
    request.torch = TorchRequest::Steady;
    request.flashColours = FlashColours::Warm;
    f.controllers.takeLaunch(request);
    QVERIFY(f.torch().lit());
    QCOMPARE(f.fake.torch->colours, FlashColours::Warm);
    QCOMPARE(chosen.count(), 0);
    f.torch().nextFlashColours(); // round to both
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(f.fake.torch->colours, FlashColours::All);
}

// A refusal goes with the state Refused and a fault with Fault; elsewhere both are None. Empty
// texts stand for no notice. The enums pass through the table as int and are cast back in the
// test.
void TestTorchState::noticeForEachCondition_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<bool>("camera");
    using S = TorchState;
    using R = TorchRefusal;
    using F = TorchFault;
    QTest::newRow("ready") << int(S::Ready) << int(R::None) << int(F::None) << QString()
                           << QString() << false;
    QTest::newRow("camera") << int(S::HeldByCamera) << int(R::None) << int(F::None)
                            << "CAMERA HAS THE FLASH"
                            << "The camera is using the flash; the torch lights once it lets go."
                            << true;
    QTest::newRow("no seat") << int(S::Refused) << int(R::NoSeat) << int(F::None) << "NO SEAT"
                             << "The system refused the flash: this login has no seat." << false;
    QTest::newRow("not in front")
        << int(S::Refused) << int(R::NotInForeground) << int(F::None) << "SESSION NOT IN FRONT"
        << "The system refused the flash: this login is not the one in front." << false;
    QTest::newRow("not permitted")
        << int(S::Refused) << int(R::NotPermitted) << int(F::None) << "NOT ALLOWED"
        << "The system refused the flash: this user may not set it." << false;
    QTest::newRow("refused") << int(S::Refused) << int(R::Other) << int(F::None) << "FLASH REFUSED"
                             << "The system refused to set the flash." << false;
    QTest::newRow("too hot") << int(S::Fault) << int(R::None) << int(F::OverTemperature)
                             << "FLASH TOO HOT"
                             << "The flash got too hot and was switched off." << false;
    QTest::newRow("over-current") << int(S::Fault) << int(R::None) << int(F::OverCurrent)
                                  << "FLASH OVERLOAD"
                                  << "The flash drew too much current and was switched off."
                                  << false;
    QTest::newRow("under-voltage")
        << int(S::Fault) << int(R::None) << int(F::UnderVoltage) << "FLASH LOW VOLTAGE"
        << "The flash had too little voltage and was switched off." << false;
    QTest::newRow("other fault") << int(S::Fault) << int(R::None) << int(F::Other) << "FLASH FAULT"
                                 << "The flash reported a fault and was switched off." << false;
}

void TestTorchState::noticeForEachCondition()
{
    QFETCH(int, state);
    QFETCH(int, refusal);
    QFETCH(int, fault);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QFETCH(bool, camera);
    ControllersFixture f;
    f.torch().toggleTorch();
    // Made after the press, so it counts the notice of the condition alone: one change, or none
    // for the row that stays ready.
    QSignalSpy notice(&f.torch(), &TorchController::noticeChanged);
    // The detail text must not reach the user; no row expects it in the shown or the spoken
    // notice.
    f.fake.torch->becomes({TorchState(state), TorchRefusal(refusal), TorchFault(fault), "detail"});
    QCOMPARE(f.torch().noticeText(), shown);
    QCOMPARE(f.torch().spokenNotice(), spoken);
    QCOMPARE(f.torch().heldByCamera(), camera);
    QCOMPARE(notice.count(), shown.isEmpty() ? 0 : 1);
    // Ready again: the notice goes.
    f.fake.torch->becomes({});
    QCOMPARE(f.torch().noticeText(), QString());
    QCOMPARE(f.torch().spokenNotice(), QString());
}

// The fake's fields change without becomes(), so nothing tells the controller that the camera let
// go. The second press has to try the LED again rather than rely on the notice still up.
void TestTorchState::theCameraLettingGoIsTakenBackAtTheNextSwitchOn()
{
    ControllersFixture f;
    f.fake.torch->works = false;
    f.fake.torch->heldCondition = {TorchState::HeldByCamera, {}, {}, "busy"};
    f.torch().toggleTorch();
    QVERIFY(!f.torch().lit());
    QVERIFY(f.torch().heldByCamera());
    // The camera lets go: the next switch-on lights and the notice ends.
    f.fake.torch->works = true;
    f.fake.torch->heldCondition = {};
    f.torch().toggleTorch();
    QVERIFY(f.torch().lit());
    QVERIFY(!f.torch().heldByCamera());
    QCOMPARE(f.torch().noticeText(), QString());
}

void TestTorchState::aFaultPutsTheBulbOutAndBlinkingStops()
{
    ControllersFixture f;
    // The knob stands at a blink rate, so blink phases would light the LED again if the fault did
    // not end them.
    f.turnKnobTo(1);
    f.torch().toggleTorch();
    QVERIFY(f.torch().lit());
    QSignalSpy lit(&f.torch(), &TorchController::litChanged);
    f.fake.torch->becomes({TorchState::Fault, {}, TorchFault::OverTemperature, "hot"});
    QVERIFY(!f.torch().lit());
    QCOMPARE(lit.count(), 1);
    // Commands up to the fault are left out of the check. Those of the next 5 s may be
    // switch-offs, but none may light the LED.
    const auto sent = f.fake.torch->commands.size();
    f.fake.clock.advance(5000);
    // No blink lights it again.
    for (auto i = sent; i < f.fake.torch->commands.size(); ++i)
        QCOMPARE(f.fake.torch->commands.at(i).mode, TorchMode::Off);
    QVERIFY(!f.fake.torch->lit);
    QCOMPARE(f.torch().noticeText(), QStringLiteral("FLASH TOO HOT"));
}

// The chosen level and the one the LED reports are kept apart. level() and its text give the
// reported one while the torch is lit, and the text returns to the chosen one once it is dark.
void TestTorchState::theCloudShowsTheLevelActuallyShining()
{
    ControllersFixture f;
    f.torch().setLevel(50);
    QCOMPARE(f.torch().levelText(), QStringLiteral("50 %"));
    f.fake.torch->readBack = 100; // an on/off LED: any value is its one level
    f.torch().toggleTorch();
    QCOMPARE(f.torch().level(), 100);
    QCOMPARE(f.torch().levelText(), QStringLiteral("100 %"));
    // The sun steps on from the level chosen, not the one shining.
    f.fake.torch->readBack = 60;
    // From the chosen 50 the step goes to 75, of which the LED reports 60. Stepping from the 100
    // shown before would have wrapped round to 25.
    f.torch().nextLevel();
    QCOMPARE(f.fake.torch->chosenLevel, 75);
    QCOMPARE(f.torch().levelText(), QStringLiteral("60 %"));
    f.torch().toggleTorch();
    QCOMPARE(f.torch().levelText(), QStringLiteral("75 %"));
}

// The step down comes once per spell of low battery, which starts at 10 % while discharging.
// Charging ends the spell and readies the next.
void TestTorchState::lowBatteryStepsDownOnceAndSaysSo()
{
    ControllersFixture f{ControllersFixture::WithBattery{}};
    QVERIFY(f.fake.battery);
    f.fake.battery->becomes(50, BatteryState::Discharging);
    f.torch().toggleTorch();
    QCOMPARE(f.fake.torch->chosenLevel, 100);
    QSignalSpy notice(&f.torch(), &TorchController::noticeChanged);
    // 11 % is one above the limit and changes nothing; 10 % dims the torch to 25 but leaves it
    // lit.
    f.fake.battery->becomes(11, BatteryState::Discharging);
    QCOMPARE(f.fake.torch->chosenLevel, 100);
    f.fake.battery->becomes(10, BatteryState::Discharging);
    QCOMPARE(f.fake.torch->chosenLevel, 25);
    QVERIFY(f.torch().lit());
    QCOMPARE(f.torch().noticeText(), QStringLiteral("BATTERY LOW: DIMMED"));
    QCOMPARE(f.torch().spokenNotice(),
             QStringLiteral("The battery is low: the torch was dimmed to its lowest level."));
    QCOMPARE(notice.count(), 1);
    // The user turns it up again: theirs, not stepped down a second time.
    f.torch().nextLevel();
    // The user's step takes 25 to 50, and the fall to 8 % leaves it there. The spy stays at 1, so
    // the notice is not given again.
    QCOMPARE(f.fake.torch->chosenLevel, 50);
    f.fake.battery->becomes(8, BatteryState::Discharging);
    QCOMPARE(f.fake.torch->chosenLevel, 50);
    QCOMPARE(notice.count(), 1);
    // Charging ends the notice.
    f.fake.battery->becomes(8, BatteryState::Charging);
    QCOMPARE(f.torch().noticeText(), QString());
    // One change for the notice coming, one for it going.
    QCOMPARE(notice.count(), 2);
    // A new spell steps it down again.
    f.fake.battery->becomes(9, BatteryState::Discharging);
    // 9 % is more than the 8 % before, yet it dims: what counts is discharging again at or below
    // the limit, not a further fall.
    QCOMPARE(f.fake.torch->chosenLevel, 25);
}

// An empty battery overrides a press and a launch alike. The refused attempts must leave the torch
// off and not merely dark, or the first press after plugging in would switch it off instead of
// lighting it.
void TestTorchState::emptyBatteryPutsTheTorchOutAndKeepsItDark()
{
    ControllersFixture f{ControllersFixture::WithBattery{}};
    f.fake.battery->becomes(20, BatteryState::Discharging);
    f.torch().toggleTorch();
    QVERIFY(f.torch().lit());
    f.fake.battery->becomes(3, BatteryState::Discharging);
    QVERIFY(!f.torch().lit());
    QVERIFY(!f.fake.torch->lit);
    QCOMPARE(f.torch().noticeText(), QStringLiteral("BATTERY EMPTY"));
    QCOMPARE(f.torch().spokenNotice(),
             QStringLiteral("The battery is nearly empty: the torch stays off until it charges."));
    // A press does not light it; a launch neither.
    f.torch().toggleTorch();
    QVERIFY(!f.fake.torch->lit);
    f.torch().switchOn(false);
    QVERIFY(!f.fake.torch->lit);
    QCOMPARE(f.torch().noticeText(), QStringLiteral("BATTERY EMPTY"));
    // Plugged in: the notice ends, the torch lights again.
    f.fake.battery->becomes(3, BatteryState::Charging);
    // The battery is still at 3 %: charging lifts the block, not a higher charge.
    QCOMPARE(f.torch().noticeText(), QString());
    f.torch().toggleTorch();
    QVERIFY(f.fake.torch->lit);
}

// The empty battery bars lighting, not switching off; a press refused here would leave the torch
// burning on the last of the charge.
void TestTorchState::switchingOffIsNeverRefused()
{
    ControllersFixture f{ControllersFixture::WithBattery{}};
    f.torch().toggleTorch();
    QVERIFY(f.fake.torch->lit);
    // Empty without a change told (read at the press): the press still switches off.
    f.fake.battery->present = true;
    // Set directly and not through becomes(), so the torch is still lit at 2 % when the press
    // comes.
    f.fake.battery->percent = 2;
    f.fake.battery->now = BatteryState::Discharging;
    f.torch().toggleTorch();
    QVERIFY(!f.fake.torch->lit);
    QVERIFY(!f.torch().lit());
}

// The texts are checked to differ from the English ones, not to equal a German wording, so a
// reworded translation still passes. An empty notice would differ too, hence the separate check
// for it.
void TestTorchState::noticesInTheInterfaceLanguage()
{
    ControllersFixture f{true, QStringLiteral("de")};
    f.fake.torch->twoColours = true;
    f.fake.torch->becomes({TorchState::HeldByCamera, {}, {}, "busy"});
    QVERIFY(!f.torch().noticeText().isEmpty());
    QVERIFY(f.torch().noticeText() != QStringLiteral("CAMERA HAS THE FLASH"));
    QVERIFY(f.torch().flashColoursText() != QStringLiteral("BOTH"));
}

// Controllers and fakes are all these tests use, no window, so an application without a GUI is
// enough.
QTEST_GUILESS_MAIN(TestTorchState)
#include "tst_torchstate.moc"
