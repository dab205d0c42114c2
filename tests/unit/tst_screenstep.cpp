#include "ChoiceStore.h"
#include "ControllersFixture.h"
#include "ModeNamed.h"

#include <QSignalSpy>
#include <QTest>
#include <utility>

using namespace lumiko;

// The screen flashing with the torch's signal, and the question before the screen first
// flashes faster than three times a second, on the virtual clock.
class TestScreenStep : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theTorchTellsItsSignal();
    void theScreenFollowsTheLedEdgeForEdge();
    void withoutATorchTheScreenSendsTheSignalAlone();
    void reducedMotionHoldsAFastSignalStill();
    void reducedMotionAsksNothing();
    void askedOnceAndNeverAfterYes();
    void afterNoHeldUntilAFastModeIsChosenAgain();
    void theAnswerAndTheChoiceAreKept();
    void torchOnlySignalsAskNothing();
    void aFastSignalInStepAsks();
    void theStrobeAndMorseTellTheirSignal();
    void theScreenFollowsAStrobeAndMorse();
    void aStrobeInStepAboveThreeHertzAsks();
    void morseInStepAsksFromEightWordsAMinute();
};

namespace {
constexpr QRgb kBlack = 0xFF000000;

// Remembers in memory what a real store keeps in a file.
struct MemoryChoiceStore final : ChoiceStore {
    Choices kept;
    int saves = 0;
    Choices load() override { return kept; }
    bool save(Choice choice, int value) override
    {
        ++saves;
        switch (choice) {
        case Choice::TorchLevel:
            kept.torchLevelPercent = value;
            break;
        case Choice::OffAfter:
            kept.offAfterMinutes = value;
            break;
        case Choice::ScreenFollowsSignal:
            kept.screenFollowsSignal = value;
            break;
        case Choice::FastFlashesAllowed:
            kept.fastFlashesAllowed = value;
            break;
        case Choice::StrobeHz:
            kept.strobeHz = value;
            break;
        case Choice::MorseWpm:
            kept.morseWpm = value;
            break;
        case Choice::MorseRepeats:
            kept.morseRepeats = value == 1;
            break;
        case Choice::FlashColours:
            kept.flashColours = FlashColours(value);
            break;
        }
        return true;
    }
    bool saveMessage(const QString &text) override
    {
        ++saves;
        kept.morseMessage = text;
        return true;
    }
};

QRgb surface(ControllersFixture &f)
{
    return f.light().bottomColor().rgba();
}

// The mode's colours over `ms`, as the window would show them at each 10 ms.
int colourChanges(ControllersFixture &f, int ms)
{
    int changes = 0;
    QRgb last = surface(f);
    for (int t = 0; t < ms; t += 10) {
        f.fake.clock.advance(10);
        if (surface(f) != last)
            ++changes;
        last = surface(f);
    }
    return changes;
}
} // namespace

void TestScreenStep::theTorchTellsItsSignal()
{
    ControllersFixture f;
    QCOMPARE(f.torch().signalLit(), false);
    QCOMPARE(f.torch().signalChangesPerSecond(), 0.0);
    QSignalSpy lit(&f.torch(), &TorchController::signalLitChanged);
    f.torch().toggleTorch();
    // Steady: lit while on, no signal changing.
    QCOMPARE(f.torch().signalLit(), true);
    QCOMPARE(lit.count(), 1);
    QCOMPARE(f.torch().signalChangesPerSecond(), 0.0);
    f.turnKnobTo(1); // 0.5 s: two changes a second
    QCOMPARE(f.torch().signalChangesPerSecond(), 2.0);
    f.turnKnobTo(BlinkSequencer::SosPosition); // 500 ms dots
    QCOMPARE(f.torch().signalChangesPerSecond(), 2.0);
    // The phase follows the LED through a whole SOS.
    for (int t = 0; t < 12000; t += 10) {
        f.fake.clock.advance(10);
        QCOMPARE(f.torch().signalLit(), f.fake.torch->isLit());
    }
    QVERIFY2(lit.count() >= 16, qPrintable(QString::number(lit.count())));
    f.torch().toggleTorch();
    QCOMPARE(f.torch().signalLit(), false);
    QCOMPARE(f.torch().signalChangesPerSecond(), 0.0);
}

