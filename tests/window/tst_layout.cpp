#include "Artwork.h"
#include "WindowFixture.h"
#include "WindowPixels.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtQml/QQmlExtensionPlugin>
#include <cmath>
#include <functional>

Q_IMPORT_QML_PLUGIN(LumikoPlugin)

using namespace lumiko;

// The real window drawn on an X server: where its controls lie at any size, its pictures and
// labels as drawn, and how sharp they stay on large screens.
class TestLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void controlsScaleWithTheWindow_data();
    void controlsScaleWithTheWindow();
    void controlsLieInTheWindowAndLabelsOnTheirClouds();
    void stackingOfTheLightAndTheMenu();
    void laidOutAtItsSizeBeforeItIsShown();
    void picturesAreDrawnInPlace_data();
    void picturesAreDrawnInPlace();
    void labels_data();
    void labels();
    void tinyAndEmptyWindows();
    void largeScreensShowTheArtworkSharp_data();
    void largeScreensShowTheArtworkSharp();
    void largeScreensShowTheLetteringSharp_data();
    void largeScreensShowTheLetteringSharp();
};

namespace {
// Every control the layout places, bottom to top.
constexpr const char *kControls[] = {
    "SecondPalette",
    "TorchCloud",
    "Bulb",
    "TorchLabel",
    "HideCloud",
    "HideLabel",
    "Ghost",
    "ModeCloud",
    "Phone",
    "ModeLabel",
    "ExitCloud",
    "ExitSign",
    "KnobCloud",
    "BlinkLabel",
    "Knob",
    "RateLabel",
    "TitleCloud",
    "Title",
    "Palette",
    // The strobe right of the knob, Morse right of the phone.
    "StrobeCloud",
    "Bolt",
    "StrobeRateLabel",
    "StrobeSlower",
    "StrobeFaster",
    "StrobeRate",
    "MorseCloud",
    "TelegraphKey",
    "MorseLabel",
    // The screen in step left of the phone.
    "InStepCloud",
    "InStep",
    "InStepLabel",
};

// The labels and the clouds they are written on.
constexpr std::pair<const char *, const char *> kLabelsOnClouds[] = {
    {"TorchLabel", "TorchCloud"},    {"HideLabel", "HideCloud"},
    {"ModeLabel", "ModeCloud"},      {"BlinkLabel", "KnobCloud"},
    {"Title", "TitleCloud"},         {"StrobeRateLabel", "StrobeCloud"},
    {"StrobeSlower", "StrobeCloud"}, {"StrobeFaster", "StrobeCloud"},
    {"MorseLabel", "MorseCloud"},    {"InStepLabel", "InStepCloud"},
};

QString describe(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool sameRect(const QRectF &a, const QRectF &b)
{
    return qAbs(a.x() - b.x()) < 0.01 && qAbs(a.y() - b.y()) < 0.01 &&
           qAbs(a.width() - b.width()) < 0.01 && qAbs(a.height() - b.height()) < 0.01;
}

QRectF scaled(const QRectF &r, qreal sx, qreal sy)
{
    return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy);
}

// The item and its ancestors, from the window's root item down.
QList<const QQuickItem *> lineage(const QQuickItem *item)
{
    QList<const QQuickItem *> line;
    for (; item; item = item->parentItem())
        line.prepend(item);
    return line;
}

// Whether a is drawn over b: below the ancestor they share, the branch with the higher z, or
// at the same z the one declared later, is drawn later; an item is drawn over its parent
// unless its z is negative.
bool drawnOver(const QQuickItem *a, const QQuickItem *b)
{
    const QList<const QQuickItem *> la = lineage(a), lb = lineage(b);
    qsizetype i = 0;
    while (i < la.size() && i < lb.size() && la[i] == lb[i])
        ++i;
    if (i == 0 || (la.size() == lb.size() && i == la.size()))
        return false; // not in one tree, or the same item
    if (i == lb.size())
        return la[i]->z() >= 0; // b holds a
    if (i == la.size())
        return lb[i]->z() < 0; // a holds b
    const QQuickItem *branchA = la[i], *branchB = lb[i];
    if (branchA->z() != branchB->z())
        return branchA->z() > branchB->z();
    const QList<QQuickItem *> siblings = la[i - 1]->childItems();
    return siblings.indexOf(branchA) > siblings.indexOf(branchB);
}
} // namespace

