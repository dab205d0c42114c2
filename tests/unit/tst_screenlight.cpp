/*
 * Drives a ScreenLight through clicks, picks and ticks and checks the mode, the timer's interval,
 * the edge colours and the effect values that result. Most tests build a Light, where a timer made
 * by a VirtualClock calls tick(); clickModeTo() steps through the modes without moving the clock,
 * and advance() then lets the ticks happen. The later tests need no light: they call pack() and
 * the catalogue's value functions directly, then read the effects' headers and shaders from the
 * source tree and compare names. A test with a _data partner runs once per row of the table that
 * partner fills.
 */
#include "FakePlatform.h"
#include "LightCatalogue.h"
#include "ModeNamed.h"
#include "ScreenLight.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSize>
#include <QTest>

#include <functional>

using namespace lumiko;

// The light-mode cycle, the effect timer's tick and the colours a pick changes, through the
// screen light's own API on a virtual clock.
class TestScreenLight : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aClickForEachModeComesBackToLight();
    void modeZeroPaintsTheFillColor();
    void firstClickGivesDisco();
    void discoColorsComeFromTheTable();
    void modeTable_data();
    void modeTable();
    void spiralCycle();
    void blindsRiseAndFall();
    void bassStepsByTwo();
    void pingPongTops_data();
    void pingPongTops();
    void stretchTouchesTheBoundsOnlyThroughTheClamp();
    void twoColorBlinkRestartsFromRedAndBlack();
    void fallingDirectionIsCorrectedOnTheFirstTick();
    void secondPaletteStaysInFrontUntilModeZero();
    void idleTicksLeaveTheSurfaceAlone();
    void pickByMode_data();
    void pickByMode();
    void parametersClampAndIgnoreEqualWrites();
    void reducedMotion_data();
    void reducedMotion();
    void reducedMotionAppliesToTheModeRunning();
    void effectValuesPackInOrder();
    void effectValuesStayFinite_data();
    void effectValuesStayFinite();
    void eachEffectHasItsHeaderAndShader();
    void shadersReadTheValuesByTheirNames_data();
    void shadersReadTheValuesByTheirNames();
};

namespace {
// The effect timer and the light, wired as the window wires them.
struct Light {
    // The light takes a reference to the timer, and the timer's callback holds this, so a Light
    // has to stay where it was built. The callback is set in the body, when all members exist.
    explicit Light(std::uint32_t seed = 1) : light(*effectTimer, seed)
    {
        effectTimer->setInterval(60);
        effectTimer->setOnTimeout([this] { light.tick(); });
    }

    // Clicks at least once, so asking for the mode already running goes a whole round and enters
    // it afresh; some tests rely on that. A number outside the cycle would loop for ever.
    void clickModeTo(int mode)
    {
        do
            light.advanceMode();
        while (light.mode() != mode);
    }

    // Only for modes that run an effect: enabled() is dereferenced unchecked, and it holds nothing
    // in mode 0.
    const Effect &enabledEffect() const { return light.effects()[*light.effects().enabled()]; }

    // The order of these three members matters: the timer is made from the clock and the light is
    // built on the timer. They are destroyed in reverse, so the light goes before the timer it
    // refers to.
    VirtualClock clock;
    std::unique_ptr<Timer> effectTimer = clock.createTimer();
    ScreenLight light;
};

QString modeName(const ScreenLight &l)
{
    return QString::fromLatin1(l.currentMode().name);
}
} // namespace

void TestScreenLight::aClickForEachModeComesBackToLight()
{
    Light l;
    for (int i = 0; i < LightModeCount; ++i) {
        l.light.advanceMode();
        // 130 ms is enough for one DISCO tick at 120 ms or two effect ticks at 60 ms, so those
        // modes are left after having really run, not just clicked past.
        l.clock.advance(130);
    }
    QCOMPARE(l.light.mode(), 0);
    QCOMPARE(modeName(l.light), QStringLiteral("LIGHT"));
    QVERIFY(!l.light.effects().enabled());
    for (const Effect &e : l.light.effects())
        QVERIFY(!e.isEnabled());
    QVERIFY(!l.effectTimer->isActive());
    // The cycle passes through intervals of 120 and 500 ms, so finding 60 here shows that
    // returning to mode 0 puts the interval back as well as stopping the timer.
    QCOMPARE(l.effectTimer->interval(), 60);
}