void TestScreenStep::theScreenFollowsTheLedEdgeForEdge()
{
    ControllersFixture f;
    f.light().stepAlongPalette(false, 5, QSizeF(320, 34));
    const QRgb picked = f.light().fillColor().rgba();
    QVERIFY(picked != kBlack);
    f.light().toggleScreenFollowsSignal();
    QVERIFY(f.light().screenFollowsSignal());
    QVERIFY(!f.light().inStep()); // no signal yet
    f.turnKnobTo(BlinkSequencer::SosPosition);
    f.torch().toggleTorch();
    QVERIFY(f.light().inStep());
    QVERIFY(!f.light().heldStill());
    QVERIFY(!f.light().flashQuestionShown()); // an SOS changes twice a second at most
    // At every LED command the screen has changed too, within the same handler.
    qsizetype commandsSeen = f.fake.torch->commands.size();
    int edges = 0;
    for (int t = 0; t < 20000; ++t) {
        f.fake.clock.advance(1);
        QCOMPARE(surface(f), f.fake.torch->isLit() ? picked : kBlack);
        QCOMPARE(f.light().topColor().rgba(), surface(f));
        if (f.fake.torch->commands.size() != commandsSeen) {
            ++edges;
            commandsSeen = f.fake.torch->commands.size();
        }
    }
    QVERIFY2(edges >= 30, qPrintable(QString::number(edges)));
    QCOMPARE(f.light().activeEffect(), -1);
    // Off again, the mode's own light is back.
    f.torch().toggleTorch();
    QVERIFY(!f.light().inStep());
    QCOMPARE(surface(f), picked);
}

void TestScreenStep::withoutATorchTheScreenSendsTheSignalAlone()
{
    ControllersFixture f(false);
    f.torch().toggleTorch();
    QVERIFY(!f.torch().lit()); // the bulb does nothing while the screen does not follow
    f.light().toggleScreenFollowsSignal();
    QVERIFY(f.torch().worksWithoutLed());
    f.turnKnobTo(BlinkSequencer::SosPosition);
    f.torch().toggleTorch();
    QVERIFY(f.torch().lit());
    QVERIFY(f.light().inStep());
    int dark = 0, lit = 0;
    for (int t = 0; t < 12000; t += 10) {
        f.fake.clock.advance(10);
        (surface(f) == kBlack ? dark : lit) += 1;
        QCOMPARE(surface(f) != kBlack, f.torch().signalLit());
    }
    QVERIFY(dark > 100 && lit > 100);
    // Not following any more, the bulb is off and does nothing again.
    f.light().toggleScreenFollowsSignal();
    QVERIFY(!f.torch().lit());
    QVERIFY(!f.torch().worksWithoutLed());
}

void TestScreenStep::reducedMotionHoldsAFastSignalStill()
{
    ControllersFixture f;
    const QRgb picked = f.light().fillColor().rgba();
    f.light().setReducedMotion(true);
    f.light().setScreenFollowsSignal(true);
    // A strobe of 10 Hz: twenty changes a second.
    f.light().setSignal(true, 20);
    QVERIFY(f.light().heldStill());
    QVERIFY(!f.light().flashQuestionShown());
    f.light().setSignal(false, 20);
    QCOMPARE(surface(f), picked); // lit still, not dark
    // A slow one is followed all the same.
    f.light().setSignal(false, 2);
    QVERIFY(!f.light().heldStill());
    QCOMPARE(surface(f), kBlack);
    // Held from the fourth change a second, below the question's bar (more than six): the
    // desktop's wish is the stricter.
    for (const auto &[changes, held] :
         {std::pair{3.0, false}, {4.0, true}, {6.0, true}, {7.0, true}}) {
        f.light().setSignal(false, changes);
        QCOMPARE(f.light().heldStill(), held);
        QVERIFY(!f.light().flashQuestionShown());
        QCOMPARE(surface(f), held ? picked : kBlack);
    }
    f.light().setSignal(false, 2);
    // The desktop's wish gone, the fast one is asked about.
    f.light().setSignal(true, 20);
    f.light().setReducedMotion(false);
    QVERIFY(f.light().flashQuestionShown());
}