void TestLayout::controlsScaleWithTheWindow_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("640x960") << QSize(640, 960);
    QTest::newRow("480x480") << QSize(480, 480);
    QTest::newRow("1000x700") << QSize(1000, 700);
}

// At any size each control's rectangle is its rectangle in the 320 x 480 window, scaled per
// axis; the surface fills the window.
void TestLayout::controlsScaleWithTheWindow()
{
    QFETCH(QSize, size);
    QHash<QByteArray, QRectF> design;
    {
        WindowFixture w({320, 480});
        for (const char *name : kControls) {
            design.insert(name, w.rect(name));
            QVERIFY2(!w.rect(name).isEmpty(), name);
        }
    }
    WindowFixture w(size);
    const qreal sx = size.width() / 320.0, sy = size.height() / 480.0;
    for (const char *name : kControls) {
        const QRectF got = w.rect(name);
        QVERIFY2(
            sameRect(got, scaled(design.value(name), sx, sy)),
            qPrintable(QStringLiteral("%1 at %2, at 320x480 %3")
                           .arg(QLatin1String(name), describe(got), describe(design.value(name)))));
    }
    QCOMPARE(w.rect("Surface"), QRectF(QPointF(0, 0), QSizeF(size)));
}

void TestLayout::controlsLieInTheWindowAndLabelsOnTheirClouds()
{
    WindowFixture w({640, 960});
    const QRectF window(QPointF(0, 0), QSizeF(w.window()->size()));
    // The title's cloud runs over the bottom edge by a design unit; nothing more.
    const QRectF margin = window.adjusted(0, 0, 0, 2);
    for (const char *name : kControls) {
        QVERIFY2(w.item(name)->isVisible(), name);
        QVERIFY2(margin.contains(w.rect(name)),
                 qPrintable(
                     QStringLiteral("%1 at %2").arg(QLatin1String(name), describe(w.rect(name)))));
    }
    // Each label lies on its cloud (to within half a design unit of its edges) and is written
    // over it.
    for (const auto &[label, cloud] : kLabelsOnClouds) {
        const QRectF l = w.rect(label), c = w.rect(cloud);
        const QRectF common = l.intersected(c);
        QVERIFY2(common.width() * common.height() > 0.98 * l.width() * l.height(),
                 qPrintable(QStringLiteral("%1 at %2 on %3 at %4")
                                .arg(QLatin1String(label), describe(l), QLatin1String(cloud),
                                     describe(c))));
        QVERIFY2(drawnOver(w.item(label), w.item(cloud)), label);
    }
    // The rate is written on the knob's face.
    QCOMPARE(w.rect("RateLabel"), w.rect("Knob"));
    // The strobe lies right of the knob, in the knob's rows, clear of it and of the sun and
    // the signpost; its − and + keys stand either side of its rate.
    const QRectF strobe = w.rect("StrobeCloud").united(w.rect("Bolt"));
    QVERIFY(strobe.left() >= w.rect("KnobCloud").right());
    QVERIFY(!strobe.intersects(w.rect("Knob")));
    QVERIFY(strobe.top() >= w.rect("LevelCloud").bottom() - 1);
    QVERIFY(strobe.bottom() <= w.rect("ExitSign").top());
    QVERIFY(w.rect("StrobeSlower").right() <= w.rect("StrobeRateLabel").left() + 0.5);
    QVERIFY(w.rect("StrobeFaster").left() >= w.rect("StrobeRateLabel").right() - 0.5);
    // Morse right of the phone, clear of the strips.
    QVERIFY(w.rect("MorseCloud").left() >= w.rect("ModeCloud").right());
    QVERIFY(w.rect("MorseCloud").bottom() <= w.rect("SecondPalette").top());
    // The screen in step left of the phone, under the ghost, clear of the strips.
    const QRectF inStep = w.rect("InStepCloud").united(w.rect("InStep"));
    QVERIFY(inStep.right() <= w.rect("ModeCloud").left());
    QVERIFY(!inStep.intersects(w.rect("Phone")));
    QVERIFY(inStep.top() >= w.rect("HideCloud").bottom());
    QVERIFY(inStep.bottom() <= w.rect("SecondPalette").top());
    QVERIFY(!inStep.intersects(w.rect("MorseCloud").united(w.rect("TelegraphKey"))));
    // The two strips lie one above the other, the main one lower, each the window's width.
    const QRectF main = w.rect("Palette"), second = w.rect("SecondPalette");
    QCOMPARE(main.width(), window.width());
    QCOMPARE(second.width(), window.width());
    QCOMPARE(main.height(), second.height());
    QVERIFY(second.bottom() <= main.top());
}