void TestScreenLight::modeZeroPaintsTheFillColor()
{
    Light l;
    l.clickModeTo(1);
    l.clock.advance(1000); // DISCO colours the surface
    // 1000 ms holds eight ticks of 120 ms. White is not among the DISCO colours, so the check
    // holds whichever ones are drawn.
    QVERIFY(l.light.bottomColor() != 0xFFFFFFFF);
    l.clickModeTo(0);
    QCOMPARE(l.light.bottomColor(), 0xFFFFFFFFu);
    QCOMPARE(l.light.topColor(), 0xFFFFFFFFu);

    // Picked in mode 0, the colour has to outlast DISCO painting over both edges: mode 0 repaints
    // from the stored fill colour, not from what was last on the surface.
    l.light.pickMain(0xFF123456);
    l.clickModeTo(1);
    l.clock.advance(1000);
    l.clickModeTo(0);
    QCOMPARE(l.light.bottomColor(), 0xFF123456u);
    QCOMPARE(l.light.topColor(), 0xFF123456u);
}

void TestScreenLight::firstClickGivesDisco()
{
    Light l;
    l.light.advanceMode();
    QCOMPARE(l.light.mode(), 1);
    QCOMPARE(modeName(l.light), QStringLiteral("DISCO"));
    QCOMPARE(l.effectTimer->interval(), 120);
    QVERIFY(l.effectTimer->isActive());
    QVERIFY(!l.light.secondPaletteShown());
}

void TestScreenLight::discoColorsComeFromTheTable()
{
    // The order counts as much as the colours, since discoIndex() is used as the position in this
    // list.
    const QList<QRgb> table = {0xFF87CEEB, 0xFFFF0000, 0xFFFFFF00, 0xFF00FF00, 0xFFFFC0CB,
                               0xFFA9A9A9, 0xFFFFA500, 0xFFFFD700, 0xFFEE82EE, 0xFF800080};
    Light l;
    l.light.advanceMode();
    QSet<int> seen;
    for (int i = 0; i < 200; ++i) {
        l.clock.advance(120);
        const ScreenLight &s = l.light;
        QVERIFY(s.discoIndex() >= 0 && s.discoIndex() <= 9);
        QCOMPARE(s.primaryColor(), table[s.discoIndex()]);
        QCOMPARE(s.bottomColor(), s.primaryColor());
        QCOMPARE(s.topColor(), s.primaryColor());
        seen.insert(s.discoIndex());
    }
    // 200 draws leave ample room for each of the ten entries to turn up, so an index range that
    // stops one short at either end fails here.
    QCOMPARE(seen.size(), 10);

    // Seeded per run: two seeds give two different sequences.
    Light a(1), b(2);
    a.light.advanceMode();
    b.light.advanceMode();
    QList<int> sa, sb;
    for (int i = 0; i < 20; ++i) {
        a.clock.advance(120);
        b.clock.advance(120);
        sa << a.light.discoIndex();
        sb << b.light.discoIndex();
    }
    QVERIFY(sa != sb);
}

void TestScreenLight::modeTable_data()
{
    // The modes as the user meets them, written out independently of the catalogue so that
    // a wrong or reordered catalogue row fails here.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("effect");
    QTest::addColumn<bool>("secondPalette");
    const struct {
        const char *name;
        const char *effect; // its shader
    } rows[] = {
        {"SPIRAL", "spiral"},
        {"BLINDS", "blinds"},
        {"BASS", "bass"},
        {"LAKE", "lake"},
        {"SWIR", "swir"},
        {"PULSE", "pulse"},
        {"BELTS", "belts"},
        {"LIQUID", "liquid"},
        {"EVAPORATION", "evaporation"},
        {"ABSORPTION", "absorption"},
        {"DEFORMATION", "deformation"},
        {"DIVING", "diving"},
        {"FADE", "fade"},
        {"TWIST", "twist"},
        {"WAVE", "wave"},
        {"DRILLING", "drilling"},
        {"FLIPPING", "flipping"},
        {"STRETCHING", "stretching"},
    };
    // Mode numbers follow from the order of the rows, starting at 2 because mode 0 and DISCO have
    // tests of their own. SPIRAL is thus 2 and STRETCHING, the eighteenth row, 19.
    int mode = 2;
    for (const auto &r : rows) {
        QTest::addRow("%d %s", mode, r.name) << mode << r.name << r.effect << true;
        ++mode;
    }
}

void TestScreenLight::modeTable()
{
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(QString, effect);
    QFETCH(bool, secondPalette);
    Light l;
    l.clickModeTo(mode);
    QCOMPARE(modeName(l.light), name);
    QCOMPARE(l.effectTimer->interval(), 60);
    QVERIFY(l.effectTimer->isActive());
    QVERIFY(l.light.effects().enabled());
    const Effect &e = l.enabledEffect();
    QCOMPARE(QString::fromLatin1(e.entry().shader), effect);
    QCOMPARE(l.light.secondPaletteOn(), secondPalette);
    QCOMPARE(l.light.secondPaletteShown(), secondPalette);
    // The animated parameters come first in an effect's list. No time has passed since the mode
    // was entered, so the zeros come from the reset on entry and not from a tick.
    for (int i = 0; i < e.entry().animatedCount; ++i)
        QCOMPARE(e.value(i), 0.0f);
    int enabled = 0;
    for (const Effect &any : l.light.effects())
        enabled += any.isEnabled();
    // Stepping here passed through the earlier effect modes, so a count above 1 would mean that
    // one of them was left enabled.
    QCOMPARE(enabled, 1);
}

