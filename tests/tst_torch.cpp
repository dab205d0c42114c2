/*
 * Clicks the form's torch switch and blink knob, steps a virtual clock by hand, and compares what
 * the fake torch was told with the exact millisecond of each command. Each test builds its own
 * FormFixture, so its time starts at 0 and moves only in advance(); clicks made between two
 * advances share one timestamp. Knob position 0 is steady light, 1 to 6 blink at a fixed
 * half-period, and 7 plays SOS. Blinking needs both inputs: the knob sets the timer's pace, while
 * ticks reach the torch only when the switch is on.
 */
#include "FormFixture.h"

#include <QTest>

// Torch switch and blink/SOS sequencer, on a virtual clock with a fake torch.
class TestTorch : public QObject {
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
};

void TestTorch::twoClicksOnAndOff()
{
    FormFixture f;
    f.form.CLightClick();
    QCOMPARE(f.form.torchSwitch().TorchOn, 1);
    QVERIFY(f.form.torchLit());
    QCOMPARE(f.form.tkLightText(), QStringLiteral("ON"));
    f.form.CLightClick();
    QCOMPARE(f.form.torchSwitch().TorchOn, 0);
    QVERIFY(!f.form.torchLit());
    QCOMPARE(f.form.tkLightText(), QStringLiteral("OFF"));
    QCOMPARE(f.commands(), (QStringList{"on@0", "off@0"}));
}

void TestTorch::noTorchIgnoresEveryClick()
{
    FormFixture f(false, QStringLiteral("pl"));
    // An odd number of clicks: a switch that still toggled would end up on, so the 0 below shows
    // that the clicks were ignored.
    for (int i = 0; i < 5; ++i)
        f.form.CLightClick();
    f.clickKnobTo(1);
    f.fake.clock.advance(5000);
    QCOMPARE(f.form.torchSwitch().TorchOn, 0);
    QVERIFY(!f.form.torchLit());
    QCOMPARE(f.form.tkLightText(), QString::fromUtf8("WYŁĄCZONE"));
    QVERIFY(f.fake.torch->commands.isEmpty());
    // The knob still turns and names its position.
    QCOMPARE(f.form.tkSMigText(), QStringLiteral("0,5 s."));
    QCOMPARE(f.form.knobAngle(), 45.0);
}

// Positions 0 and 7 have no row, as they have no single half-period: 0 stops the timer and 7
// varies its interval.
void TestTorch::knobPositions_data()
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

void TestTorch::knobPositions()
{
    QFETCH(int, position);
    QFETCH(QString, label);
    QFETCH(int, halfPeriodMs);
    FormFixture f;
    f.form.CLightClick();
    f.clickKnobTo(position);
    QCOMPARE(f.form.tkSMigText(), label);
    QCOMPARE(f.form.knobAngle(), position * 45.0);
    QVERIFY(f.form.tkSMigInFront());
    const qint64 start = f.fake.clock.now();
    // Four half-periods give four edges, the last one due exactly at the end of the advance. For
    // 500 ms from 0 these are on@500, off@1000, on@1500 and off@2000.
    f.fake.clock.advance(4 * halfPeriodMs);
    const qint64 h = halfPeriodMs;
    // The first tick sends "on" although the torch is already lit: blinking starts from the dark
    // phase, so the steady light lasts one half-period longer.
    QCOMPARE(f.commands(), (QStringList{"on@0", QStringLiteral("on@%1").arg(start + h),
                                        QStringLiteral("off@%1").arg(start + 2 * h),
                                        QStringLiteral("on@%1").arg(start + 3 * h),
                                        QStringLiteral("off@%1").arg(start + 4 * h)}));
}

void TestTorch::newRateRestartsThePeriod()
{
    FormFixture f;
    f.form.CLightClick();
    f.form.CMigClick(); // 500 ms
    f.fake.clock.advance(700);
    f.form.CMigClick(); // 1000 ms, from the click at 700
    // Runs to 2200. The tick at 500 left the phase lit, so the one tick in this stretch, 700 +
    // 1000 = 1700, darkens.
    f.fake.clock.advance(1500);
    QCOMPARE(f.commands(), (QStringList{"on@0", "on@500", "off@1700"}));
}

