#include "Artwork.h"
#include "RotatedText.h"
#include "ScaleDown.h"

#include <QImage>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <QtQml/QQmlExtensionPlugin>
#include <atomic>

Q_IMPORT_QML_PLUGIN(LumikoPlugin)

using namespace lumiko;

// The pictures served at the size they are shown: the 1x picture wherever it is large
// enough, a denser rendering scaled to the shown size beyond.
class TestArtwork : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void servedAtTheShownSize_data();
    void servedAtTheShownSize();
    void signLetteredAt1xIsThePictureLetteredInPlace();
    void signLetteredAtTheShownSize_data();
    void signLetteredAtTheShownSize();
    void denserRenderingsReadOnce();
    void scaledDownAsQtWould_data();
    void scaledDownAsQtWould();
    void scaledDownWithoutThreads();
    void scaledDownEdgesKeepTheirColor();
};

namespace {
QImage oneX(const char *name)
{
    return QImage(QStringLiteral(":/qt/qml/Lumiko/gfx/ok/%1.png").arg(QLatin1String(name)));
}

bool isRed(QRgb c)
{
    return qAlpha(c) > 128 && qRed(c) > 170 && qGreen(c) < 90 && qBlue(c) < 90;
}

// Centre and number of the red pixels.
QPointF redCentre(const QImage &image, int *count)
{
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isRed(image.pixel(x, y)))
                sx += x, sy += y, ++n;
    *count = n;
    return n ? QPointF(sx / n, sy / n) : QPointF();
}
} // namespace

void TestArtwork::servedAtTheShownSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QSize>("expected"); // invalid: the 1x picture itself
    // 320 x 480: every fitted picture is shown smaller than its 1x picture.
    QTest::newRow("bulb at 320x480") << "off" << QSize(50, 50) << false << QSize();
    QTest::newRow("cloud at 320x480") << "cloud" << QSize(98, 50) << false << QSize();
    QTest::newRow("no size") << "on" << QSize() << false << QSize();
    QTest::newRow("empty control") << "knob" << QSize(0, 0) << false << QSize();
    // Larger: fitted, in whole pixels, from a denser rendering.
    QTest::newRow("bulb at 1080x1920") << "off" << QSize(169, 200) << false << QSize(138, 200);
    QTest::newRow("ghost at 3840x2160") << "ghost" << QSize(600, 225) << false << QSize(199, 225);
    // Beyond 4x, the 4x picture: the layout stretches it the rest of the way as it draws.
    QTest::newRow("beyond 4x") << "knob" << QSize(900, 900) << false << QSize(480, 480);
    // Stretched: to the control's size on each axis, up to the 4x picture's.
    QTest::newRow("flat cloud at 1080x1920")
        << "cloud" << QSize(598, 100) << true << QSize(584, 100);
    // The palette is shown and read as its own pixels: never resampled.
    QTest::newRow("palette at 1080x1920") << "palette" << QSize(1080, 137) << true << QSize();
}

void TestArtwork::servedAtTheShownSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, pixels);
    QFETCH(bool, stretch);
    QFETCH(QSize, expected);
    const QImage served = artworkAt(name, pixels, stretch);
    const QImage original = oneX(qPrintable(name));
    QVERIFY(!original.isNull());
    if (!expected.isValid()) {
        QCOMPARE(served, original);
        return;
    }
    QCOMPARE(served.size(), expected);
    // Not the 1x picture stretched: a stretched one has softer edges.
    const QImage stretched =
        original.scaled(expected, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Of what shows: premultiplied colour, as nothing under a clear pixel is seen.
    const auto energy = [](const QImage &picture) {
        const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const auto at = [&image](int x, int y) {
            return reinterpret_cast<const QRgb *>(image.constScanLine(y))[x];
        };
        double sum = 0;
        for (int y = 0; y + 1 < image.height(); ++y) {
            for (int x = 0; x + 1 < image.width(); ++x) {
                const QRgb c = at(x, y);
                const int a = qAlpha(c), g = qGray(c);
                const int da = qAlpha(at(x + 1, y)) - a, db = qAlpha(at(x, y + 1)) - a;
                const int dg = qGray(at(x + 1, y)) - g, dh = qGray(at(x, y + 1)) - g;
                sum += da * da + db * db + dg * dg + dh * dh;
            }
        }
        return sum;
    };
    qInfo("edge energy %.0f, %.0f stretched from 1x", energy(served), energy(stretched));
    QVERIFY2(
        energy(served) > 1.2 * energy(stretched),
        qPrintable(QStringLiteral("%1 against %2").arg(energy(served)).arg(energy(stretched))));
}