void TestScreenLight::spiralCycle()
{
    Light l;
    l.clickModeTo(2);
    QVERIFY(l.light.secondPaletteInFront());
    // A reference into the light's own effects, so value(0) read through it follows each tick. The
    // other cycle tests do the same.
    const Effect &spiral = l.light.effects()[effects::spiral::description];
    QList<float> seen;
    for (int i = 0; i < 350; ++i) {
        l.clock.advance(60);
        seen << spiral.value(0);
    }
    // 0 .. 69 from the reset, then -70 .. 69 every 140 ticks; 70 is never shown.
    QCOMPARE(seen[68], 69.0f);
    // seen[i] is the value after tick i + 1. Tick 69 gives 69; tick 70 would give 70 and wraps to
    // -70 instead. From there a round takes 140 ticks, so the wrap is seen again at 69 + 140 = 209
    // and at 349.
    QCOMPARE(seen[69], -70.0f);
    QCOMPARE(seen[208], 69.0f);
    QCOMPARE(seen[209], -70.0f);
    QCOMPARE(seen[348], 69.0f);
    QCOMPARE(seen[349], -70.0f);
    QVERIFY(!seen.contains(70.0f));
}

void TestScreenLight::blindsRiseAndFall()
{
    Light l;
    l.clickModeTo(3);
    const Effect &blinds = l.light.effects()[effects::blinds::description];
    QList<float> seen;
    for (int i = 0; i < 301; ++i) {
        l.clock.advance(60);
        seen << blinds.value(0);
    }
    // The top of 150 is shown for a single tick and the next one already falls, so a full round is
    // 150 ticks up and 150 down. Tick 301 is there to show the turn at the bottom.
    QCOMPARE(seen[149], 150.0f); // tick 150
    QCOMPARE(seen[150], 149.0f);
    QCOMPARE(seen[299], 0.0f); // tick 300
    QCOMPARE(seen[300], 1.0f); // tick 301 rises again
}

void TestScreenLight::bassStepsByTwo()
{
    Light l;
    l.clickModeTo(4);
    const Effect &bass = l.light.effects()[effects::bass::description];
    QList<float> seen;
    for (int i = 0; i < 100; ++i) {
        l.clock.advance(60);
        seen << bass.value(0);
    }
    // The whole round is written out: 2 to 100 in 50 steps, then 98 to 0 in 50 more, which matches
    // the 100 ticks. Neither end is held for a second tick.
    QList<float> expected;
    for (int v = 2; v <= 100; v += 2)
        expected << float(v);
    for (int v = 98; v >= 0; v -= 2)
        expected << float(v);
    QCOMPARE(seen, expected);
}

void TestScreenLight::pingPongTops_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("top");
    QTest::addColumn<int>("cycle");
    QTest::newRow("lake") << 5 << 100.0f << 200;
    QTest::newRow("swir") << 6 << 20.0f << 40;
    QTest::newRow("pulse") << 7 << 20.0f << 40;
    QTest::newRow("belts") << 8 << 20.0f << 40;
    // Steps of 1 make the round twice the top: 100 ticks up and 100 down give 200, and 20 each way
    // give 40.
    for (int mode = 9; mode <= 17; ++mode)
        QTest::addRow("transition %d", mode) << mode << 100.0f << 200;
    // FLIPPING turns at 100 although its parameter accepts values up to 180, so the top belongs to
    // the mode and not to the parameter's range.
    QTest::newRow("flipping") << 18 << 100.0f << 200;
}

void TestScreenLight::pingPongTops()
{
    QFETCH(int, mode);
    QFETCH(float, top);
    QFETCH(int, cycle);
    Light l;
    l.clickModeTo(mode);
    const Effect &e = l.enabledEffect();
    float highest = 0;
    for (int i = 1; i <= cycle; ++i) {
        l.clock.advance(60);
        highest = qMax(highest, e.value(0));
        if (i == cycle / 2)
            QCOMPARE(e.value(0), top);
    }
    // Checking the highest value as well as the one at half the round rules out an overshoot on
    // some other tick.
    QCOMPARE(highest, top);
    QCOMPARE(e.value(0), 0.0f);
    // The tick that reaches 0 also turns the direction, so the next round starts without a tick
    // lost at the bottom.
    QCOMPARE(e.direction(), Direction::Rising);
}