void TestTorch::sosPassTimings()
{
    FormFixture f;
    f.form.CLightClick();
    f.clickKnobTo(7);
    QCOMPARE(f.form.tkSMigText(), QStringLiteral("SOS"));
    QCOMPARE(f.form.knobAngle(), 315.0);
    const qint64 t0 = f.fake.clock.now();
    // Drops the switch's own "on", so that index 0 is the first dot and even indexes are the lit
    // edges.
    f.fake.torch->commands.clear();
    f.fake.clock.advance(500 + 11800 + 1);

    // First edge 500 ms after the click; then one pass of 18 edges, and the next pass's
    // first dot exactly 11 800 ms after this one's.
    QList<qint64> lit, dark;
    qint64 litTime = 0;
    const auto &c = f.fake.torch->commands;
    QCOMPARE(c.size(), 19);
    for (int i = 0; i < 18; ++i) {
        QCOMPARE(c[i].mode, i % 2 == 0 ? TorchMode::On : TorchMode::Off);
        // A span needs the edge after it, so 18 spans take 19 commands; the last one is the next
        // pass's first dot.
        const qint64 span = c[i + 1].atMs - c[i].atMs;
        (i % 2 == 0 ? lit : dark).append(span);
        if (i % 2 == 0)
            litTime += span;
    }
    QCOMPARE(c.first().atMs, t0 + 500);
    QCOMPARE(lit, (QList<qint64>{500, 500, 500, 1200, 1200, 1200, 500, 500, 500}));
    QCOMPARE(dark, (QList<qint64>{500, 500, 500, 500, 500, 500, 500, 500, 1200}));
    // Six dots of 500 and three dashes of 1200 make 6600 lit; eight gaps of 500 and the closing
    // 1200 make 5200 dark, together 11800.
    QCOMPARE(litTime, 6600);
    QCOMPARE(c[18].atMs - c[0].atMs, 11800);
}

void TestTorch::tenSosPassesDoNotDrift()
{
    FormFixture f;
    f.form.CLightClick();
    f.clickKnobTo(7);
    f.fake.torch->commands.clear();
    f.fake.clock.advance(500 + 10 * 11800);
    const auto &c = f.fake.torch->commands;
    // The advance ends exactly on the first dot of the eleventh pass, which is the extra command.
    QCOMPARE(c.size(), 10 * 18 + 1);
    QCOMPARE(c.last().atMs - c.first().atMs, 118000);
}

void TestTorch::positionZeroRelightsInAGap()
{
    FormFixture f;
    f.form.CLightClick();
    f.form.CMigClick();
    f.fake.clock.advance(1100); // lit at 500, dark at 1000
    // Passes the other rates on its way to 0, but the clock stands still, so none of them ticks
    // and only on@1100 is sent.
    f.clickKnobTo(0);
    QCOMPARE(f.form.tkSMigText(), QStringLiteral("0 s."));
    QCOMPARE(f.form.knobAngle(), 0.0);
    QVERIFY(!f.form.mig().isActive());
    QCOMPARE(f.form.blink().BlinkPhase, 0);
    f.fake.clock.advance(10000);
    QCOMPARE(f.commands(), (QStringList{"on@0", "on@500", "off@1000", "on@1100"}));
}

void TestTorch::positionZeroWithTorchOffSendsNothing()
{
    FormFixture f;
    f.clickKnobTo(3);
    f.fake.clock.advance(5000);
    f.clickKnobTo(0);
    QVERIFY(!f.form.mig().isActive());
    QVERIFY(f.fake.torch->commands.isEmpty());
}

void TestTorch::sosEnteredWhileLit()
{
    FormFixture f;
    f.form.CLightClick();
    f.clickKnobTo(6);         // 5000 ms
    f.fake.clock.advance(5000); // lit at 5000
    f.form.CMigClick();       // SOS at 5000: the next tick darkens, the first dot follows
    // Ends at 6600, before the first dot's 500 ms gap runs out at 7000.
    f.fake.clock.advance(1600);
    QCOMPARE(f.commands(), (QStringList{"on@0", "on@5000", "off@5500", "on@6000", "off@6500"}));
}

void TestTorch::torchOffWhileBlinkingThenOnResumes()
{
    FormFixture f;
    f.form.CLightClick();
    f.form.CMigClick();         // 500 ms
    f.fake.clock.advance(600);  // lit at 500
    f.form.CLightClick();       // off at once, phase stays lit
    // Ticks fall due at 1000, 1500, 2000 and 2500. Switching the torch does not restart the
    // period, so the one after on@2600 comes at 3000, only 400 ms later.
    f.fake.clock.advance(2000); // ticks without effect
    QCOMPARE(f.form.blink().BlinkPhase, 1);
    QVERIFY(f.form.mig().isActive());
    f.form.CLightClick();       // on at 2600; the next tick (3000) darkens
    f.fake.clock.advance(500);
    QCOMPARE(f.commands(), (QStringList{"on@0", "on@500", "off@600", "on@2600", "off@3000"}));
}

void TestTorch::sosRestartsFromTheFirstDot()
{
    FormFixture f;
    f.form.CLightClick();
    f.clickKnobTo(7);
    f.fake.clock.advance(4000); // into the dashes
    // The first dash is lit from 3500 to 4700, and the position has already moved past its index,
    // 3.
    QVERIFY(f.form.blink().PatternPos > 3);
    f.clickKnobTo(0);
    f.clickKnobTo(7);
    QCOMPARE(f.form.blink().PatternPos, 0);
    QCOMPARE(f.form.blink().Pattern, QStringLiteral("...---..."));
}

QTEST_MAIN(TestTorch)
#include "tst_torch.moc"
