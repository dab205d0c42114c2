/*
 * Clicks a form through its light modes, moves a virtual clock forward and reads back the colours,
 * effect parameters and timer state that result. A click selects the next mode, while time passing
 * on the clock fires the timer ticks that move an effect or change the colours. Tests built on
 * FormFixture therefore enter a mode first and then advance by its interval, 60, 120 or 500 ms,
 * for each tick wanted. The form is made anew in each test function, so state carries over only
 * within one function.
 */
#include "FormFixture.h"

#include <QSignalSpy>
#include <QTest>

// The light-mode cycle and the effect timer's tick, on a virtual clock.
class TestLightModes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void twentyOneClicksComeBackToLight();
    void modeZeroPaintsTheFillColour();
    void firstClickGivesDisco();
    void discoColoursComeFromTheTable();
    void polishNames_data();
    void polishNames();
    void modeTable_data();
    void modeTable();
    void spiralCycle();
    void bandsRiseAndFall();
    void rippleStepsByTwo();
    void pingPongTops_data();
    void pingPongTops();
    void stretchTouchesTheBoundsOnlyThroughTheClamp();
    void twoColourBlinkRestartsFromRedAndBlack();
    void fallingDirectionIsCorrectedOnTheFirstTick();
    void secondPaletteStaysInFrontUntilModeZero();
    void idleTicksLeaveTheSurfaceAlone();
    void parametersClampAndIgnoreEqualWrites();
};

// Modes run from 0 to 20, so the 21st click wraps to 0. That click must leave no effect enabled,
// the timer stopped and its interval back at 60.
void TestLightModes::twentyOneClicksComeBackToLight()
{
    FormFixture f;
    for (int i = 0; i < 21; ++i) {
        f.form.CScreenClick();
        // 130 ms is enough for one DISCO tick at 120 ms or two effect ticks at 60 ms, so most
        // modes have really run before the next click leaves them. The blink at 500 ms does not
        // get a tick here.
        f.fake.clock.advance(130);
    }
    QCOMPARE(f.form.light().LightMode, 0);
    QCOMPARE(f.form.tkScreenText(), QStringLiteral("LIGHT"));
    QCOMPARE(f.form.activeEffect(), -1);
    for (int i = 0; i < EffectCount; ++i)
        QVERIFY(!f.form.light().effects.at(i).Enabled);
    QVERIFY(!f.form.efekt().isActive());
    QCOMPARE(f.form.efekt().interval(), 60);
}

// Mode 0 has to repaint the surface itself, because DISCO leaves its last random colour on both
// colour properties. The fill starts as white.
void TestLightModes::modeZeroPaintsTheFillColour()
{
    FormFixture f;
    f.clickModeTo(1);
    f.fake.clock.advance(1000); // DISCO colours the surface
    f.clickModeTo(0);
    QCOMPARE(f.form.color(), QColor(Qt::white));
    QCOMPARE(f.form.color1(), QColor(Qt::white));

    // A colour picked in mode 0 becomes the new fill, and it must survive a run of DISCO, which
    // overwrites the shown colours but not the fill.
    f.form.light().pickMain(0xFF123456);
    f.clickModeTo(1);
    f.fake.clock.advance(1000);
    f.clickModeTo(0);
    QCOMPARE(f.form.color().rgba(), 0xFF123456u);
    QCOMPARE(f.form.color1().rgba(), 0xFF123456u);
}

void TestLightModes::firstClickGivesDisco()
{
    FormFixture f;
    f.form.CScreenClick();
    QCOMPARE(f.form.light().LightMode, 1);
    QCOMPARE(f.form.tkScreenText(), QStringLiteral("DISCO"));
    QCOMPARE(f.form.efekt().interval(), 120);
    QVERIFY(f.form.efekt().isActive());
    // The second palette counts as visible on a fresh form, so the first click has to hide it.
    QVERIFY(!f.form.iColor2Visible());
}