void TestScreenStep::reducedMotionAsksNothing()
{
    ControllersFixture f;
    f.light().setReducedMotion(true);
    f.switchModeTo(modeNamed("DISCO"));
    QVERIFY(!f.light().flashQuestionShown());
    QVERIFY(!f.light().heldStill());
    QVERIFY(f.light().screenChangesPerSecond() <= CalmChangesPerSecond);
    // Slowed, not held: at most three changes in any second.
    const int changes = colourChanges(f, 3000);
    QVERIFY2(changes > 0 && changes <= 3 * CalmChangesPerSecond,
             qPrintable(QString::number(changes)));
}

void TestScreenStep::askedOnceAndNeverAfterYes()
{
    ControllersFixture f;
    QSignalSpy allowed(&f.light(), &ScreenLightController::fastFlashesAllowedChosen);
    f.switchModeTo(modeNamed("DISCO"));
    QVERIFY(f.light().screenChangesPerSecond() > CalmChangesPerSecond);
    QVERIFY(f.light().flashQuestionShown());
    QVERIFY(f.light().heldStill());
    QCOMPARE(colourChanges(f, 2000), 0); // held still while asked
    f.light().goOnFlashing();
    QCOMPARE(allowed.count(), 1);
    QVERIFY(!f.light().flashQuestionShown());
    QVERIFY(!f.light().heldStill());
    QVERIFY(colourChanges(f, 2000) > 6);
    // Round the modes and back: never asked again.
    f.light().nextLightMode();
    f.switchModeTo(modeNamed("DISCO"));
    QVERIFY(!f.light().flashQuestionShown());
    QVERIFY(!f.light().heldStill());
    // An answer with no question changes nothing.
    f.light().goOnFlashing();
    QCOMPARE(allowed.count(), 1);
}

void TestScreenStep::afterNoHeldUntilAFastModeIsChosenAgain()
{
    ControllersFixture f;
    QSignalSpy allowed(&f.light(), &ScreenLightController::fastFlashesAllowedChosen);
    f.switchModeTo(modeNamed("DISCO"));
    QVERIFY(f.light().flashQuestionShown());
    f.light().keepStill();
    QVERIFY(!f.light().flashQuestionShown());
    QVERIFY(f.light().heldStill());
    QCOMPARE(colourChanges(f, 3000), 0);
    QVERIFY(!f.light().flashQuestionShown()); // not asked again meanwhile
    QCOMPARE(allowed.count(), 0);
    // The next mode is calm: nothing held, nothing asked.
    f.light().nextLightMode();
    QVERIFY(!f.light().heldStill());
    QVERIFY(!f.light().flashQuestionShown());
    // DISCO chosen again: asked again.
    f.switchModeTo(modeNamed("DISCO"));
    QVERIFY(f.light().flashQuestionShown());
}

void TestScreenStep::theAnswerAndTheChoiceAreKept()
{
    FakePlatform fake;
    auto store = std::make_unique<MemoryChoiceStore>();
    MemoryChoiceStore *kept = store.get();
    {
        ControllerServices services = fake.makeForControllers();
        services.choices = std::move(store);
        Controllers controllers(std::move(services));
        ScreenLightController &light = controllers.light();
        QVERIFY(!light.screenFollowsSignal());
        light.toggleScreenFollowsSignal();
        QCOMPARE(kept->kept.screenFollowsSignal, 1);
        while (light.light().mode() != modeNamed("DISCO"))
            light.nextLightMode();
        QVERIFY(light.flashQuestionShown());
        light.keepStill();
        QCOMPARE(kept->kept.fastFlashesAllowed, 0); // no is not kept: asked again next time
        light.nextLightMode();
        while (light.light().mode() != modeNamed("DISCO"))
            light.nextLightMode();
        QVERIFY(light.flashQuestionShown());
        light.goOnFlashing();
        QCOMPARE(kept->kept.fastFlashesAllowed, 1);
        store.reset(new MemoryChoiceStore(*kept));
    }
    // The next run.
    ControllerServices services = fake.makeForControllers();
    services.choices = std::move(store);
    Controllers controllers(std::move(services));
    ScreenLightController &light = controllers.light();
    QVERIFY(light.screenFollowsSignal());
    while (light.light().mode() != modeNamed("DISCO"))
        light.nextLightMode();
    QVERIFY(!light.flashQuestionShown());
    QVERIFY(!light.heldStill());
}