void TestScreenLight::stretchTouchesTheBoundsOnlyThroughTheClamp()
{
    Light l;
    l.clickModeTo(modeNamed("STRETCHING"));
    const Effect &stretching = l.light.effects()[effects::stretching::description];
    QList<float> seen;
    for (int i = 0; i < 40; ++i) {
        l.clock.advance(60);
        seen << stretching.value(0);
        // Parameters 0 to 3 are moved together and must stay equal, while 4 and up are fixed.
        for (int c = 1; c < 4; ++c)
            QCOMPARE(stretching.value(c), stretching.value(0));
        // QCOMPARE on floats allows a small relative error and would let 1.0000001 pass for 1.
        // These plain comparisons are what catches a missing clamp.
        QVERIFY(stretching.value(0) <= 1.0f && stretching.value(0) >= 0.0f);
    }
    QCOMPARE(seen[9], 1.0f);  // tenth rising tick
    QCOMPARE(seen[19], 0.0f); // tenth falling tick
    QCOMPARE(seen[29], 1.0f);
    QCOMPARE(seen[39], 0.0f);
    // Only the nine steps before the top are checked for closeness, as the tenth is exactly 1. The
    // check for 1.0 makes sure that the clamp is not reached early, and nine digits in the message
    // are enough to tell neighbouring floats apart.
    for (int i = 0; i < 9; ++i) {
        // Single-precision rounding keeps the rising values just above the tenths.
        QVERIFY2(seen[i] > float(i + 1) / 10 - 1e-6f && seen[i] != 1.0f,
                 qPrintable(QString::number(seen[i], 'g', 9)));
        QVERIFY(seen[i] < seen[i + 1]);
    }
    // Stretching's fixed ends are never moved.
    QCOMPARE(stretching.value(6), 1.0f);
    QCOMPARE(stretching.value(4), 0.0f);
    // Without the clamp the tenth step would land above 1.
    float v = 0;
    // Each sum is made in long double and rounded back to float, so the rounding error of every
    // step is carried into the next.
    for (int i = 0; i < 10; ++i)
        v = float(static_cast<long double>(v) + 0.1L);
    QVERIFY(v > 1.0f);
}

void TestScreenLight::twoColorBlinkRestartsFromRedAndBlack()
{
    Light l;
    // The second pass starts while BLINKING is already running, so its clickModeTo() goes a whole
    // round before entering the mode again.
    for (int pass = 0; pass < 2; ++pass) {
        l.clickModeTo(modeNamed("BLINKING"));
        QCOMPARE(l.effectTimer->interval(), 500);
        l.light.pickMain(0xFF00FF00); // shows at once on one edge
        QCOMPARE(l.light.bottomColor(), 0xFF00FF00u);
        l.clock.advance(500);
        QCOMPARE(l.light.bottomColor(), 0xFF00FF00u); // the pick became the first colour
        // A pick in this mode sets the bottom edge and the first colour but not the top edge,
        // which follows at the next tick, when both edges take the first colour.
        QCOMPARE(l.light.topColor(), 0xFF00FF00u);
        l.clock.advance(500);
        QCOMPARE(l.light.bottomColor(), 0xFF000000u);
        QCOMPARE(l.light.topColor(), 0xFF000000u);
        l.light.advanceMode(); // 0
        l.clickModeTo(modeNamed("BLINKING"));
        l.clock.advance(500);
        // Entering the mode sets its two colours back to red and black. The pick survives as the
        // fill colour of mode 0, but not as a blinking colour.
        QCOMPARE(l.light.bottomColor(), 0xFFFF0000u); // red again, the pick is forgotten
        l.clock.advance(500);
        QCOMPARE(l.light.bottomColor(), 0xFF000000u);
    }
}

void TestScreenLight::fallingDirectionIsCorrectedOnTheFirstTick()
{
    Light l;
    l.clickModeTo(7);
    // PULSE has its top at 20, so 25 ticks are 20 up and 5 down, leaving it at 15 and falling.
    l.clock.advance(60 * 25); // past the top: falling
    const Effect &pulse = l.light.effects()[effects::pulse::description];
    QCOMPARE(pulse.direction(), Direction::Falling);
    l.light.advanceMode();
    l.clickModeTo(7); // a whole round later
    // Entering a mode resets the values but not the direction, so PULSE starts at 0 while still
    // falling.
    QCOMPARE(pulse.direction(), Direction::Falling);
    QCOMPARE(pulse.value(0), 0.0f);
    l.clock.advance(60);
    // The first tick has nowhere lower to go: it stays at 0 and only turns the direction. Counting
    // starts one tick late, at 1 on the second tick.
    QCOMPARE(pulse.value(0), 0.0f);
    QCOMPARE(pulse.direction(), Direction::Rising);
    l.clock.advance(60);
    QCOMPARE(pulse.value(0), 1.0f);
}