// DISCO picks an index from 0 to 9 on every tick and paints both colour properties with that table
// entry, which gives a flat surface. The order of the table matters, since each colour is looked
// up by the reported index.
void TestLightModes::discoColoursComeFromTheTable()
{
    const QList<QRgb> table = {0xFF87CEEB, 0xFFFF0000, 0xFFFFFF00, 0xFF00FF00, 0xFFFFC0CB,
                               0xFFA9A9A9, 0xFFFFA500, 0xFFFFD700, 0xFFEE82EE, 0xFF800080};
    FormFixture f;
    f.form.CScreenClick();
    QSet<int> seen;
    // With uniform draws, the chance that 200 ticks miss at least one of the ten indices is about
    // 7 in a billion, so the count of ten below can be exact.
    for (int i = 0; i < 200; ++i) {
        f.fake.clock.advance(120);
        const ScreenLight &l = f.form.light();
        QVERIFY(l.DiscoIndex >= 0 && l.DiscoIndex <= 9);
        QCOMPARE(l.PrimaryColor, table[l.DiscoIndex]);
        QCOMPARE(l.Color, l.PrimaryColor);
        QCOMPARE(l.Color1, l.PrimaryColor);
        seen.insert(l.DiscoIndex);
    }
    QCOMPARE(seen.size(), 10);

    // Seeded per run: two seeds give two different sequences.
    FormFixture a(true, "en", 1), b(true, "en", 2);
    a.form.CScreenClick();
    b.form.CScreenClick();
    QList<int> sa, sb;
    for (int i = 0; i < 20; ++i) {
        a.fake.clock.advance(120);
        b.fake.clock.advance(120);
        sa << a.form.light().DiscoIndex;
        sb << b.form.light().DiscoIndex;
    }
    QVERIFY(sa != sb);
}

void TestLightModes::polishNames_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << QString::fromUtf8("ŚWIATŁO");
    QTest::newRow("4") << 4 << "BASS";
    QTest::newRow("16") << 16 << "FALA";
    QTest::newRow("19") << 19 << QString::fromUtf8("ROZCIĄGANIE");
    QTest::newRow("20") << 20 << "MIGANIE";
}

void TestLightModes::polishNames()
{
    QFETCH(int, mode);
    QFETCH(QString, name);
    FormFixture f(true, QStringLiteral("pl"));
    // Leaves the start state first, so that row 0 reaches mode 0 through the cycle instead of
    // finding the form already there.
    f.form.CScreenClick();
    f.clickModeTo(mode);
    QCOMPARE(f.form.tkScreenText(), name);
}

// Covers the modes that run an effect, 2 to 18 and 19, each at 60 ms with the second palette on.
// Modes 0, 1 and 20 behave differently and have their own tests.
void TestLightModes::modeTable_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("effect");
    QTest::addColumn<bool>("secondPalette");
    const struct {
        int mode;
        const char *name;
        int interval;
        EffectId effect;
        bool second;
    } rows[] = {
        {2, "SPIRAL", 60, EffectId::SwirlEffect1, true},
        {3, "BLINDS", 60, EffectId::BandsEffect1, true},
        {4, "BASS", 60, EffectId::RippleEffect1, true},
        {5, "LAKE", 60, EffectId::WaveEffect1, true},
        {6, "SWIR", 60, EffectId::BandedSwirlEffect1, true},
        {7, "PULSE", 60, EffectId::PinchEffect1, true},
        {8, "BELTS", 60, EffectId::TilerEffect1, true},
        {9, "LIQUID", 60, EffectId::BloodTransitionEffect1, true},
        {10, "EVAPORATION", 60, EffectId::CrumpleTransitionEffect1, true},
        {11, "ABSORPTION", 60, EffectId::DissolveTransitionEffect1, true},
        {12, "DEFORMATION", 60, EffectId::WiggleTransitionEffect1, true},
        {13, "DIVING", 60, EffectId::RotateCrumpleTransitionEffect1, true},
        {14, "FADE", 60, EffectId::SaturateTransitionEffect1, true},
        {15, "TWIST", 60, EffectId::SwirlTransitionEffect1, true},
        {16, "WAVE", 60, EffectId::WaterTransitionEffect1, true},
        {17, "DRILLING", 60, EffectId::WaveTransitionEffect1, true},
        {18, "FLIPPING", 60, EffectId::AffineTransformEffect1, true},
        {19, "STRETCHING", 60, EffectId::WrapEffect1, true},
    };
    for (const auto &r : rows)
        QTest::addRow("%d %s", r.mode, r.name)
            << r.mode << r.name << r.interval << int(r.effect) << r.second;
}