void TestArtwork::signLetteredAt1xIsThePictureLetteredInPlace()
{
    // The creation sequence's 1x sign is the 1x picture lettered in place, nothing else.
    QImage expected = oneX("exit").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    drawRotatedText(expected, ExitLettering::centre, QStringLiteral("EXIT"), ExitLettering::angle);
    QCOMPARE(letteredExitSign(QStringLiteral("EXIT")), expected);
    QCOMPARE(letteredExitSign(QStringLiteral("EXIT"), QSize(57, 49)), expected);
}

void TestArtwork::signLetteredAtTheShownSize_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("en") << "EXIT";
    QTest::newRow("pl") << QString::fromUtf8("WYJŚCIE");
}

void TestArtwork::signLetteredAtTheShownSize()
{
    QFETCH(QString, word);
    int n1 = 0, n4 = 0;
    const QPointF c1 = redCentre(letteredExitSign(word), &n1);
    const QImage large = letteredExitSign(word, QSize(596, 416));
    QCOMPARE(large.size(), QSize(596, 416));
    const QPointF c4 = redCentre(large, &n4);
    // The same lettering, four times as large each way: in place, and 16 times the ink.
    QVERIFY2((c4 / 4 - c1).manhattanLength() < 1.5, qPrintable(QStringLiteral("%1,%2 against %3,%4")
                                                                   .arg(c4.x() / 4)
                                                                   .arg(c4.y() / 4)
                                                                   .arg(c1.x())
                                                                   .arg(c1.y())));
    QVERIFY2(n4 > 12 * n1 && n4 < 20 * n1,
             qPrintable(QStringLiteral("%1 against %2").arg(n4).arg(n1)));
}

QTEST_MAIN(TestArtwork)
void TestArtwork::denserRenderingsReadOnce()
{
    // At start-up the layout shows a picture at several sizes. Served through kept decoded
    // pictures, each is what it is when read afresh, while the denser rendering behind the
    // sizes is read once; lettering the sign leaves no mark on the one it was drawn from.
    DecodedPictures decoded;
    const struct {
        const char *name;
        QSize pixels;
        bool stretch;
    } shown[] = {
        {"cloud", {331, 200}, false},
        {"cloud", {328, 200}, false},
        {"cloud", {598, 100}, true},
        {"off", {169, 200}, false},
    };
    for (const auto &s : shown) {
        const QString name = QLatin1String(s.name);
        QCOMPARE(artworkAt(name, s.pixels, s.stretch, &decoded),
                 artworkAt(name, s.pixels, s.stretch));
    }
    const QString cloud = QStringLiteral(":/qt/qml/Lumiko/gfx/ok/cloud@3x.png");
    QCOMPARE(decoded.read(cloud).cacheKey(), decoded.read(cloud).cacheKey());

    // Asked for at exactly its 2x size, the sign is lettered on the 2x rendering itself.
    const QString sign = QStringLiteral(":/qt/qml/Lumiko/gfx/ok/exit@2x.png");
    QCOMPARE(letteredExitSign(QStringLiteral("EXIT"), QSize(298, 208), &decoded),
             letteredExitSign(QStringLiteral("EXIT"), QSize(298, 208)));
    QCOMPARE(decoded.read(sign), readPicture(sign));

    const qint64 before = decoded.read(cloud).cacheKey();
    decoded.clear();
    QVERIFY(decoded.read(cloud).cacheKey() != before);
}

