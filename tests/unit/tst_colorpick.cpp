#include "ControllersFixture.h"
#include "ModeNamed.h"

#include <QImage>
#include <QTest>

using namespace lumiko;

// Picking colours from the palette strips.
class TestColorPick : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void movesPickFromEachStrip_data();
    void movesPickFromEachStrip();
    void boundsAreStrict_data();
    void boundsAreStrict();
    void greyRampGivesBlackThroughWhite();
    void nothingWhileTheMenuIsHidden();
    void modeZeroFollowsThePointerAndComesBack();
    void secondPaletteStillInUseAfterModeTwo();
    void emptyPictureOrStripPicksNothing();

private:
    static QImage palette() { return QImage(":/qt/qml/Lumiko/gfx/ok/palette.png"); }
};

namespace {
const QSizeF kStrip(320, 34); // a strip at design size
const QPointF kAway(-5, -5);  // a point on neither strip

// What a strip at design size shows at a point: the palette pixel nearest to the centre of
// the strip pixel under it (the window tests check this against the drawn strip).
QRgb stripColor(qreal x, qreal y)
{
    static const QImage palette(":/qt/qml/Lumiko/gfx/ok/palette.png");
    const int px = int((std::floor(x) + 0.5) * palette.width() / kStrip.width());
    const int py = int((std::floor(y) + 0.5) * palette.height() / kStrip.height());
    return palette.pixel(px, py);
}

void moveOnMain(ScreenLightController &light, QPointF p, QSizeF size = kStrip)
{
    light.pickAt(p, kAway, size);
}

void moveOnSecond(ScreenLightController &light, QPointF p, QSizeF size = kStrip)
{
    light.pickAt(kAway, p, size);
}
} // namespace

void TestColorPick::movesPickFromEachStrip_data()
{
    // Which colours a pick changes in each mode is the screen light's own affair (tested
    // there); here, that each strip's move reaches it with the colour under the pointer.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("secondPicks");
    QTest::newRow("0 light: second palette off") << 0 << false;
    QTest::newRow("20 blinking") << 20 << true;
}

void TestColorPick::movesPickFromEachStrip()
{
    QFETCH(int, mode);
    QFETCH(bool, secondPicks);
    ControllersFixture f;
    f.switchModeTo(mode);
    const ScreenLight &l = f.light().light();

    const QPointF onMain(100.5, 10.2);
    moveOnMain(f.light(), onMain);
    const QRgb c = stripColor(onMain.x(), onMain.y());
    QCOMPARE(l.fillColor(), c);
    QCOMPARE(l.bottomColor(), c);

    const QPointF onSecond(250.9, 20);
    const QRgb c2 = stripColor(onSecond.x(), onSecond.y());
    QVERIFY(c2 != c);
    const QRgb top = l.topColor();
    moveOnSecond(f.light(), onSecond);
    QCOMPARE(l.topColor(), secondPicks ? c2 : top);
    QCOMPARE(l.fillColor(), c);
}

void TestColorPick::boundsAreStrict_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::newRow("first column") << QPointF(0, 10);
    QTest::newRow("first row") << QPointF(10, 0);
    QTest::newRow("far edge") << QPointF(320, 10);
    QTest::newRow("bottom edge") << QPointF(10, 34);
    QTest::newRow("left of the strip") << QPointF(-0.5, 10);
    QTest::newRow("below the strip") << QPointF(10, 40);
}

void TestColorPick::boundsAreStrict()
{
    QFETCH(QPointF, point);
    ControllersFixture f;
    f.switchModeTo(2);
    moveOnMain(f.light(), point);
    moveOnSecond(f.light(), point);
    QCOMPARE(f.light().light().fillColor(), 0xFFFFFFFFu);
    QCOMPARE(f.light().light().bottomColor(), 0xFFFFFFFFu);
    QCOMPARE(f.light().light().topColor(), 0xFFFFFFFFu);
    // Just inside the first column and row picks.
    moveOnMain(f.light(), QPointF(0.01, 0.01));
    QCOMPARE(f.light().light().fillColor(), stripColor(0, 0));
}