void TestLightModes::modeTable()
{
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(int, interval);
    QFETCH(int, effect);
    QFETCH(bool, secondPalette);
    FormFixture f;
    f.clickModeTo(mode);
    QCOMPARE(f.form.tkScreenText(), name);
    QCOMPARE(f.form.efekt().interval(), interval);
    QVERIFY(f.form.efekt().isActive());
    QCOMPARE(f.form.activeEffect(), effect);
    QCOMPARE(f.form.light().SecondPaletteOn, secondPalette ? 1 : 0);
    QCOMPARE(f.form.iColor2Visible(), secondPalette);
    // No time has passed since the click, so this is the value set on entering the mode, before
    // the first tick moves it.
    QCOMPARE(f.form.light().effects.at(effect).get(0), 0.0f);
}

// The parameter climbs by 1 per tick, and the step that would reach 70 jumps to -70 instead. Entry
// i of the list is the value after tick i + 1: tick 69 gives 69, tick 70 gives -70, and 139 ticks
// later 69 comes round again.
void TestLightModes::spiralCycle()
{
    FormFixture f;
    f.clickModeTo(2);
    QVERIFY(f.form.iColor2InFront());
    const Effect &swirl = f.form.light().effects[EffectId::SwirlEffect1];
    QList<float> seen;
    for (int i = 0; i < 350; ++i) {
        f.fake.clock.advance(60);
        seen << swirl.get(0);
    }
    // 0 .. 69 from the reset, then -70 .. 69 every 140 ticks; 70 is never shown.
    QCOMPARE(seen[68], 69.0f);
    QCOMPARE(seen[69], -70.0f);
    QCOMPARE(seen[208], 69.0f);
    QCOMPARE(seen[209], -70.0f);
    QCOMPARE(seen[348], 69.0f);
    QCOMPARE(seen[349], -70.0f);
    // 70 is a legal value for this parameter, so only the early jump keeps it from being shown.
    QVERIFY(!seen.contains(70.0f));
}

// Steps of 1 go up to 150 and back to 0, one full cycle in 300 ticks. The top and the bottom each
// last a single tick, as the direction turns on the tick that reaches them.
void TestLightModes::bandsRiseAndFall()
{
    FormFixture f;
    f.clickModeTo(3);
    const Effect &bands = f.form.light().effects[EffectId::BandsEffect1];
    QList<float> seen;
    for (int i = 0; i < 301; ++i) {
        f.fake.clock.advance(60);
        seen << bands.get(0);
    }
    QCOMPARE(seen[149], 150.0f); // tick 150
    QCOMPARE(seen[150], 149.0f);
    QCOMPARE(seen[299], 0.0f);   // tick 300
    QCOMPARE(seen[300], 1.0f);   // tick 301 rises again
}

void TestLightModes::rippleStepsByTwo()
{
    FormFixture f;
    f.clickModeTo(4);
    const Effect &ripple = f.form.light().effects[EffectId::RippleEffect1];
    QList<float> seen;
    for (int i = 0; i < 100; ++i) {
        f.fake.clock.advance(60);
        seen << ripple.get(0);
    }
    // 50 values up, 2 to 100, and 50 down, 98 to 0, match the 100 ticks. Small whole numbers are
    // exact in a float, so the lists can be compared for equality.
    QList<float> expected;
    for (int v = 2; v <= 100; v += 2)
        expected << float(v);
    for (int v = 98; v >= 0; v -= 2)
        expected << float(v);
    QCOMPARE(seen, expected);
}

// With steps of 1, a cycle takes twice the top: 20 ticks up and 20 down make 40 for a top of 20.
void TestLightModes::pingPongTops_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("top");
    QTest::addColumn<int>("cycle");
    QTest::newRow("lake") << 5 << 100.0f << 200;
    QTest::newRow("swir") << 6 << 20.0f << 40;
    QTest::newRow("pulse") << 7 << 20.0f << 40;
    QTest::newRow("belts") << 8 << 20.0f << 40;
    QTest::newRow("liquid") << 9 << 100.0f << 200;
    QTest::newRow("drilling") << 17 << 100.0f << 200;
    QTest::newRow("flipping") << 18 << 100.0f << 200;
}