void TestScreenLight::secondPaletteStaysInFrontUntilModeZero()
{
    Light l;
    QVERIFY(l.light.secondPaletteShown()); // covered by the light surface at start
    // Shown and in front are separate states: at the start the palette is shown but lies behind,
    // and the first effect mode brings it forward.
    QVERIFY(!l.light.secondPaletteInFront());
    l.clickModeTo(2);
    QVERIFY(l.light.secondPaletteShown());
    QVERIFY(l.light.secondPaletteInFront());
    l.clickModeTo(modeNamed("BLINKING"));
    QVERIFY(l.light.secondPaletteShown());
    QVERIFY(l.light.secondPaletteOn());
    l.light.advanceMode();
    QCOMPARE(l.light.mode(), 0);
    QVERIFY(!l.light.secondPaletteShown());
    QVERIFY(!l.light.secondPaletteOn());
    // A menu shown again does not bring back a palette that is off.
    l.light.showSecondPalette(true);
    // Showing depends on the palette being on, and mode 0 switched it off, so the request alone
    // has no effect.
    QVERIFY(!l.light.secondPaletteShown());
}

void TestScreenLight::idleTicksLeaveTheSurfaceAlone()
{
    Light l;
    l.light.pickMain(0xFF405060);
    // Plain light arms no timer; a tick that comes all the same changes nothing.
    l.clock.advance(6000);
    l.light.tick();
    QCOMPARE(l.light.bottomColor(), 0xFF405060u);
    QCOMPARE(l.light.topColor(), 0xFF405060u);
    QVERIFY(!l.light.effects().enabled());
}

void TestScreenLight::pickByMode_data()
{
    // The expected effect of a pick in each mode. A main pick is stored as the fill colour in all
    // of them; these columns say what else it changes at once. secondPicks covers the top edge and
    // the second colour together, which change or stay as a pair.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("mainSetsBottom");
    QTest::addColumn<bool>("mainSetsTop");
    QTest::addColumn<bool>("mainSetsPrimary");
    QTest::addColumn<bool>("secondPicks");
    QTest::newRow("0 light") << 0 << true << true << false << false;
    QTest::newRow("1 disco") << 1 << false << false << false << false;
    QTest::newRow("3 effect") << 3 << true << false << false << true;
    QTest::newRow("12 effect after the second palette came on")
        << 12 << true << false << false << true;
    QTest::newRow("19 stretch") << 19 << true << false << false << true;
    QTest::newRow("blinking") << modeNamed("BLINKING") << true << false << true << true;
}

void TestScreenLight::pickByMode()
{
    QFETCH(int, mode);
    QFETCH(bool, mainSetsBottom);
    QFETCH(bool, mainSetsTop);
    QFETCH(bool, mainSetsPrimary);
    QFETCH(bool, secondPicks);
    Light l;
    l.clickModeTo(mode);
    ScreenLight &s = l.light;
    // The colours are noted after entering the mode and no time passes afterwards, so any
    // difference comes from the pick and not from a tick.
    const QRgb bottom = s.bottomColor(), top = s.topColor(), primary = s.primaryColor(),
               secondary = s.secondaryColor();

    const QRgb c = 0xFF102030;
    s.pickMain(c);
    QCOMPARE(s.fillColor(), c);
    QCOMPARE(s.bottomColor(), mainSetsBottom ? c : bottom);
    QCOMPARE(s.topColor(), mainSetsTop ? c : top);
    QCOMPARE(s.primaryColor(), mainSetsPrimary ? c : primary);

    const QRgb c2 = 0xFF405060;
    // Read again because in mode 0 the main pick has just changed the top edge, so the value noted
    // earlier no longer serves.
    const QRgb topBefore = s.topColor();
    s.pickSecond(c2);
    QCOMPARE(s.topColor(), secondPicks ? c2 : topBefore);
    QCOMPARE(s.secondaryColor(), secondPicks ? c2 : secondary);
    QCOMPARE(s.fillColor(), c);
}