// The light surface lies over the bare light, the menu over the surface; the second strip
// starts under the surface, unseen.
void TestLayout::stackingOfTheLightAndTheMenu()
{
    WindowFixture w;
    QQuickItem *surface = w.item("Surface");
    QVERIFY(drawnOver(surface, w.item("BareLight")));
    QVERIFY(drawnOver(surface, w.item("SecondPalette")));
    QVERIFY(!drawnOver(w.item("SecondPalette"), surface));
    for (const char *name : kControls) {
        if (qstrcmp(name, "SecondPalette") != 0)
            QVERIFY2(drawnOver(w.item(name), surface), name);
    }
    // The effect is drawn on the surface, under the menu.
    QVERIFY(drawnOver(w.item("LightEffect"), surface));
    QVERIFY(drawnOver(w.item("Palette"), w.item("LightEffect")));
}

// Made at the screen's size, as the program makes it, the window is laid out before it is
// shown: its controls in place, and its pictures read at the size they are shown, the
// signpost lettered, not first for an empty window.
void TestLayout::laidOutAtItsSizeBeforeItIsShown()
{
    QHash<QByteArray, QRectF> design;
    const char *names[] = {"ExitSign", "Bulb", "TorchCloud", "Palette"};
    {
        WindowFixture shown({320, 480});
        for (const char *name : names)
            design.insert(name, shown.rect(name));
    }
    const QSize size(1080, 1920);
    FakePlatform fake;
    MainWindow main(fake.make(), size);
    QVERIFY(!main.window()->isVisible());
    const qreal sx = size.width() / 320.0, sy = size.height() / 480.0;
    const auto control = [&](const char *name) {
        return main.window()->findChild<QQuickItem *>(QLatin1String(name));
    };
    for (const char *name : names) {
        const QQuickItem *item = control(name);
        QVERIFY(item);
        QCOMPARE(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())),
                 scaled(design.value(name), sx, sy));
    }
    const QQuickItem *signControl = control("ExitSign");
    const QQuickItem *sign = signControl->childItems().value(0);
    QVERIFY(sign);
    QCOMPARE(sign->property("status").toInt(), 1); // Image.Ready
    // Asked for at the size the control is shown, in device pixels.
    const qreal dpr = main.window()->effectiveDevicePixelRatio();
    QCOMPARE(sign->property("source").toUrl(),
             QUrl(QStringLiteral("image://lumiko/fit/exit/%1x%2")
                      .arg(std::ceil(signControl->width() * dpr))
                      .arg(std::ceil(signControl->height() * dpr))));
    // The signpost's 57 x 49 design box at this size, fitted: 193 x 135 pixels.
    QCOMPARE(sign->property("sourceSize").toSize(), QSize(193, 135));
}

void TestLayout::picturesAreDrawnInPlace_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("320x480") << QSize(320, 480);
    QTest::newRow("640x960") << QSize(640, 960);
    QTest::newRow("480x480") << QSize(480, 480);
}

void TestLayout::picturesAreDrawnInPlace()
{
    QFETCH(QSize, size);
    WindowFixture w(size);
    const QImage shot = w.grab();
    QCOMPARE(shot.size(), size * w.window()->devicePixelRatio());
    const qreal sx = size.width() / 320.0, sy = size.height() / 480.0;
    const auto at = [&](qreal x, qreal y) { return shot.pixel(int(x * sx), int(y * sy)); };

    // The light surface is white where no control lies (between the strobe and the signpost).
    QCOMPARE(at(306, 196), qRgb(255, 255, 255));
    // The main strip shows the palette: red at its left, the grey ramp at its right.
    QVERIFY(near(at(2, 439), qRgb(242, 13, 13), 16));
    QVERIFY(near(at(185, 439), qRgb(13, 13, 242), 24));
    const QRgb grey = at(300, 439);
    QVERIFY(qRed(grey) == qGreen(grey) && qGreen(grey) == qBlue(grey));
    // The knob's face is dark under its light-grey number.
    const QRgb knob = at(161, 140); // below the number, inside the face
    QVERIFY2(qRed(knob) < 110 && qGreen(knob) < 110, qPrintable(QString::number(knob, 16)));
    // The clouds are drawn: light but not the plain white surface.
    const QRect cloud = w.rect("HideCloud").toRect();
    int shaded = 0;
    for (int y = cloud.top(); y < cloud.bottom(); ++y)
        for (int x = cloud.left(); x < cloud.right(); ++x)
            shaded += shot.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    QVERIFY(shaded > cloud.width() * cloud.height() / 10);
}