void TestLightModes::pingPongTops()
{
    QFETCH(int, mode);
    QFETCH(float, top);
    QFETCH(int, cycle);
    FormFixture f;
    f.clickModeTo(mode);
    // Bound after the mode is entered, because the active index is -1 when no effect is enabled.
    const Effect &e = f.form.light().effects.at(f.form.activeEffect());
    float highest = 0;
    for (int i = 1; i <= cycle; ++i) {
        f.fake.clock.advance(60);
        highest = qMax(highest, e.get(0));
        if (i == cycle / 2)
            QCOMPARE(e.get(0), top);
    }
    // The check at half the cycle shows that the top is reached on time; this one shows that it is
    // never passed.
    QCOMPARE(highest, top);
    QCOMPARE(e.get(0), 0.0f);
    // Tag 0 means rising and 1 falling. It is back at 0 on the very tick that reaches the bottom,
    // so the next cycle starts without a pause.
    QCOMPARE(e.Tag, 0);
}

void TestLightModes::stretchTouchesTheBoundsOnlyThroughTheClamp()
{
    FormFixture f;
    f.clickModeTo(19);
    const Effect &wrap = f.form.light().effects[EffectId::WrapEffect1];
    QList<float> seen;
    for (int i = 0; i < 40; ++i) {
        f.fake.clock.advance(60);
        seen << wrap.get(0);
        // The mode moves parameters 0 to 3 together, so they must stay equal after every tick.
        for (int c = 1; c < 4; ++c)
            QCOMPARE(wrap.get(c), wrap.get(0));
        QVERIFY(wrap.get(0) <= 1.0f && wrap.get(0) >= 0.0f);
    }
    QCOMPARE(seen[9], 1.0f);  // tenth rising tick
    QCOMPARE(seen[19], 0.0f); // tenth falling tick
    QCOMPARE(seen[29], 1.0f);
    QCOMPARE(seen[39], 0.0f);
    for (int i = 0; i < 9; ++i) {
        // Single-precision rounding keeps the rising values just above the tenths.
        QVERIFY2(seen[i] > float(i + 1) / 10 - 1e-6f && seen[i] != 1.0f,
                 qPrintable(QString::number(seen[i], 'g', 9)));
        QVERIFY(seen[i] < seen[i + 1]);
    }
    // Without the clamp the tenth step would land above 1.
    float v = 0;
    for (int i = 0; i < 10; ++i)
        v = float(static_cast<long double>(v) + 0.1L);
    // The sum is rounded to float after each step, and the errors add up. The nearest float above
    // 1 is about 1.00000012, so the exact 1.0 seen on the tenth tick has to come from the clamp.
    QVERIFY(v > 1.0f);
}

// The blink alternates between a first and a second colour every 500 ms. Entering the mode sets
// them to red and black, so a colour picked during an earlier stay must not return.
void TestLightModes::twoColourBlinkRestartsFromRedAndBlack()
{
    FormFixture f;
    for (int pass = 0; pass < 2; ++pass) {
        f.clickModeTo(20);
        QCOMPARE(f.form.efekt().interval(), 500);
        f.form.light().pickMain(0xFF00FF00); // shows at once on one edge
        QCOMPARE(f.form.color().rgba(), 0xFF00FF00u);
        f.fake.clock.advance(500);
        QCOMPARE(f.form.color().rgba(), 0xFF00FF00u); // the pick became the first colour
        QCOMPARE(f.form.color1().rgba(), 0xFF00FF00u);
        f.fake.clock.advance(500);
        QCOMPARE(f.form.color().rgba(), 0xFF000000u);
        QCOMPARE(f.form.color1().rgba(), 0xFF000000u);
        // Going through mode 0 makes the next call enter mode 20 afresh, which is what resets the
        // two colours.
        f.form.CScreenClick(); // 0
        f.clickModeTo(20);
        f.fake.clock.advance(500);
        QCOMPARE(f.form.color().rgba(), 0xFFFF0000u); // red again, the pick is forgotten
        f.fake.clock.advance(500);
        QCOMPARE(f.form.color().rgba(), 0xFF000000u);
    }
}