void TestScreenLight::parametersClampAndIgnoreEqualWrites()
{
    // A set of effects on its own, without light or timer, so only setValue() changes the values.
    LightEffects all;
    Effect &spiral = all[effects::spiral::description];
    // setValue() clamps first, then compares, and returns whether the stored value changed. 500
    // becomes 70 and is a change; 71 also becomes 70, which is already held, and is none.
    QVERIFY(spiral.setValue(0, 500));
    QCOMPARE(spiral.value(0), 70.0f);
    QVERIFY(!spiral.setValue(0, 70));
    QVERIFY(!spiral.setValue(0, 71)); // clamps to the value it holds
    QVERIFY(spiral.setValue(0, -1000));
    QCOMPARE(spiral.value(0), -70.0f);
    // NaN fails every ordered comparison, so a clamp by itself may not stop it. It has to be
    // refused and the old value kept.
    QVERIFY(!spiral.setValue(0, std::numeric_limits<float>::quiet_NaN()));
    QCOMPARE(spiral.value(0), -70.0f);
    Effect &flipping = all[effects::flipping::description];
    QVERIFY(flipping.setValue(0, 200));
    QCOMPARE(flipping.value(0), 180.0f);
    // Fixed settings start at their values.
    QCOMPARE(all[effects::blinds::description].value(1), 0.2f);
    QCOMPARE(all[effects::twist::description].value(1), 10.0f);
    QCOMPARE(all[effects::bass::description].value(3), 1.5f);
    QVERIFY(!all.enabled());
    // Copies are independent: the values are the effect's own.
    LightEffects copy = all;
    copy[effects::spiral::description].setValue(0, 3);
    QCOMPARE(all[effects::spiral::description].value(0), -70.0f);
}

void TestScreenLight::reducedMotion_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("reduced");
    // Whole ticks in 10,000 ms: 10000 / 120 gives 83, 10000 / 400 gives 25, 10000 / 500 gives 20
    // and 10000 / 60 gives 166.
    QTest::addColumn<int>("ticksIn10s");
    // DISCO recolours the whole screen on every tick: at most 3 a second when asked.
    QTest::newRow("DISCO") << 1 << false << 83;
    QTest::newRow("DISCO, reduced") << 1 << true << 25;
    // Two-colour blinking is within the limit already; the effects do not flash the screen.
    QTest::newRow("BLINKING, reduced") << modeNamed("BLINKING") << true << 20;
    QTest::newRow("SPIRAL, reduced") << 2 << true << 166;
}

void TestScreenLight::reducedMotion()
{
    QFETCH(int, mode);
    QFETCH(bool, reduced);
    QFETCH(int, ticksIn10s);
    Light l;
    int ticks = 0;
    // Replaces the callback set by Light, so it has to call tick() itself as well as count.
    l.effectTimer->setOnTimeout([&] {
        ++ticks;
        l.light.tick();
    });
    // The wish is set before the mode is entered here; the next test sets it while the mode is
    // running.
    l.light.setReducedMotion(reduced);
    l.clickModeTo(mode);
    l.clock.advance(10000);
    QCOMPARE(ticks, ticksIn10s);
    if (reduced && l.light.currentMode().rule == TickRule::Disco)
        QVERIFY(l.effectTimer->interval() * CalmChangesPerSecond > 1000);
}

void TestScreenLight::reducedMotionAppliesToTheModeRunning()
{
    Light l;
    l.clickModeTo(1); // DISCO
    QCOMPARE(l.effectTimer->interval(), 120);
    l.light.setReducedMotion(true);
    QCOMPARE(l.effectTimer->interval(), 400);
    QVERIFY(l.effectTimer->isActive());
    // Stepping on and back keeps the slower rate; giving the wish up brings the old one.
    l.clickModeTo(0);
    l.clickModeTo(1);
    QCOMPARE(l.effectTimer->interval(), 400);
    l.light.setReducedMotion(false);
    QCOMPARE(l.effectTimer->interval(), 120);
    // A mode that does not flash keeps its own interval either way.
    l.clickModeTo(2);
    l.light.setReducedMotion(true);
    QCOMPARE(l.effectTimer->interval(), 60);
}

// The shaders name an effect's values by where pack() puts them: field after field, four floats
// to a vector.
void TestScreenLight::effectValuesPackInOrder()
{
    struct Values {
        QVector2D pair;
        float third;
        float fourth;
        QVector4D whole;
        float last;
    };
    // The pair takes floats 0 and 1, third and fourth fill the vector, whole takes floats 4 to 7
    // and last is float 8. The seven floats left over must be zero.
    const PackedValues packed = pack(Values{{1, 2}, 3, 4, {5, 6, 7, 8}, 9});
    QCOMPARE(packed[0], QVector4D(1, 2, 3, 4));
    QCOMPARE(packed[1], QVector4D(5, 6, 7, 8));
    QCOMPARE(packed[2], QVector4D(9, 0, 0, 0));
    QCOMPARE(packed[3], QVector4D(0, 0, 0, 0));
}

void TestScreenLight::effectValuesStayFinite_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<QSize>("size");
    // A surface of one pixel, the test window, a tall phone and a wide screen.
    const QSize sizes[] = {{1, 1}, {320, 480}, {1080, 1920}, {3840, 1600}};
    // Each effect is paired with each size. The effect travels as its index in Effects, a plain
    // int that the column can hold.
    for (const EffectDescription *e : Effects) {
        for (const QSize &size : sizes)
            QTest::addRow("%s %dx%d", e->shader, size.width(), size.height())
                << int(effectId(*e)) << size;
    }
}