void TestScreenStep::torchOnlySignalsAskNothing()
{
    ControllersFixture f;
    // The screen not in step: a torch signal of any speed is the LED's alone.
    f.light().setSignal(true, 40);
    QVERIFY(!f.light().inStep());
    QVERIFY(!f.light().flashQuestionShown());
    QVERIFY(!f.light().heldStill());
    f.turnKnobTo(BlinkSequencer::SosPosition);
    f.torch().toggleTorch();
    f.fake.clock.advance(5000);
    QVERIFY(!f.light().flashQuestionShown());
    QCOMPARE(f.light().screenChangesPerSecond(), 0.0);
}

void TestScreenStep::aFastSignalInStepAsks()
{
    ControllersFixture f;
    const QRgb picked = f.light().fillColor().rgba();
    f.light().setScreenFollowsSignal(true);
    f.light().setSignal(false, 10);
    QVERIFY(f.light().flashQuestionShown());
    QCOMPARE(surface(f), picked); // held lit while asked
    f.light().goOnFlashing();
    QCOMPARE(surface(f), kBlack);
    f.light().setSignal(true, 10);
    QCOMPARE(surface(f), picked);
}

void TestScreenStep::theStrobeAndMorseTellTheirSignal()
{
    ControllersFixture f;
    f.torch().setStrobeRate(5);
    f.torch().startStrobe();
    // Five flashes a second: ten changes, lit from the first moment.
    QCOMPARE(f.torch().signalChangesPerSecond(), 10.0);
    QVERIFY(f.fake.torch->isLit());
    QCOMPARE(f.torch().signalLit(), true);
    for (int t = 0; t < 3000; ++t) {
        f.fake.clock.advance(1);
        QCOMPARE(f.torch().signalLit(), f.fake.torch->isLit());
    }
    f.torch().setStrobeRate(20);
    QCOMPARE(f.torch().signalChangesPerSecond(), 40.0);
    // Switched off and on again in whatever step: the phase is the LED's all along.
    for (int round = 0; round < 7; ++round) {
        f.fake.clock.advance(17);
        f.torch().toggleTorch();
        QCOMPARE(f.torch().signalLit(), f.fake.torch->isLit());
        f.fake.clock.advance(11);
        f.torch().toggleTorch();
        QCOMPARE(f.torch().signalLit(), f.fake.torch->isLit());
        for (int t = 0; t < 200; ++t) {
            f.fake.clock.advance(1);
            QCOMPARE(f.torch().signalLit(), f.fake.torch->isLit());
        }
    }
    f.torch().stopSignal();
    QCOMPARE(f.torch().signalChangesPerSecond(), 0.0);
    QCOMPARE(f.torch().signalLit(), f.fake.torch->isLit());

    // A text at 20 words a minute: 60 ms dots, the fastest changes.
    f.torch().setMorseWpm(20);
    f.torch().setMorseMessage(QStringLiteral("PARIS SOS"));
    f.torch().sendMorse();
    QVERIFY(f.torch().sendingMorse());
    QCOMPARE(qRound(f.torch().signalChangesPerSecond() * 1000), 16667);
    int edges = 0;
    bool wasLit = f.fake.torch->isLit();
    for (int t = 0; t < 20000 && f.torch().sendingMorse(); ++t) {
        f.fake.clock.advance(1);
        QCOMPARE(f.torch().signalLit(), f.fake.torch->isLit());
        if (f.fake.torch->isLit() != wasLit) {
            ++edges;
            wasLit = f.fake.torch->isLit();
        }
    }
    QVERIFY(!f.torch().sendingMorse()); // sent once, and over
    QVERIFY2(edges >= 40, qPrintable(QString::number(edges)));
    QVERIFY(!f.fake.torch->isLit());
    QCOMPARE(f.torch().signalLit(), false);
    QCOMPARE(f.torch().signalChangesPerSecond(), 0.0);
}

