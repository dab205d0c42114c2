#include "BlinkSequencer.h"
#include "FakePlatform.h"
#include "TorchSwitch.h"

#include <QTest>

using namespace lumiko;

// The torch switch and the blink/SOS sequencer through their own API, on a virtual clock
// with a fake torch.
class TestBlinkSequencer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void twoClicksOnAndOff();
    void noTorchIgnoresEveryClick();
    void knobPositions_data();
    void knobPositions();
    void newRateRestartsThePeriod();
    void sosPassTimings();
    void tenSosPassesDoNotDrift();
    void positionZeroRelightsInAGap();
    void positionZeroWithTorchOffSendsNothing();
    void sosEnteredWhileLit();
    void torchOffWhileBlinkingThenOnResumes();
    void sosRestartsFromTheFirstDot();
    void sosSetLitSinceHasAWholeFirstDot();
    void sosResumesWithWholeSymbolsAfterAStall_data();
    void sosResumesWithWholeSymbolsAfterAStall();
    void clickShowsWhatTheLedDoes_data();
    void clickShowsWhatTheLedDoes();
    void followsTheLedSwitchedElsewhere_data();
    void followsTheLedSwitchedElsewhere();
};

namespace {
// The blink timer, the torch and its switch, wired as the window wires them.
struct Torches {
    explicit Torches(bool flash = true) : torch(flash, &clock) {}

    // Torch commands sent so far, as "on@ms" / "off@ms".
    QStringList commands() const
    {
        QStringList out;
        for (const FakeTorch::Command &c : torch.commands)
            out << QStringLiteral("%1@%2").arg(c.mode == TorchMode::On ? "on" : "off").arg(c.atMs);
        return out;
    }

    const char *turnKnobTo(int position)
    {
        do
            blink.turnKnob();
        while (blink.knobPosition() != position);
        return BlinkSequencer::rateLabel(position);
    }

    VirtualClock clock;
    FakeTorch torch;
    std::unique_ptr<Timer> blinkTimer = [this] {
        auto t = clock.createTimer();
        t->setInterval(1000);
        t->setOnTimeout([this] { blink.tick(); });
        return t;
    }();
    TorchSwitch torchSwitch{torch};
    BlinkSequencer blink{*blinkTimer, torch, torchSwitch};
};
} // namespace

void TestBlinkSequencer::twoClicksOnAndOff()
{
    Torches t;
    QVERIFY(t.torchSwitch.click());
    QVERIFY(t.torchSwitch.isOn());
    QVERIFY(t.torchSwitch.click());
    QVERIFY(!t.torchSwitch.isOn());
    QCOMPARE(t.commands(), (QStringList{"on@0", "off@0"}));
}

void TestBlinkSequencer::noTorchIgnoresEveryClick()
{
    Torches t(false);
    for (int i = 0; i < 5; ++i)
        QVERIFY(!t.torchSwitch.click());
    QCOMPARE(t.turnKnobTo(1), "0.5 s."); // the knob still turns and names its position
    t.clock.advance(5000);
    QVERIFY(!t.torchSwitch.isOn());
    QVERIFY(t.torch.commands.isEmpty());
}

void TestBlinkSequencer::knobPositions_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("halfPeriodMs");
    QTest::newRow("0.5 s") << 1 << "0.5 s." << 500;
    QTest::newRow("1 s") << 2 << "1 s." << 1000;
    QTest::newRow("2 s") << 3 << "2 s." << 2000;
    QTest::newRow("3 s") << 4 << "3 s." << 3000;
    QTest::newRow("4 s") << 5 << "4 s." << 4000;
    QTest::newRow("5 s") << 6 << "5 s." << 5000;
}

void TestBlinkSequencer::knobPositions()
{
    QFETCH(int, position);
    QFETCH(QString, label);
    QFETCH(int, halfPeriodMs);
    Torches t;
    t.torchSwitch.click();
    QCOMPARE(QString::fromLatin1(t.turnKnobTo(position)), label);
    const qint64 start = t.clock.now();
    t.clock.advance(4 * halfPeriodMs);
    const qint64 h = halfPeriodMs;
    QCOMPARE(t.commands(), (QStringList{"on@0", QStringLiteral("on@%1").arg(start + h),
                                        QStringLiteral("off@%1").arg(start + 2 * h),
                                        QStringLiteral("on@%1").arg(start + 3 * h),
                                        QStringLiteral("off@%1").arg(start + 4 * h)}));
}