// Whatever its parameters within their ranges and whatever the surface's size, no effect hands
// its shader a value that is not a number or infinite (a division by a parameter at 0, say).
void TestScreenLight::effectValuesStayFinite()
{
    QFETCH(int, effect);
    QFETCH(QSize, size);
    const EffectDescription &row = *Effects[std::size_t(effect)];
    // A failed QVERIFY leaves the test function, so row.values is not called below when it is
    // null.
    QVERIFY(row.values); // every effect works its values out
    EffectFrame frame;
    frame.width = float(size.width());
    frame.height = float(size.height());
    for (int i = 0; i < row.parameterCount; ++i)
        frame.parameters[std::size_t(i)] = row.parameters[std::size_t(i)].initial;
    // Each parameter in turn at each end of its range and in the middle, the rest at their
    // starting values.
    for (int i = 0; i < row.parameterCount; ++i) {
        const ParameterDescription &p = row.parameters[std::size_t(i)];
        // The middle matters as much as the ends: for SPIRAL, from -70 to 70, it is 0, where a
        // division by the parameter would show.
        for (float value : {p.min, 0.5f * (p.min + p.max), p.max}) {
            // A fresh copy for each value, so one parameter's extreme does not carry over to the
            // next.
            EffectFrame f = frame;
            f.parameters[std::size_t(i)] = value;
            const PackedValues packed = row.values(f);
            for (const QVector4D &v : packed) {
                for (int c = 0; c < 4; ++c)
                    QVERIFY2(std::isfinite(v[c]), qPrintable(QStringLiteral("%1 = %2: %3")
                                                                 .arg(QLatin1String(p.name))
                                                                 .arg(double(value))
                                                                 .arg(double(v[c]))));
            }
        }
    }
}

