/*
 * Checks how a PaletteSampler turns a point on a stretched strip into a pixel of its picture.
 * Apart from the empty-picture test, the tests put a sampler over the 4 x 2 picture, ask colorAt()
 * for a point and a strip size, and use source() to turn the answer back into a column and row, or
 * just look at whether there is an answer. A test with a _data partner runs once per row of the
 * table that partner fills, and fetches its columns by name.
 */
#include "PaletteSampler.h"

#include <QImage>
#include <QTest>
#include <limits>

using namespace lumiko;

// Reading the colour a stretched palette strip shows, through the sampler's own API, on a
// small picture whose every pixel names its own column and row.
class TestPaletteSampler : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTheNearestPicturePixel_data();
    void readsTheNearestPicturePixel();
    void aResizedStripIsMappedAfresh_data();
    void aResizedStripIsMappedAfresh();
    void stripSizeRoundsHalfToEven_data();
    void stripSizeRoundsHalfToEven();
    void pointsOffTheStripReadNothing_data();
    void pointsOffTheStripReadNothing();
    void emptyPictureReadsNothing();
};

namespace {
// 4 x 2 pixels; pixel (x, y) is rgb(x, y, 0).
QImage picture()
{
    QImage image(4, 2, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, y, 0));
    }
    return image;
}

// No colour becomes (-1, -1), which no pixel can name, so a missing answer cannot pass for pixel
// (0, 0) in a comparison.
QPoint source(std::optional<QRgb> c)
{
    return c ? QPoint(qRed(*c), qGreen(*c)) : QPoint(-1, -1);
}
} // namespace

void TestPaletteSampler::readsTheNearestPicturePixel_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QSizeF>("strip");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("same size") << QPointF(2.5, 1.5) << QSizeF(4, 2) << QPoint(2, 1);
    // The point is cut down to a whole strip pixel, whose centre is then scaled to the picture:
    // 5.9 gives pixel 5, and 5.5 * 4 / 8 = 2.75 lands in column 2; 3.9 gives row 3, and 3.5 * 2 /
    // 4 = 1.75 lands in row 1.
    QTest::newRow("twice as large") << QPointF(5.9, 3.9) << QSizeF(8, 4) << QPoint(2, 1);
    QTest::newRow("fraction truncated") << QPointF(1.99, 1.99) << QSizeF(8, 4) << QPoint(0, 0);
    // Strip pixel 2 of 3 has its centre at 2.5 of 3, over picture column 3 of 4.
    QTest::newRow("three columns") << QPointF(2.2, 0.2) << QSizeF(3, 2) << QPoint(3, 0);
    QTest::newRow("last pixel") << QPointF(99.9, 9.9) << QSizeF(100, 10) << QPoint(3, 1);
}

void TestPaletteSampler::readsTheNearestPicturePixel()
{
    QFETCH(QPointF, point);
    QFETCH(QSizeF, strip);
    QFETCH(QPoint, expected);
    const PaletteSampler sampler(picture());
    QCOMPARE(source(sampler.colorAt(point.x(), point.y(), strip)), expected);
}

void TestPaletteSampler::aResizedStripIsMappedAfresh_data()
{
    QTest::addColumn<QSizeF>("before");
    QTest::addColumn<QSizeF>("after");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPoint>("expected");
    // A point that lies off the strip at its old size and on it at the new one.
    QTest::newRow("taller") << QSizeF(8, 4) << QSizeF(8, 8) << QPointF(1, 6) << QPoint(0, 1);
    QTest::newRow("wider") << QSizeF(8, 4) << QSizeF(16, 4) << QPointF(12, 1) << QPoint(3, 0);
    // Here the point is on the strip at both sizes and the row tells them apart: 1.5 * 2 / 8 =
    // 0.375 would give row 0 at the old height, 1.5 * 2 / 2 = 1.5 gives row 1 at the new one.
    QTest::newRow("shorter") << QSizeF(8, 8) << QSizeF(8, 2) << QPointF(1, 1.5) << QPoint(0, 1);
}

void TestPaletteSampler::aResizedStripIsMappedAfresh()
{
    QFETCH(QSizeF, before);
    QFETCH(QSizeF, after);
    QFETCH(QPointF, point);
    QFETCH(QPoint, expected);
    const PaletteSampler sampler(picture());
    // A first read at the old size, so that anything kept from it would show up in the second
    // read.
    QVERIFY(sampler.colorAt(0.5, 0.5, before));
    QCOMPARE(source(sampler.colorAt(point.x(), point.y(), after)), expected);
}

void TestPaletteSampler::stripSizeRoundsHalfToEven_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("lastInside"); // a point in the last pixel column
    QTest::addColumn<bool>("inside");
    // Two columns are pixels 0 and 1, so 2.2, in pixel 2, is off the strip; rounding 2.5 up would
    // put it inside.
    QTest::newRow("2.5 rounds to 2") << 2.5 << 2.2 << false;
    QTest::newRow("3.5 rounds to 4") << 3.5 << 3.2 << true;
    QTest::newRow("2.6 rounds to 3") << 2.6 << 2.2 << true;
}

void TestPaletteSampler::stripSizeRoundsHalfToEven()
{
    QFETCH(qreal, width);
    QFETCH(qreal, lastInside);
    QFETCH(bool, inside);
    const PaletteSampler sampler(picture());
    QCOMPARE(sampler.colorAt(lastInside, 0.5, QSizeF(width, 2)).has_value(), inside);
}

void TestPaletteSampler::pointsOffTheStripReadNothing_data()
{
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    const qreal inf = std::numeric_limits<qreal>::infinity();
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QSizeF>("strip");
    QTest::newRow("left") << QPointF(-0.01, 1) << QSizeF(8, 4);
    QTest::newRow("right edge") << QPointF(8, 1) << QSizeF(8, 4);
    QTest::newRow("bottom edge") << QPointF(1, 4) << QSizeF(8, 4);
    QTest::newRow("NaN") << QPointF(nan, 1) << QSizeF(8, 4);
    QTest::newRow("infinite") << QPointF(inf, 1) << QSizeF(8, 4);
    QTest::newRow("empty strip") << QPointF(0, 0) << QSizeF(0, 0);
    QTest::newRow("strip under half a pixel") << QPointF(0.1, 0.1) << QSizeF(0.4, 4);
    QTest::newRow("NaN strip") << QPointF(0.1, 0.1) << QSizeF(nan, 4);
    // 1e12 does not fit a 32-bit int, so it has no valid pixel count to convert to.
    QTest::newRow("huge strip") << QPointF(0.1, 0.1) << QSizeF(1e12, 4);
}

void TestPaletteSampler::pointsOffTheStripReadNothing()
{
    QFETCH(QPointF, point);
    QFETCH(QSizeF, strip);
    const PaletteSampler sampler(picture());
    QVERIFY(!sampler.colorAt(point.x(), point.y(), strip));
}

void TestPaletteSampler::emptyPictureReadsNothing()
{
    const PaletteSampler none;
    QVERIFY(!none.colorAt(1, 1, QSizeF(8, 4)));
    // The braces matter: with parentheses, empty(QImage()) would declare a function.
    const PaletteSampler empty{QImage()};
    QVERIFY(!empty.colorAt(1, 1, QSizeF(8, 4)));
}

QTEST_GUILESS_MAIN(TestPaletteSampler)
#include "tst_palettesampler.moc"