void TestBlinkSequencer::newRateRestartsThePeriod()
{
    Torches t;
    t.torchSwitch.click();
    t.blink.turnKnob(); // 500 ms
    t.clock.advance(700);
    t.blink.turnKnob(); // 1000 ms, from the click at 700
    t.clock.advance(1500);
    QCOMPARE(t.commands(), (QStringList{"on@0", "on@500", "off@1700"}));
}

void TestBlinkSequencer::sosPassTimings()
{
    Torches t;
    t.torchSwitch.click();
    QCOMPARE(t.turnKnobTo(BlinkSequencer::SosPosition), "SOS");
    const qint64 t0 = t.clock.now();
    t.torch.commands.clear();
    t.clock.advance(500 + 11800 + 1);

    // First edge 500 ms after the click; then one pass of 18 edges, and the next pass's
    // first dot exactly 11 800 ms after this one's.
    QList<qint64> lit, dark;
    qint64 litTime = 0;
    const auto &c = t.torch.commands;
    QCOMPARE(c.size(), 19);
    for (int i = 0; i < 18; ++i) {
        QCOMPARE(c[i].mode, i % 2 == 0 ? TorchMode::On : TorchMode::Off);
        const qint64 span = c[i + 1].atMs - c[i].atMs;
        (i % 2 == 0 ? lit : dark).append(span);
        if (i % 2 == 0)
            litTime += span;
    }
    QCOMPARE(c.first().atMs, t0 + 500);
    QCOMPARE(lit, (QList<qint64>{500, 500, 500, 1200, 1200, 1200, 500, 500, 500}));
    QCOMPARE(dark, (QList<qint64>{500, 500, 500, 500, 500, 500, 500, 500, 1200}));
    QCOMPARE(litTime, 6600);
    QCOMPARE(c[18].atMs - c[0].atMs, 11800);
}

void TestBlinkSequencer::tenSosPassesDoNotDrift()
{
    Torches t;
    t.torchSwitch.click();
    t.turnKnobTo(BlinkSequencer::SosPosition);
    t.torch.commands.clear();
    t.clock.advance(500 + 10 * 11800);
    const auto &c = t.torch.commands;
    QCOMPARE(c.size(), 10 * 18 + 1);
    QCOMPARE(c.last().atMs - c.first().atMs, 118000);
}

void TestBlinkSequencer::positionZeroRelightsInAGap()
{
    Torches t;
    t.torchSwitch.click();
    t.blink.turnKnob();
    t.clock.advance(1100); // lit at 500, dark at 1000
    QCOMPARE(t.turnKnobTo(0), "0 s.");
    QVERIFY(!t.blinkTimer->isActive());
    QCOMPARE(t.blink.phase(), BlinkPhase::Dark);
    t.clock.advance(10000);
    QCOMPARE(t.commands(), (QStringList{"on@0", "on@500", "off@1000", "on@1100"}));
}

void TestBlinkSequencer::positionZeroWithTorchOffSendsNothing()
{
    Torches t;
    t.turnKnobTo(3);
    t.clock.advance(5000);
    t.turnKnobTo(0);
    QVERIFY(!t.blinkTimer->isActive());
    QVERIFY(t.torch.commands.isEmpty());
}

void TestBlinkSequencer::sosEnteredWhileLit()
{
    Torches t;
    t.torchSwitch.click();
    t.turnKnobTo(6);       // 5000 ms
    t.clock.advance(5000); // lit at 5000
    t.blink.turnKnob();    // SOS at 5000: the next tick darkens, the first dot follows
    t.clock.advance(1600);
    QCOMPARE(t.commands(), (QStringList{"on@0", "on@5000", "off@5500", "on@6000", "off@6500"}));
}

void TestBlinkSequencer::torchOffWhileBlinkingThenOnResumes()
{
    Torches t;
    t.torchSwitch.click();
    t.blink.turnKnob();    // 500 ms
    t.clock.advance(600);  // lit at 500
    t.torchSwitch.click(); // off at once, phase stays lit
    t.clock.advance(2000); // ticks without effect
    QCOMPARE(t.blink.phase(), BlinkPhase::Lit);
    QVERIFY(t.blinkTimer->isActive());
    t.torchSwitch.click(); // on at 2600; the next tick (3000) darkens
    t.clock.advance(500);
    QCOMPARE(t.commands(), (QStringList{"on@0", "on@500", "off@600", "on@2600", "off@3000"}));
}