namespace {
const QString kSources = QStringLiteral(LUMIKO_SOURCE_DIR);

// A file that cannot be opened reads as an empty string; callers have to check for that. The path
// is relative and the slash is added here, whereas effectNames() expects a folder that begins with
// one.
QString readSource(const QString &path)
{
    QFile file(kSources + QLatin1Char('/') + path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The effects' files by the name their shader has: Name.h in light/effects/, name.frag in
// ui/effects/.
QStringList effectNames(const QString &folder, const QString &suffix)
{
    QStringList names;
    const QStringList files = QDir(kSources + folder).entryList({QStringLiteral("*") + suffix});
    for (const QString &file : files)
        names << file.chopped(suffix.size()).toLower();
    // Sorted after the names are in lower case, since the result is compared with a sorted list
    // entry by entry.
    names.sort();
    return names;
}
} // namespace

// A new effect is its header and its shader, named alike, and the mode that animates it: no
// file of either kind is left out of the catalogue.
void TestScreenLight::eachEffectHasItsHeaderAndShader()
{
    QStringList described;
    for (const EffectDescription *e : Effects)
        described << QString::fromLatin1(e->shader);
    described.sort();
    // Whole lists are compared, so a file without a catalogue entry fails just like an entry
    // without a file. The entries are not put in lower case, so a shader name with a capital fails
    // too.
    QCOMPARE(effectNames(QStringLiteral("/light/effects"), QStringLiteral(".h")), described);
    QCOMPARE(effectNames(QStringLiteral("/ui/effects"), QStringLiteral(".frag")), described);
}

void TestScreenLight::shadersReadTheValuesByTheirNames_data()
{
    QTest::addColumn<QString>("shader");
    for (const EffectDescription *e : Effects)
        QTest::newRow(e->shader) << QString::fromLatin1(e->shader);
}

// The header's Values are packed field by field, four floats to a vector (valueA to valueD);
// the shader names each field after its header, in the same order, as the component it lands
// in. A Spot comes first, if at all, and reaches the shader as spot.
void TestScreenLight::shadersReadTheValuesByTheirNames()
{
    QFETCH(QString, shader);
    QString headerName;
    // The header's capitals cannot be derived from the shader's name, so the file is searched for
    // without regard to case. If there is none, headerName stays empty and the check below fails.
    for (const QString &file : QDir(kSources + QStringLiteral("/light/effects")).entryList())
        if (file.toLower() == shader + QStringLiteral(".h"))
            headerName = file;
    const QString header = readSource(QStringLiteral("light/effects/") + headerName);
    const QString fragment = readSource(QStringLiteral("ui/effects/%1.frag").arg(shader));
    QVERIFY(!header.isEmpty() && !fragment.isEmpty());

    // The block ends at the first closing brace at the start of a line. An indented struct inside
    // Values therefore does not end it early.
    const QRegularExpression valuesBlock(QStringLiteral("struct Values \\{(.*?)\\n\\};"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch block = valuesBlock.match(header);
    QVERIFY(block.hasMatch());
    QString fields = block.captured(1);
    // Comments go first, as a semicolon or comma in one would be taken for the end of a field
    // below.
    fields.remove(QRegularExpression(QStringLiteral("//[^\\n]*")));

    QStringList defines;
    // Takes only defines that stand for valueA to valueD, whole or with components, such as "name
    // valueB.xy". Others in the shader are ignored.
    const QRegularExpression define(
        QStringLiteral("^#define\\s+(\\w+)\\s+(value[A-D](?:\\.[xyzw]+)?)\\s*$"),
        QRegularExpression::MultilineOption);
    for (auto it = define.globalMatch(fragment); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        defines << m.captured(1) + QLatin1Char(' ') + m.captured(2);
    }

    // A struct within Values (Name { ... }) stands for its fields, named after the field that
    // holds it: first.slope is firstSlope. A field named spare is padding no shader reads.
    QHash<QString, QStringList> inner;
    const QRegularExpression innerStruct(QStringLiteral("struct (\\w+) \\{([^}]*)\\};"));
    for (auto it = innerStruct.globalMatch(fields); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        inner.insert(m.captured(1), m.captured(2).split(QLatin1Char(';'), Qt::SkipEmptyParts));
    }
    // With the inner structs taken out, only field declarations remain to be split at the
    // semicolons.
    fields.remove(innerStruct);

    const QHash<QString, int> floats{{QStringLiteral("float"), 1},
                                     {QStringLiteral("QVector2D"), 2},
                                     {QStringLiteral("QVector3D"), 3},
                                     {QStringLiteral("QVector4D"), 4},
                                     {QStringLiteral("Spot"), 4}};
    QStringList expected;
    int offset = 0;
    // Walks the declarations, gives each field its place and adds to expected the define the
    // shader should have. It is a std::function because it calls itself for inner structs, and
    // offset is shared so that counting continues across those calls. Failures are warned about
    // and returned as false, since QVERIFY returns no value and cannot be used in a lambda that
    // must return one.
    std::function<bool(const QStringList &, const QString &)> lay =
        [&](const QStringList &declarations, const QString &prefix) {
            for (QString declaration : declarations) {
                declaration = declaration.simplified();
                if (declaration.isEmpty())
                    continue;
                const QString type = declaration.section(QLatin1Char(' '), 0, 0);
                // One declaration may name several fields, as in "float a, b"; each is placed in
                // turn with the same type.
                const QStringList names =
                    declaration.section(QLatin1Char(' '), 1).split(QLatin1Char(','));
                for (QString name : names) {
                    name = name.trimmed();
                    if (!prefix.isEmpty())
                        name = prefix + name.left(1).toUpper() + name.mid(1);
                    if (inner.contains(type)) {
                        if (!lay(inner.value(type), name))
                            return false;
                        continue;
                    }
                    // value() gives 0 for a type not in the table, so an unknown type stops the
                    // test instead of shifting the fields after it.
                    const int size = floats.value(type);
                    if (size == 0) {
                        qWarning("a field of type %s", qPrintable(type));
                        return false;
                    }
                    if (type == QLatin1String("Spot") && offset != 0) {
                        qWarning("the spot does not come first");
                        return false;
                    }
                    // A field must lie within one vector: a QVector2D at offset 3 would need 3 + 2
                    // = 5 places and is refused, while at offset 2 it just fits.
                    if (offset % 4 + size > 4) {
                        qWarning("%s straddles two vectors", qPrintable(name));
                        return false;
                    }
                    // Four floats to a letter: offsets 0 to 3 are valueA, 4 to 7 valueB. A
                    // QVector2D at offset 5 becomes valueB.yz, and a field of four floats is the
                    // bare vector.
                    const QString vector = QStringLiteral("value") + QChar(u'A' + offset / 4);
                    // The ending "pare" matches both spare and a prefixed one such as firstSpare.
                    // Spots and padding get no define but still move the offset on.
                    if (type != QLatin1String("Spot") && !name.endsWith(QLatin1String("pare")))
                        expected << name + QLatin1Char(' ') +
                                        (size == 4
                                             ? vector
                                             : vector + QLatin1Char('.') +
                                                   QStringLiteral("xyzw").mid(offset % 4, size));
                    offset += size;
                }
            }
            return true;
        };
    QVERIFY(lay(fields.split(QLatin1Char(';'), Qt::SkipEmptyParts), QString()));
    // Four vectors of four floats are all there is, so a seventeenth float has no place.
    QVERIFY(offset <= 16);
    // Both lists are in order, so two defines swapped in the shader fail even if each is right.
    QCOMPARE(defines, expected);
}

QTEST_GUILESS_MAIN(TestScreenLight)
#include "tst_screenlight.moc"