// Entering a mode resets the parameter to 0 but keeps Tag, so an effect left while falling still
// counts as falling when it comes back.
void TestLightModes::fallingDirectionIsCorrectedOnTheFirstTick()
{
    FormFixture f;
    f.clickModeTo(7);
    // 20 ticks climb to the top and 5 more come down to 15.
    f.fake.clock.advance(60 * 25); // past the top: falling
    Effect &pinch = f.form.light().effects[EffectId::PinchEffect1];
    QCOMPARE(pinch.Tag, 1);
    f.form.CScreenClick();
    f.clickModeTo(7); // a whole round later
    QCOMPARE(pinch.Tag, 1);
    QCOMPARE(pinch.get(0), 0.0f);
    // This tick cannot go below 0, so it only turns the direction round. The rise begins one tick
    // late, with 1 on the second tick.
    f.fake.clock.advance(60);
    QCOMPARE(pinch.get(0), 0.0f);
    QCOMPARE(pinch.Tag, 0);
    f.fake.clock.advance(60);
    QCOMPARE(pinch.get(0), 1.0f);
}

void TestLightModes::secondPaletteStaysInFrontUntilModeZero()
{
    FormFixture f;
    QVERIFY(f.form.iColor2Visible()); // covered by the light surface at start
    QVERIFY(!f.form.iColor2InFront());
    f.clickModeTo(2);
    QVERIFY(f.form.iColor2Visible());
    QVERIFY(f.form.iColor2InFront());
    f.clickModeTo(20);
    QVERIFY(f.form.iColor2Visible());
    f.form.CScreenClick();
    QCOMPARE(f.form.light().LightMode, 0);
    QVERIFY(!f.form.iColor2Visible());
    QCOMPARE(f.form.light().SecondPaletteOn, 0);
}

void TestLightModes::idleTicksLeaveTheSurfaceAlone()
{
    FormFixture f;
    QVERIFY(f.form.efekt().isActive());
    QCOMPARE(f.form.efekt().interval(), 60);
    // The spies are attached after the form is built, so signals from its construction are not
    // counted.
    QSignalSpy colours(&f.form, &TForm1::colorsChanged);
    QSignalSpy effect(&f.form, &TForm1::effectChanged);
    // 100 ticks at 60 ms pass in mode 0, and none may signal a change, even though the timer is
    // running.
    f.fake.clock.advance(6000);
    QCOMPARE(f.form.color(), QColor(Qt::white));
    QCOMPARE(colours.size(), 0);
    QCOMPARE(effect.size(), 0);
}

// The return value of set tells whether the stored value changed, and the comparison is made after
// clamping. Here 500 is stored as 70 and returns true, while 71 also becomes 70 and returns false.
void TestLightModes::parametersClampAndIgnoreEqualWrites()
{
    LightEffects effects;
    Effect &swirl = effects[EffectId::SwirlEffect1];
    QVERIFY(swirl.set(0, 500));
    QCOMPARE(swirl.get(0), 70.0f);
    QVERIFY(!swirl.set(0, 70));
    QVERIFY(!swirl.set(0, 71)); // clamps to the value it holds
    QVERIFY(swirl.set(0, -1000));
    QCOMPARE(swirl.get(0), -70.0f);
    Effect &affine = effects[EffectId::AffineTransformEffect1];
    QVERIFY(affine.set(0, 200));
    QCOMPARE(affine.get(0), 180.0f);
    // The limit of a parameter is separate from the range a mode uses: mode 5 only moves this one
    // between 0 and 100.
    QCOMPARE(effects[EffectId::WaveEffect1].parameter(0).max, 2048.0f);
    // Setting parameters does not enable an effect.
    QCOMPARE(effects.enabledIndex(), -1);
}

QTEST_MAIN(TestLightModes)
#include "tst_lightmodes.moc"
