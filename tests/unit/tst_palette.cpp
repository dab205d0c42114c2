/*
 * Recomputes the colour of each palette column from a formula and compares it with every pixel of
 * the built-in picture. Columns 0 to 639 run once round the hues, and 640 to 739 are a grey ramp
 * from black to white. A few columns are also checked against fixed colours, so a mistake shared
 * by formula and picture would still show.
 */
#include <QImage>
#include <QTest>
#include <cmath>

// The built-in palette picture against its definition, column by column.
class TestPalette : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matchesItsDefinition();
    void anchorColumns_data();
    void anchorColumns();

private:
    static QImage palette() { return QImage(":/qt/qml/Lumiko/gfx/ok/palette.png"); }
};

namespace {
// HSL with lightness 0.5 and saturation 0.9: channels between 0.05 and 0.95 of full scale.
double hueToChannel(double t)
{
    const double m1 = 0.05, m2 = 0.95;
    // Brings the hue into 0 to 1, as the callers shift it by a third either way: at column 0 blue
    // asks for -1/3, which becomes 2/3.
    t -= std::floor(t);
    if (t < 1.0 / 6)
        return m1 + (m2 - m1) * 6 * t;
    if (t < 0.5)
        return m2;
    if (t < 2.0 / 3)
        return m1 + (m2 - m1) * (2.0 / 3 - t) * 6;
    return m1;
}

// Worked for column 0: red is 0.95 * 255 = 242.25, rounded to 242; green and blue are 0.05 * 255 =
// 12.75, rounded to 13.
QRgb definedColor(int column)
{
    if (column >= 640) {
        // Divides by 99, not 100, so that the last of the 100 columns reaches full white.
        const int v = int(std::floor(255.0 * (column - 640) / 99 + 0.5));
        return qRgb(v, v, v);
    }
    const double h = column / 640.0;
    const auto channel = [](double f) { return int(std::floor(255 * f + 0.5)); };
    return qRgb(channel(hueToChannel(h + 1.0 / 3)), channel(hueToChannel(h)),
                channel(hueToChannel(h - 1.0 / 3)));
}
} // namespace

void TestPalette::matchesItsDefinition()
{
    const QImage image = palette();
    QCOMPARE(image.size(), QSize(740, 50));
    for (int x = 0; x < 740; ++x) {
        for (int y = 0; y < 50; ++y) {
            const QRgb got = image.pixel(x, y);
            QVERIFY2(got == (definedColor(x) | 0xFF000000u),
                     qPrintable(QStringLiteral("column %1 row %2: %3 instead of %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(got, 8, 16)
                                    .arg(definedColor(x), 8, 16)));
        }
    }
}

void TestPalette::anchorColumns_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QColor>("colour");
    // The pure hues lie 640 / 6 = 106.67 columns apart, so the rows name the nearest whole column:
    // 107, 213, 320, 427, 533.
    QTest::newRow("red") << 0 << QColor(242, 13, 13);
    QTest::newRow("yellow") << 107 << QColor(242, 242, 13);
    QTest::newRow("green") << 213 << QColor(13, 242, 13);
    QTest::newRow("cyan") << 320 << QColor(13, 242, 242);
    QTest::newRow("blue") << 427 << QColor(13, 13, 242);
    QTest::newRow("magenta") << 533 << QColor(242, 13, 242);
    QTest::newRow("black") << 640 << QColor(0, 0, 0);
    QTest::newRow("white") << 739 << QColor(255, 255, 255);
}

void TestPalette::anchorColumns()
{
    QFETCH(int, column);
    QFETCH(QColor, colour);
    QCOMPARE(palette().pixelColor(column, 25), colour);
}

// Reading a picture needs no window system, so the test runs on a plain core application.
QTEST_GUILESS_MAIN(TestPalette)
#include "tst_palette.moc"