void TestBlinkSequencer::sosRestartsFromTheFirstDot()
{
    Torches t;
    t.torchSwitch.click();
    t.turnKnobTo(BlinkSequencer::SosPosition);
    t.clock.advance(4000); // into the dashes
    QVERIFY(t.blink.patternPosition() > 3);
    t.turnKnobTo(0);
    t.turnKnobTo(BlinkSequencer::SosPosition);
    QCOMPARE(t.blink.patternPosition(), 0);
    // The pass starts over: dot, dot, dot.
    t.torch.commands.clear();
    t.clock.advance(500 + 3 * 1000);
    QCOMPARE(t.commands().mid(0, 6),
             (QStringList{"on@4500", "off@5000", "on@5500", "off@6000", "on@6500", "off@7000"}));
}

// Started to blink SOS, the LED lit before the window: set to SOS as lit since then, the first
// dot ends 500 ms after it was lit, and every pass is whole from there.
void TestBlinkSequencer::sosSetLitSinceHasAWholeFirstDot()
{
    Torches t;
    t.clock.advance(1000);
    t.torchSwitch.click(); // lit at 1000, before the window
    t.clock.advance(350);  // the window up
    t.blink.setKnobLitSince(BlinkSequencer::SosPosition,
                            std::chrono::steady_clock::time_point(std::chrono::milliseconds(1000)));
    QCOMPARE(t.blink.knobPosition(), BlinkSequencer::SosPosition);
    QCOMPARE(t.blink.patternPosition(), 1);
    QCOMPARE(BlinkSequencer::rateLabel(t.blink.knobPosition()), "SOS");
    t.clock.advance(2 * 11800 - 350);
    const auto &c = t.torch.commands;
    QCOMPARE(c.size(), 2 * 18 + 1);
    QCOMPARE(c[0].atMs, 1000);
    QCOMPARE(c[1].mode, TorchMode::Off);
    QCOMPARE(c[1].atMs, 1500); // the first dot: 500 ms, not 500 more after the window
    QCOMPARE(c[2].atMs, 2000);
    QCOMPARE(c[18].atMs, 1000 + 11800);
    QCOMPARE(c[36].atMs, 1000 + 2 * 11800);
    // Back to steady light the same way: lit at once, no blinking.
    t.blink.setKnobLitSince(0, {});
    QCOMPARE(t.blink.knobPosition(), 0);
    QVERIFY(!t.blinkTimer->isActive());
    QVERIFY(t.torch.lit);
}

namespace {
// The SOS from its first edge, 500 ms after the knob reached it, for `spanMs`.
QList<FakeTorch::Command> sosEdges(Torches &t, qint64 spanMs)
{
    t.torchSwitch.click();
    t.turnKnobTo(BlinkSequencer::SosPosition);
    t.torch.commands.clear();
    t.clock.advance(500 + spanMs);
    return t.torch.commands;
}
} // namespace

// The process stopped (SIGSTOP, a suspended machine) for longer than a symbol, somewhere in
// each phase of a pass: the phase under way lasts until the program runs again; from there on
// the edges are those of an SOS never stalled, shifted, so every symbol and gap is whole.
void TestBlinkSequencer::sosResumesWithWholeSymbolsAfterAStall_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("intoPhaseMs");
    QTest::addColumn<int>("stallMs");
    Torches reference;
    const QList<FakeTorch::Command> edges = sosEdges(reference, 11800);
    for (int phase = 0; phase < 18; ++phase) {
        const qint64 length = edges[phase + 1].atMs - edges[phase].atMs;
        for (const qint64 into : {qint64(10), length - 10}) {
            for (const int stall : {1300, 5000})
                QTest::addRow("phase %d, %lld ms in, %d ms", phase, into, stall)
                    << phase << int(into) << stall;
        }
    }
}

void TestBlinkSequencer::sosResumesWithWholeSymbolsAfterAStall()
{
    QFETCH(int, phase);
    QFETCH(int, intoPhaseMs);
    QFETCH(int, stallMs);
    Torches reference;
    const QList<FakeTorch::Command> expected = sosEdges(reference, 3 * 11800);

    Torches t;
    t.torchSwitch.click();
    t.turnKnobTo(BlinkSequencer::SosPosition);
    t.torch.commands.clear();
    const qint64 stallAt = expected[phase].atMs + intoPhaseMs;
    t.clock.advance(stallAt);
    t.clock.stall(stallMs);
    t.clock.advance(3 * 11800);
    const QList<FakeTorch::Command> &got = t.torch.commands;

    // Up to the stall, as ever; the first edge after it comes as the program runs again.
    const int resumed = phase + 1;
    QVERIFY(got.size() > resumed + 18);
    for (int i = 0; i < resumed; ++i)
        QCOMPARE(got[i].atMs, expected[i].atMs);
    QCOMPARE(got[resumed].atMs, stallAt + stallMs);
    const qint64 shift = got[resumed].atMs - expected[resumed].atMs;
    for (int i = resumed; i < got.size() && i < expected.size(); ++i) {
        QCOMPARE(got[i].mode, expected[i].mode);
        QCOMPARE(got[i].atMs - shift, expected[i].atMs);
    }
}