void TestLayout::labels_data()
{
    QTest::addColumn<QString>("lang");
    // TorchLabel, ModeLabel, HideLabel, BlinkLabel, RateLabel, Title
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("en") << "en"
                        << QStringList{"OFF", "LIGHT", "HIDE MENU", "BLINKING", "0 s.", "LUMIKO"};
    QTest::newRow("pl") << "pl"
                        << QStringList{QString::fromUtf8("WYŁĄCZONE"),
                                       QString::fromUtf8("ŚWIATŁO"),
                                       "UKRYJ MENU",
                                       "MIGANIE",
                                       "0 s.",
                                       "LUMIKA"};
}

void TestLayout::labels()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, texts);
    WindowFixture w({320, 480}, lang);
    const char *names[] = {"TorchLabel", "ModeLabel", "HideLabel",
                           "BlinkLabel", "RateLabel", "Title"};
    const QImage shot = w.grab();
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(w.item(names[i])->property("text").toString(), texts[i]);
        if (i == 4)
            continue; // light grey on the knob
        // Drawn in blue inside the label's box, and not cut off at its sides.
        const QRect box = w.rect(names[i]).toRect();
        QVERIFY2(count(shot, box, isLabelBlue) > 20, names[i]);
        QVERIFY(w.item(names[i])->property("contentWidth").toReal() <= box.width() + 0.5);
    }
}

void TestLayout::tinyAndEmptyWindows()
{
    for (const QSize size : {QSize(1, 1), QSize(7, 3), QSize(0, 0)}) {
        WindowFixture w({320, 480});
        w.window()->resize(size);
        // The X server keeps a window at least 1 x 1.
        const QSize expected = size.expandedTo(QSize(1, 1));
        QTRY_COMPARE(w.window()->size().expandedTo(QSize(1, 1)), expected);
        const QImage shot = w.window()->grabWindow();
        QVERIFY(shot.width() <= 320);
        // The layout follows the window down to nothing.
        QTRY_COMPARE(w.item("Palette")->width(), qreal(w.window()->width()));
        QTest::mouseMove(w.window(), QPoint(0, 0));
        QTest::mouseClick(w.window(), Qt::LeftButton, {}, QPoint(0, 0));
    }
}

namespace {
// Where a fitted picture of the given size is drawn inside a control, in window pixels.
QRectF fitted(QSizeF picture, const QRectF &control)
{
    const QSizeF size = picture.scaled(control.size(), Qt::KeepAspectRatio);
    return QRectF(control.center() - QPointF(size.width(), size.height()) / 2, size);
}

// A picture painted into a transparent canvas of the window's size at the given place.
QImage drawnAt(QSize canvas, const QRectF &where, const std::function<void(QPainter &)> &paint)
{
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(where.topLeft());
    painter.scale(where.width(), where.height());
    paint(painter); // in a unit square
    return image;
}

// Mean difference per colour channel between the shot and a reference, over the pixels of
// the area where the reference, and the stretched 1x picture it is weighed against, are
// opaque (what lies under the picture does not count).
double meanDifference(const QImage &shot, const QImage &reference, const QImage &stretched,
                      const QRect &area)
{
    qint64 sum = 0, n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb r = reference.pixel(x, y);
            if (qAlpha(r) < 255 || qAlpha(stretched.pixel(x, y)) < 255)
                continue;
            const QRgb s = shot.pixel(x, y);
            sum +=
                qAbs(qRed(s) - qRed(r)) + qAbs(qGreen(s) - qGreen(r)) + qAbs(qBlue(s) - qBlue(r));
            n += 3;
        }
    }
    return n ? double(sum) / n : -1;
}

// Edge energy: the squared steps in brightness between neighbouring pixels, summed.
double edgeEnergy(const QImage &image, const QRect &area)
{
    double sum = 0;
    for (int y = area.top(); y < area.bottom(); ++y) {
        for (int x = area.left(); x < area.right(); ++x) {
            const int v = qGray(image.pixel(x, y));
            const int right = qGray(image.pixel(x + 1, y)) - v;
            const int down = qGray(image.pixel(x, y + 1)) - v;
            sum += right * right + down * down;
        }
    }
    return sum;
}
} // namespace