void TestArtwork::scaledDownAsQtWould_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("target");
    QTest::newRow("bulb, 2x to a little less") << "off@2x" << QSize(138, 200);
    QTest::newRow("bulb, 4x to almost half") << "off@4x" << QSize(145, 209);
    QTest::newRow("ghost, 3x, two ratios") << "ghost@3x" << QSize(199, 225);
    QTest::newRow("cloud, 4x, one way only") << "cloud@4x" << QSize(584, 200);
    QTest::newRow("exit sign, 3x") << "exit@3x" << QSize(300, 211);
}

void TestArtwork::scaledDownAsQtWould()
{
    QFETCH(QString, picture);
    QFETCH(QSize, target);
    const QImage source = readPicture(QStringLiteral(":/qt/qml/Lumiko/gfx/ok/%1.png").arg(picture));
    QVERIFY(!source.isNull());
    const QImage ours = scaledDown(source, target);
    const QImage qts = source.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(ours.size(), target);
    QCOMPARE(ours.format(), QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int y = 0; y < target.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(ours.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(qts.constScanLine(y));
        for (int x = 0; x < target.width(); ++x)
            for (int shift : {0, 8, 16, 24})
                largest = std::max(
                    largest, std::abs(int((a[x] >> shift) & 0xff) - int((b[x] >> shift) & 0xff)));
    }
    // Rounding apart, the same picture.
    QVERIFY2(largest <= 3, qPrintable(QStringLiteral("differs by %1/255").arg(largest)));
}

void TestArtwork::scaledDownWithoutThreads()
{
    // Qt's thread pool held by a task that lets go only after a while: scaling that needed
    // the pool would wait for it, and come back only after it let go.
    QThreadPool *pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QSemaphore letGo;
    std::atomic<bool> held{true};
    pool->start([&] {
        letGo.tryAcquire(1, 5000);
        held = false;
    });
    QTRY_COMPARE(pool->activeThreadCount(), 1);
    const QImage large = readPicture(QStringLiteral(":/qt/qml/Lumiko/gfx/ok/cloud@4x.png"));
    QVERIFY(large.width() * large.height() > 2 * 65536); // what Qt would split among threads
    QCOMPARE(large.format(), QImage::Format_ARGB32);     // converted on the way, too
    const QImage smaller = scaledDown(large, QSize(large.width() * 3 / 4, large.height() * 3 / 4));
    const bool doneWhileHeld = held;
    letGo.release();
    pool->waitForDone();
    pool->setMaxThreadCount(threads);
    QVERIFY(!smaller.isNull());
    QVERIFY(doneWhileHeld);
}

void TestArtwork::scaledDownEdgesKeepTheirColor()
{
    // Clear black beside opaque white: half-clear white between them, not grey.
    QImage edge(4, 1, QImage::Format_ARGB32);
    edge.setPixel(0, 0, qRgba(0, 0, 0, 0));
    edge.setPixel(1, 0, qRgba(0, 0, 0, 0));
    edge.setPixel(2, 0, qRgba(255, 255, 255, 255));
    edge.setPixel(3, 0, qRgba(255, 255, 255, 255));
    const QImage half = scaledDown(edge, QSize(3, 1)).convertToFormat(QImage::Format_ARGB32);
    const QRgb middle = half.pixel(1, 0);
    QVERIFY2(qAlpha(middle) > 100 && qAlpha(middle) < 155,
             qPrintable(QString::number(qAlpha(middle))));
    QCOMPARE(qRed(middle), 255);
    QCOMPARE(half.pixel(0, 0), qRgba(0, 0, 0, 0));
    QCOMPARE(half.pixel(2, 0), qRgba(255, 255, 255, 255));
    // Nothing to make of an empty picture or a larger size.
    QVERIFY(scaledDown(QImage(), QSize(1, 1)).isNull());
    QVERIFY(scaledDown(edge, QSize(5, 1)).isNull());
    QVERIFY(scaledDown(edge, QSize(0, 1)).isNull());
}

#include "tst_artwork.moc"