// A tap reads the LED back: the switch, its bulb and label show what the LED does, whether
// the command failed or the LED took it and stayed as it was.
void TestBlinkSequencer::clickShowsWhatTheLedDoes_data()
{
    QTest::addColumn<bool>("works");
    QTest::addColumn<bool>("obeys");
    QTest::addColumn<bool>("litBefore");
    QTest::addColumn<bool>("switchAfter");
    QTest::newRow("taken and followed") << true << true << false << true;
    QTest::newRow("taken, LED stays dark") << true << false << false << false;
    QTest::newRow("refused, LED stays dark") << false << true << false << false;
    // Lit already (left by a killed program): the switch starts on, and a tap that is
    // taken but not followed leaves it on.
    QTest::newRow("lit, switching off taken but not followed") << true << false << true << true;
    QTest::newRow("lit, switching off followed") << true << true << true << false;
}

void TestBlinkSequencer::clickShowsWhatTheLedDoes()
{
    QFETCH(bool, works);
    QFETCH(bool, obeys);
    QFETCH(bool, litBefore);
    QFETCH(bool, switchAfter);
    VirtualClock clock;
    FakeTorch torch(true, &clock);
    torch.lit = litBefore;
    TorchSwitch torchSwitch(torch);
    QCOMPARE(torchSwitch.isOn(), litBefore);
    torch.works = works;
    torch.obeys = obeys;
    QVERIFY(torchSwitch.click());
    QCOMPARE(torch.commands.size(), 1);
    QCOMPARE(torchSwitch.isOn(), switchAfter);
    QCOMPARE(torchSwitch.isOn(), torch.lit);
}

// Something else switches the LED while the program shows it: read back (when the window
// becomes active, before a tap acts), the switch takes the LED's state where it is not the
// one the program left, and the next tap always changes the LED.
void TestBlinkSequencer::followsTheLedSwitchedElsewhere_data()
{
    QTest::addColumn<bool>("switchOn");
    QTest::addColumn<int>("knob");
    QTest::addColumn<int>("runMs");
    QTest::addColumn<bool>("litElsewhere");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("litAfterTap");
    QTest::newRow("steady on, switched off elsewhere") << true << 0 << 0 << false << true << true;
    QTest::newRow("off, lit elsewhere") << false << 0 << 0 << true << true << false;
    QTest::newRow("steady on, untouched") << true << 0 << 0 << true << false << false;
    QTest::newRow("off, untouched") << false << 0 << 0 << false << false << true;
    // Blinking at 1 s: lit from 1000 to 2000, dark from 2000 to 3000.
    QTest::newRow("blinking, lit phase switched off elsewhere")
        << true << 2 << 1500 << false << true << true;
    QTest::newRow("blinking, dark phase as expected")
        << true << 2 << 2500 << false << false << false;
    QTest::newRow("blinking, dark phase lit elsewhere")
        << true << 2 << 2500 << true << false << false;
}

void TestBlinkSequencer::followsTheLedSwitchedElsewhere()
{
    QFETCH(bool, switchOn);
    QFETCH(int, knob);
    QFETCH(int, runMs);
    QFETCH(bool, litElsewhere);
    QFETCH(bool, changed);
    QFETCH(bool, litAfterTap);
    Torches t;
    if (switchOn)
        t.torchSwitch.click();
    if (knob != 0)
        t.turnKnobTo(knob);
    t.clock.advance(runMs);
    t.torch.lit = litElsewhere;
    QCOMPARE(t.torchSwitch.followLed(t.blink.ledExpectedLit()), changed);
    QCOMPARE(t.torchSwitch.isOn(), switchOn != changed);
    // Nothing was sent for the reading.
    const qsizetype sent = t.torch.commands.size();
    QCOMPARE(t.torchSwitch.followLed(t.blink.ledExpectedLit()), false);
    QCOMPARE(t.torch.commands.size(), sent);
    QVERIFY(t.torchSwitch.click());
    QCOMPARE(t.torch.lit, litAfterTap);
    QCOMPARE(t.torchSwitch.isOn(), litAfterTap);
}

QTEST_GUILESS_MAIN(TestBlinkSequencer)
#include "tst_blinksequencer.moc"