void TestLayout::largeScreensShowTheArtworkSharp_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QString>("picture");
    // The part of the picture compared, in its 1x pixels.
    QTest::addColumn<QRectF>("part");
    // A phone: the bulb is shown at 1.9 times its 1x size.
    QTest::newRow("bulb, 1080x1920")
        << QSize(1080, 1920) << QByteArray("Bulb") << "off" << QRectF(0, 0, 72, 104);
    // A 4K screen upright: the signpost at 2.6 times; below the board, which is lettered.
    QTest::newRow("signpost, 2160x3840")
        << QSize(2160, 3840) << QByteArray("ExitSign") << "exit" << QRectF(0, 46, 149, 58);
}

// On large windows the pictures are shown at about twice their 1x size or more: what is drawn
// must match the vector source drawn at that size, not the 1x picture stretched.
void TestLayout::largeScreensShowTheArtworkSharp()
{
    QFETCH(QSize, size);
    QFETCH(QByteArray, control);
    QFETCH(QString, picture);
    QFETCH(QRectF, part);
    WindowFixture w(size);
    const QImage shot = w.grab().convertToFormat(QImage::Format_ARGB32);
    const QImage oneX(QStringLiteral(":/qt/qml/Lumiko/gfx/ok/%1.png").arg(picture));
    QVERIFY(!oneX.isNull());
    const QRectF where = fitted(oneX.size(), w.rect(control.constData()));
    QVERIFY(where.width() > 1.8 * oneX.width());

    QSvgRenderer source(QStringLiteral(LUMIKO_ARTWORK_SOURCES "/%1.svg").arg(picture));
    QVERIFY(source.isValid());
    const QImage vector =
        drawnAt(shot.size(), where, [&](QPainter &p) { source.render(&p, QRectF(0, 0, 1, 1)); });
    const QImage stretched =
        drawnAt(shot.size(), where, [&](QPainter &p) { p.drawImage(QRectF(0, 0, 1, 1), oneX); });
    const qreal s = where.width() / oneX.width();
    const QRect area = QRectF(where.topLeft() + part.topLeft() * s, part.size() * s)
                           .toAlignedRect()
                           .intersected(shot.rect());
    const double toVector = meanDifference(shot, vector, stretched, area);
    const double toStretched = meanDifference(shot, stretched, vector, area);
    QVERIFY(toVector >= 0 && toStretched >= 0);
    qInfo("mean difference %.2f from the vector source, %.2f from the 1x stretched", toVector,
          toStretched);
    // The vector source drawn by another renderer, at a fraction of a pixel from where the
    // window puts it, is not matched exactly; a stretched picture lies much further off.
    QVERIFY2(toVector * 1.5 < toStretched,
             qPrintable(QStringLiteral("%1 from the vector source, %2 from the 1x stretched")
                            .arg(toVector)
                            .arg(toStretched)));
}

void TestLayout::largeScreensShowTheLetteringSharp_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1080x1920") << QSize(1080, 1920); // the sign at 1.3 times its 1x size
    QTest::newRow("3840x2160") << QSize(3840, 2160); // at 2.1 times
}

// The signpost's word is drawn at the size the sign is shown, as sharp as the window's labels.
void TestLayout::largeScreensShowTheLetteringSharp()
{
    QFETCH(QSize, size);
    WindowFixture w(size);
    const QImage shot = w.grab().convertToFormat(QImage::Format_ARGB32);
    const QImage oneX = letteredExitSign(w.menu().exitWord());
    const QRectF where = fitted(oneX.size(), w.rect("ExitSign"));
    const QImage stretched =
        drawnAt(shot.size(), where, [&](QPainter &p) { p.drawImage(QRectF(0, 0, 1, 1), oneX); });
    // The board's middle, around the word.
    const qreal s = where.width() / oneX.width();
    const QRect board =
        QRectF(where.topLeft() + QPointF(30, 10) * s, QSizeF(85, 24) * s).toAlignedRect();
    QVERIFY(count(shot, board, isRed) > 200);
    const double sharp = edgeEnergy(shot, board);
    const double soft = edgeEnergy(stretched, board);
    qInfo("edge energy %.0f, %.0f stretched from 1x", sharp, soft);
    QVERIFY2(
        sharp > 1.2 * soft,
        qPrintable(QStringLiteral("edge energy %1 against %2 stretched").arg(sharp).arg(soft)));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