void TestColorPick::greyRampGivesBlackThroughWhite()
{
    ControllersFixture f;
    // The ramp is the last 100 of 740 columns. On a strip twice the picture's width every
    // column shows, so both ends can be picked.
    const QSizeF wide(1480, 68);
    QList<int> greys;
    for (qreal x = 1280.5; x < 1480; x += 1) {
        moveOnMain(f.light(), QPointF(x, 17), wide);
        const QRgb c = f.light().light().fillColor();
        QCOMPARE(qRed(c), qGreen(c));
        QCOMPARE(qGreen(c), qBlue(c));
        greys << qRed(c);
    }
    QCOMPARE(greys.first(), 0);
    QCOMPARE(greys.last(), 255);
    QVERIFY(std::is_sorted(greys.begin(), greys.end()));
    QCOMPARE(f.light().bottomColor(), f.light().topColor()); // mode 0: an even light
}

void TestColorPick::nothingWhileTheMenuIsHidden()
{
    ControllersFixture f;
    f.switchModeTo(3);
    f.menu().hideMenu();
    moveOnMain(f.light(), QPointF(100, 10));
    moveOnSecond(f.light(), QPointF(100, 10));
    QCOMPARE(f.light().light().fillColor(), 0xFFFFFFFFu);
    QCOMPARE(f.light().light().topColor(), 0xFFFFFFFFu);
    f.menu().showMenu(); // a tap brings the menu back, and picking with it
    moveOnMain(f.light(), QPointF(100, 10));
    QVERIFY(f.light().light().fillColor() != 0xFFFFFFFFu);
}

void TestColorPick::modeZeroFollowsThePointerAndComesBack()
{
    ControllersFixture f;
    QRgb last = 0;
    for (qreal x = 5; x < 270; x += 20) {
        moveOnMain(f.light(), QPointF(x, 17));
        QCOMPARE(f.light().light().bottomColor(), stripColor(x, 17));
        QCOMPARE(f.light().light().topColor(), stripColor(x, 17));
        QVERIFY(f.light().light().bottomColor() != last);
        last = f.light().light().bottomColor();
    }
    for (int i = 0; i < LightModeCount; ++i) {
        f.light().nextLightMode();
        f.fake.clock.advance(500);
    }
    QCOMPARE(f.light().light().mode(), 0);
    QCOMPARE(f.light().light().bottomColor(), last);
    QCOMPARE(f.light().light().topColor(), last);
}

void TestColorPick::secondPaletteStillInUseAfterModeTwo()
{
    ControllersFixture f;
    f.switchModeTo(12);
    QVERIFY(f.light().secondPaletteVisible());
    moveOnSecond(f.light(), QPointF(60, 5));
    QCOMPARE(f.light().light().topColor(), stripColor(60, 5));
    f.switchModeTo(modeNamed("BLINKING"));
    moveOnSecond(f.light(), QPointF(200, 5));
    QCOMPARE(f.light().light().secondaryColor(), stripColor(200, 5));
    f.fake.clock.advance(1000); // red, then the picked second colour
    QCOMPARE(f.light().light().bottomColor(), stripColor(200, 5));
}

void TestColorPick::emptyPictureOrStripPicksNothing()
{
    const PaletteSampler sampler(palette());
    QVERIFY(sampler.colorAt(10, 10, kStrip));
    QVERIFY(!sampler.colorAt(320, 10, kStrip));
    QVERIFY(!sampler.colorAt(10, 10, QSizeF(0, 0)));
    QVERIFY(!sampler.colorAt(0.2, 0.2, QSizeF(0.4, 0.4))); // rounds to an empty picture
    QVERIFY(!PaletteSampler().colorAt(10, 10, kStrip));
}

QTEST_MAIN(TestColorPick)
#include "tst_colorpick.moc"