void TestScreenStep::theScreenFollowsAStrobeAndMorse()
{
    ControllersFixture f;
    f.light().stepAlongPalette(false, 5, QSizeF(320, 34));
    const QRgb picked = f.light().fillColor().rgba();
    f.light().toggleScreenFollowsSignal();
    // One flash a second: two changes, calm.
    f.torch().setStrobeRate(1);
    f.torch().startStrobe();
    QVERIFY(f.light().inStep());
    QVERIFY(!f.light().flashQuestionShown());
    for (int t = 0; t < 4000; ++t) {
        f.fake.clock.advance(1);
        QCOMPARE(surface(f), f.fake.torch->isLit() ? picked : kBlack);
    }
    // Morse at 15 words a minute flashes faster: asked, then followed edge for edge.
    f.torch().setMorseMessage(QStringLiteral("SOS"));
    f.torch().sendMorse();
    QVERIFY(f.light().flashQuestionShown());
    QCOMPARE(surface(f), picked);
    f.light().goOnFlashing();
    int edges = 0;
    bool wasLit = f.fake.torch->isLit();
    for (int t = 0; t < 20000 && f.torch().sendingMorse(); ++t) {
        f.fake.clock.advance(1);
        // At the end the screen is no longer in step: its own light again.
        if (!f.light().inStep())
            break;
        QCOMPARE(surface(f), f.fake.torch->isLit() ? picked : kBlack);
        if (f.fake.torch->isLit() != wasLit) {
            ++edges;
            wasLit = f.fake.torch->isLit();
        }
    }
    QVERIFY2(edges >= 17, qPrintable(QString::number(edges)));
    QVERIFY(!f.torch().sendingMorse());
    QVERIFY(!f.light().inStep());
    QCOMPARE(surface(f), picked);
}

void TestScreenStep::aStrobeInStepAboveThreeHertzAsks()
{
    {
        // The torch alone: a strobe of any rate asks nothing.
        ControllersFixture f;
        f.torch().setStrobeRate(20);
        f.torch().startStrobe();
        f.fake.clock.advance(2000);
        QVERIFY(!f.light().flashQuestionShown());
        QVERIFY(!f.light().heldStill());
    }
    ControllersFixture f;
    const QRgb picked = f.light().fillColor().rgba();
    f.light().toggleScreenFollowsSignal();
    f.torch().setStrobeRate(1);
    f.torch().startStrobe();
    // Every rate: a strobe's flash is its lit half and its dark half, so asked (and held until
    // answered) from 4 Hz, more than three flashes a second, and never up to 3 Hz.
    for (int hz = 1; hz <= 20; ++hz) {
        f.torch().setStrobeRate(hz);
        QCOMPARE(f.torch().strobeHz(), hz);
        QCOMPARE(f.light().flashQuestionShown(), hz > 3);
        QCOMPARE(f.light().heldStill(), hz > 3);
    }
    // Held lit while asked, whatever the LED does.
    for (int t = 0; t < 1000; ++t) {
        f.fake.clock.advance(1);
        QCOMPARE(surface(f), picked);
    }
    f.light().keepStill();
    QVERIFY(f.light().heldStill());
    QVERIFY(!f.light().flashQuestionShown());
    // Another rate is another signal: asked again.
    f.torch().stepStrobeRate(-1);
    QVERIFY(f.light().flashQuestionShown());
}

// A dot and the gap after it are a flash: 2.9 a second at 7 words a minute (a dot of
// 171 ms), asked about from 8 (3.3 a second); in step at 7, the screen follows the LED.
void TestScreenStep::morseInStepAsksFromEightWordsAMinute()
{
    for (int wpm = 5; wpm <= 30; ++wpm) {
        ControllersFixture f;
        const QRgb picked = f.light().fillColor().rgba();
        f.light().toggleScreenFollowsSignal();
        f.torch().setMorseWpm(wpm);
        f.torch().setMorseMessage(QStringLiteral("EEE"));
        f.torch().sendMorse();
        QVERIFY(f.light().inStep());
        QCOMPARE(f.light().flashQuestionShown(), wpm >= 8);
        if (wpm >= 8)
            continue;
        int changes = 0;
        QRgb was = surface(f);
        for (int t = 0; t < 1000; ++t) {
            f.fake.clock.advance(1);
            QCOMPARE(surface(f), f.fake.torch->isLit() ? picked : kBlack);
            changes += surface(f) != was;
            was = surface(f);
        }
        // At most three flashes (six changes) in the first second.
        QVERIFY2(changes > 0 && changes <= 6, qPrintable(QString::number(changes)));
    }
}

QTEST_GUILESS_MAIN(TestScreenStep)
#include "tst_screenstep.moc"
