#include "WindowFixture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>
#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(LumikoPlugin)

using namespace lumiko;

// The real window drawn on an X server: layout, labels, the lettered sign, pointer routing.
class TestWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void controlsWhereTheLayoutPutsThem_data();
    void controlsWhereTheLayoutPutsThem();
    void laidOutAtItsSizeBeforeItIsShown();
    void picturesAreDrawnInPlace_data();
    void picturesAreDrawnInPlace();
    void labels_data();
    void labels();
    void exitSignIsLetteredAndTilted_data();
    void exitSignIsLetteredAndTilted();
    void clickOnTheSignpostClosesTheWindow();
    void catchingAndPassThroughControls_data();
    void catchingAndPassThroughControls();
    void hiddenMenuComesBackOnATap();
    void pickedColourIsTheColourDrawnUnderThePointer_data();
    void pickedColourIsTheColourDrawnUnderThePointer();
    void lightModesSwitchTheDrawnEffect();
    void secondStripColoursTheTopOfTheEffect();
    void tinyAndEmptyWindows();
    void anyButtonBringsTheHiddenMenuBack_data();
    void anyButtonBringsTheHiddenMenuBack();
    void aTapOnAStripPicks();
    void aTouchDragPicksAsItMoves();
    void displayStaysAwakeWhileTheWindowIsInFront();
    void torchControlsAreDimmedWithoutATorch();
    void keysDoWhatTheirControlsDo_data();
    void keysDoWhatTheirControlsDo();
    void fullScreenKeys();
    void arrowKeysPickAlongTheStrips();
    void largeScreensShowTheArtworkSharp_data();
    void largeScreensShowTheArtworkSharp();
    void largeScreensShowTheLetteringSharp_data();
    void largeScreensShowTheLetteringSharp();
};

namespace {
struct Design {
    const char *name;
    qreal x, y, w, h;
};
// Places and sizes in the 320 x 480 design space.
constexpr Design kControls[] = {
    {"IColor2", 0, 386, 320, 34},   {"CLight2", 192, 24, 50, 50},  {"CLight3", 248, 24, 50, 50},
    {"Image1", 112.5, 40, 98, 50},  {"CLight", 136, 8, 50, 50},    {"TkLight", 112.5, 56, 97, 17},
    {"Image2", 8, 232, 97, 50},     {"TkHide", 8.5, 248, 97, 17},  {"CHide", 32, 200, 50, 50},
    {"Image3", 112.5, 336, 97, 50}, {"CScreen", 136, 304, 50, 50}, {"TkScreen", 112.5, 354, 97, 17},
    {"Image4", 215, 232, 97, 50},   {"CExit", 235, 208, 57, 49},   {"Image5", 112.5, 136, 98, 50},
    {"TkMig", 112.5, 152, 97, 17},  {"CMig", 136, 104, 50, 50},    {"TkSMig", 136, 104, 50, 50},
    {"Image6", 72, 456, 177, 25},   {"TkAPP", 88, 458, 145, 20},   {"IColor", 0, 422, 320, 34},
};

bool near(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance &&
           qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

bool isRed(QRgb c)
{
    return qAlpha(c) > 128 && qRed(c) > 170 && qGreen(c) < 90 && qBlue(c) < 90;
}

bool isLabelBlue(QRgb c)
{
    return qBlue(c) > 120 && qRed(c) < 90 && qBlue(c) > qRed(c) + 60;
}

int count(const QImage &image, QRect area, bool (*test)(QRgb))
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}
} // namespace

void TestWindow::controlsWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("320x480") << QSize(320, 480);
    QTest::newRow("640x960") << QSize(640, 960);
    QTest::newRow("480x480") << QSize(480, 480);
}

void TestWindow::controlsWhereTheLayoutPutsThem()
{
    QFETCH(QSize, size);
    WindowFixture w(size);
    const qreal sx = size.width() / 320.0, sy = size.height() / 480.0;
    for (const Design &d : kControls) {
        const QRectF expected(d.x * sx, d.y * sy, d.w * sx, d.h * sy);
        const QRectF got = w.rect(d.name);
        QVERIFY2(qAbs(got.x() - expected.x()) < 0.01 && qAbs(got.y() - expected.y()) < 0.01 &&
                     qAbs(got.width() - expected.width()) < 0.01 &&
                     qAbs(got.height() - expected.height()) < 0.01,
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                .arg(d.name)
                                .arg(got.x())
                                .arg(got.y())
                                .arg(got.width())
                                .arg(got.height())));
    }
    QCOMPARE(w.rect("Rectangle1"), QRectF(QPointF(0, 0), QSizeF(size)));
    // Stacking: the second strip starts under the light surface, the palette on top.
    QVERIFY(w.item("IColor2")->z() < 1);
    QVERIFY(!w.item("CLight2")->isVisible());
    QVERIFY(!w.item("CLight3")->isVisible());
}

// Made at the screen's size, as the program makes it, the window is laid out before it is
// shown: its controls in place, and its pictures read at the size they are shown in the state
// the form's creation leaves (the signpost lettered), not first for an empty window.
void TestWindow::laidOutAtItsSizeBeforeItIsShown()
{
    const QSize size(1080, 1920);
    FakePlatform fake;
    MainWindow main(fake.make(), size);
    QVERIFY(!main.window()->isVisible());
    const qreal sx = size.width() / 320.0, sy = size.height() / 480.0;
    const auto control = [&](const char *name) {
        return main.window()->findChild<QQuickItem *>(QLatin1String(name));
    };
    for (const char *name : {"CExit", "CLight", "Image1", "IColor"}) {
        const QQuickItem *item = control(name);
        QVERIFY(item);
        const auto d = std::find_if(std::begin(kControls), std::end(kControls),
                                    [&](const Design &c) { return qstrcmp(c.name, name) == 0; });
        QCOMPARE(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())),
                 QRectF(d->x * sx, d->y * sy, d->w * sx, d->h * sy));
    }
    const QQuickItem *sign = control("CExit")->childItems().value(0);
    QVERIFY(sign);
    QCOMPARE(sign->property("status").toInt(), 1); // Image.Ready
    const QString source = sign->property("source").toUrl().toString();
    QVERIFY2(source.startsWith(QLatin1String("image://lumiko/exit/1/")), qPrintable(source));
    // The signpost's 57 x 49 design box at this size, fitted: 193 x 135 pixels.
    QCOMPARE(sign->property("sourceSize").toSize(), QSize(193, 135));
}

void TestWindow::picturesAreDrawnInPlace_data()
{
    controlsWhereTheLayoutPutsThem_data();
}

void TestWindow::picturesAreDrawnInPlace()
{
    QFETCH(QSize, size);
    WindowFixture w(size);
    const QImage shot = w.grab();
    QCOMPARE(shot.size(), size * w.window()->devicePixelRatio());
    const qreal sx = size.width() / 320.0, sy = size.height() / 480.0;
    const auto at = [&](qreal x, qreal y) { return shot.pixel(int(x * sx), int(y * sy)); };

    // The light surface is white where no control lies.
    QCOMPARE(at(300, 120), qRgb(255, 255, 255));
    // The main strip shows the palette: red at its left, the grey ramp at its right.
    QVERIFY(near(at(2, 439), qRgb(242, 13, 13), 16));
    QVERIFY(near(at(185, 439), qRgb(13, 13, 242), 24));
    const QRgb grey = at(300, 439);
    QVERIFY(qRed(grey) == qGreen(grey) && qGreen(grey) == qBlue(grey));
    // The knob's face is dark under its light-grey number.
    const QRgb knob = at(161, 140); // below the number, inside the face
    QVERIFY2(qRed(knob) < 110 && qGreen(knob) < 110, qPrintable(QString::number(knob, 16)));
    // The clouds are drawn (shared from Image1): light but not the plain white surface.
    const QRect cloud = QRectF(8 * sx, 232 * sy, 97 * sx, 50 * sy).toRect();
    int shaded = 0;
    for (int y = cloud.top(); y < cloud.bottom(); ++y)
        for (int x = cloud.left(); x < cloud.right(); ++x)
            shaded += shot.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    QVERIFY(shaded > cloud.width() * cloud.height() / 10);
}

void TestWindow::labels_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("texts"); // TkLight, TkScreen, TkHide, TkMig, TkSMig, TkAPP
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

void TestWindow::labels()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, texts);
    WindowFixture w({320, 480}, lang);
    const char *names[] = {"TkLight", "TkScreen", "TkHide", "TkMig", "TkSMig", "TkAPP"};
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

void TestWindow::exitSignIsLetteredAndTilted_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("en") << "en";
    QTest::newRow("pl") << "pl";
}

void TestWindow::exitSignIsLetteredAndTilted()
{
    QFETCH(QString, lang);
    WindowFixture w({640, 960}, lang);
    const QImage sign = w.form().exitImage();
    QCOMPARE(sign.size(), QSize(149, 104));

    // Red lettering centred on (72, 22), its right end higher than its left.
    double sumX = 0, sumY = 0;
    int n = 0, minX = 149, maxX = 0;
    double leftY = 0, rightY = 0;
    int leftN = 0, rightN = 0;
    for (int y = 0; y < sign.height(); ++y) {
        for (int x = 0; x < sign.width(); ++x) {
            if (!isRed(sign.pixel(x, y)))
                continue;
            sumX += x, sumY += y, ++n;
            minX = qMin(minX, x), maxX = qMax(maxX, x);
            (x < 72 ? leftY : rightY) += y;
            ++(x < 72 ? leftN : rightN);
        }
    }
    QVERIFY(n > 60);
    QVERIFY2(qAbs(sumX / n - 72) < 4 && qAbs(sumY / n - 22) < 3,
             qPrintable(QStringLiteral("centre %1,%2").arg(sumX / n).arg(sumY / n)));
    QVERIFY(rightY / rightN < leftY / leftN - 1);
    // The Polish word is the longer one.
    QVERIFY(lang == u"pl" ? maxX - minX > 60 : maxX - minX < 50);

    // The lettering is part of the picture: drawn, scaled, with the signpost.
    const QImage shot = w.grab();
    const QRect signRect = w.rect("CExit").toRect();
    QVERIFY(count(shot, signRect, isRed) > n / 4);
    w.form().CHideClick();
    QTRY_VERIFY(count(w.grab(), signRect, isRed) == 0);
}

void TestWindow::clickOnTheSignpostClosesTheWindow()
{
    WindowFixture w;
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.rect("Image4").bottomLeft().toPoint());
    QVERIFY(w.window()->isVisible());
    QSignalSpy close(&w.form(), &TForm1::closeRequested);
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.rect("CExit").center().toPoint());
    QCOMPARE(close.size(), 1);
    QTRY_VERIFY(!w.window()->isVisible());
}

void TestWindow::catchingAndPassThroughControls_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("reachesWindow");
    const auto row = [](const char *name, const char *control, Qt::MouseButton button,
                        bool reaches) {
        QTest::newRow(name) << QByteArray(control) << button << reaches;
    };
    row("cloud Image1", "Image1", Qt::LeftButton, false);
    row("cloud Image4", "Image4", Qt::LeftButton, false);
    row("cloud Image5", "Image5", Qt::LeftButton, false);
    row("cloud Image6", "Image6", Qt::LeftButton, false);
    row("label TkMig", "TkMig", Qt::LeftButton, false);
    row("label TkLight", "TkLight", Qt::LeftButton, false);
    row("main strip", "IColor", Qt::LeftButton, true);
    row("second strip's place", "IColor2", Qt::LeftButton, true);
    row("bare light", "Rectangle1", Qt::LeftButton, true);
    // Every button reaches the window's handler, and every button is caught by a control;
    // only the left one (a tap) works a control.
    row("bare light, right button", "Rectangle1", Qt::RightButton, true);
    row("bare light, middle button", "Rectangle1", Qt::MiddleButton, true);
    row("cloud Image1, right button", "Image1", Qt::RightButton, false);
    row("bulb, right button", "CLight", Qt::RightButton, false);
    row("knob, middle button", "CMig", Qt::MiddleButton, false);
    row("phone, right button", "CScreen", Qt::RightButton, false);
}

void TestWindow::catchingAndPassThroughControls()
{
    QFETCH(QByteArray, control);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, reachesWindow);
    WindowFixture w({640, 960});
    QPoint p = w.rect(control.constData()).center().toPoint();
    if (control == "Rectangle1")
        p = QPoint(600, 200); // a bare spot of the light
    // A tap that reaches the window shows the menu, which hides the unused second strip.
    QVERIFY(w.form().iColor2Visible());
    QTest::mouseClick(w.window(), button, {}, p);
    QTRY_COMPARE(w.form().iColor2Visible(), !reachesWindow);
    QVERIFY(w.form().menuVisible());
    QCOMPARE(w.form().light().LightMode(), 0);
    QCOMPARE(w.form().blink().KnobPosition(), 0);
    QVERIFY(!w.form().torchLit());
}

void TestWindow::hiddenMenuComesBackOnATap()
{
    WindowFixture w({640, 960});
    // The knob's number lets the click through to the knob.
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.rect("TkSMig").center().toPoint());
    QCOMPARE(w.form().blink().KnobPosition(), 1);

    QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.rect("CHide").center().toPoint());
    QVERIFY(!w.form().menuVisible());
    QTRY_VERIFY(!w.item("CExit")->isVisible());
    // A tap where a catching cloud was: invisible controls catch nothing.
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.rect("Image1").center().toPoint());
    QVERIFY(w.form().menuVisible());
    QTRY_VERIFY(w.item("CExit")->isVisible());
    QCOMPARE(w.form().tkSMigText(), QStringLiteral("0.5 s."));
    QCOMPARE(w.item("CMig")->rotation(), 45.0);
}

void TestWindow::pickedColourIsTheColourDrawnUnderThePointer_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("320x480") << QSize(320, 480);
    QTest::newRow("700x900") << QSize(700, 900);
    QTest::newRow("1000x1000") << QSize(1000, 1000);
}

void TestWindow::pickedColourIsTheColourDrawnUnderThePointer()
{
    QFETCH(QSize, size);
    WindowFixture w(size);
    const QImage before = w.grab();
    const QRect strip = w.rect("IColor").toRect();
    QTest::mouseMove(w.window(), QPoint(size.width() / 2, size.height() / 2)); // enter
    for (int x = strip.left() + 1; x < strip.right(); x += 7) {
        const QPoint p(x, strip.center().y());
        QTest::mouseMove(w.window(), p);
        QTRY_COMPARE(w.form().fillColor().rgba(), before.pixel(p) | 0xFF000000u);
    }
    // Mode 0: the whole surface takes the last pick.
    const QRgb last = w.form().fillColor().rgba();
    QTRY_VERIFY(near(w.grab().pixel(size.width() - 3, size.height() / 4), last, 1));
}

void TestWindow::lightModesSwitchTheDrawnEffect()
{
    WindowFixture w;
    QQuickItem *effect = w.item("LightEffect");
    QVERIFY(effect);
    QVERIFY(!effect->isVisible());
    const QString firstShader = effect->property("fragmentShader").toString();
    for (int mode = 1; mode <= 3; ++mode)
        QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.rect("CScreen").center().toPoint());
    QCOMPARE(w.form().tkScreenText(), QStringLiteral("BLINDS"));
    QTRY_VERIFY(effect->isVisible());
    QVERIFY(effect->property("fragmentShader").toString().endsWith("bands.frag.qsb"));
    QVERIFY(effect->property("fragmentShader").toString() != firstShader);
    // The second strip came in front of the light at mode 2 and stays there.
    QVERIFY(w.item("IColor2")->isVisible());
    QVERIFY(w.item("IColor2")->z() > w.item("Rectangle1")->z());
    while (w.form().light().LightMode() != 0)
        QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.rect("CScreen").center().toPoint());
    QTRY_VERIFY(!effect->isVisible());
    QVERIFY(!w.item("IColor2")->isVisible());
}

void TestWindow::secondStripColoursTheTopOfTheEffect()
{
    WindowFixture w;
    for (int mode = 1; mode <= 3; ++mode)
        QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.rect("CScreen").center().toPoint());
    QCOMPARE(w.form().light().LightMode(), 3); // bands at density 0: the plain gradient
    const QImage before = w.grab();
    const QRect strip = w.rect("IColor2").toRect();
    QVERIFY(w.item("IColor2")->z() > w.item("Rectangle1")->z());
    QTest::mouseMove(w.window(), QPoint(160, 200)); // enter
    for (const int x : {40, 150, 260}) {
        const QPoint p(x, strip.center().y());
        const QRgb drawn = before.pixel(p) | 0xFF000000u;
        QTest::mouseMove(w.window(), p);
        QTRY_COMPARE(w.form().color1().rgba(), drawn);
        // The effect draws the new top colour, the bottom keeps the main palette's white.
        const QImage shot = w.grab();
        QVERIFY2(near(shot.pixel(300, 1), drawn, 3),
                 qPrintable(QString::number(shot.pixel(300, 1), 16)));
        QVERIFY(near(shot.pixel(300, 478), 0xFFFFFFFF, 3));
    }
}

void TestWindow::tinyAndEmptyWindows()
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
        QTRY_COMPARE(w.item("IColor")->width(), qreal(w.window()->width()));
        QTest::mouseMove(w.window(), QPoint(0, 0));
        QTest::mouseClick(w.window(), Qt::LeftButton, {}, QPoint(0, 0));
    }
}

void TestWindow::anyButtonBringsTheHiddenMenuBack_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestWindow::anyButtonBringsTheHiddenMenuBack()
{
    QFETCH(Qt::MouseButton, button);
    WindowFixture w;
    w.form().CHideClick();
    QVERIFY(!w.form().menuVisible());
    QTest::mouseClick(w.window(), button, {}, w.rect("CExit").center().toPoint());
    QVERIFY(w.form().menuVisible());
    QVERIFY(w.window()->isVisible()); // the sign came back; the click was not on it
}

void TestWindow::aTapOnAStripPicks()
{
    WindowFixture w({640, 960});
    const QImage before = w.grab();
    const QPoint p = w.rect("IColor").center().toPoint() + QPoint(-150, 0);
    const QRgb drawn = before.pixel(p) | 0xFF000000u;
    QVERIFY(drawn != 0xFFFFFFFFu);

    // While the menu is hidden a tap only brings it back.
    w.form().CHideClick();
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, p);
    QVERIFY(w.form().menuVisible());
    QCOMPARE(w.form().fillColor().rgba(), 0xFFFFFFFFu);

    // With the menu shown, a press with no move before it picks what is drawn under it.
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, p);
    QCOMPARE(w.form().fillColor().rgba(), drawn);
    QTRY_VERIFY(near(w.grab().pixel(600, 200), drawn, 1));
}

void TestWindow::aTouchDragPicksAsItMoves()
{
    WindowFixture w({640, 960});
    const QImage before = w.grab();
    const QRect strip = w.rect("IColor").toRect();
    // Made for this test, and unregistered again when it ends.
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    QPointingDevice *finger = device.get();
    QPoint p(strip.left() + 20, strip.center().y());
    QTest::touchEvent(w.window(), finger).press(0, p, w.window());
    QTRY_COMPARE(w.form().fillColor().rgba(), before.pixel(p) | 0xFF000000u);
    for (int step = 0; step < 5; ++step) {
        p += QPoint(110, 0);
        QTest::touchEvent(w.window(), finger).move(0, p, w.window());
        QTRY_COMPARE(w.form().fillColor().rgba(), before.pixel(p) | 0xFF000000u);
    }
    QTest::touchEvent(w.window(), finger).release(0, p, w.window());
}

void TestWindow::displayStaysAwakeWhileTheWindowIsInFront()
{
    WindowFixture w;
    w.window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(w.window()));
    QTRY_VERIFY(w.fake.sleepInhibitor->inhibitedNow);
    w.window()->hide();
    QTRY_VERIFY(!w.fake.sleepInhibitor->inhibitedNow);
    w.window()->show();
    w.window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(w.window()));
    QTRY_VERIFY(w.fake.sleepInhibitor->inhibitedNow);
    w.window()->showMinimized();
    QTRY_VERIFY(!w.fake.sleepInhibitor->inhibitedNow);
}

namespace {
// How far a control's drawn pixels lie from white, summed: the ink it puts on the light.
qint64 ink(const QImage &shot, const QRectF &rect)
{
    qint64 sum = 0;
    const QRect r = rect.toAlignedRect().intersected(shot.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = shot.pixel(x, y);
            sum += 3 * 255 - qRed(c) - qGreen(c) - qBlue(c);
        }
    }
    return sum;
}
} // namespace

void TestWindow::torchControlsAreDimmedWithoutATorch()
{
    WindowFixture torch({640, 960});
    WindowFixture none({640, 960}, QStringLiteral("en"), false);
    QVERIFY(torch.form().torchAvailable());
    QVERIFY(!none.form().torchAvailable());
    const QImage lit = torch.grab();
    const QImage dim = none.grab();
    // The bulb, the knob and their clouds and labels: faint without a torch.
    for (const char *name : {"CLight", "Image1", "TkLight", "CMig", "Image5", "TkMig"}) {
        const QRectF r = torch.rect(name);
        QVERIFY2(ink(dim, r) * 2 < ink(lit, r), qPrintable(QStringLiteral("%1: %2 against %3")
                                                               .arg(QLatin1String(name))
                                                               .arg(ink(dim, r))
                                                               .arg(ink(lit, r))));
    }
    // The rest of the menu as ever.
    for (const char *name : {"CHide", "CScreen", "CExit", "IColor"})
        QCOMPARE(ink(dim, none.rect(name)), ink(lit, torch.rect(name)));
}

void TestWindow::keysDoWhatTheirControlsDo_data()
{
    QTest::addColumn<QString>("keys"); // as QKeySequence writes them, up to four
    QTest::addColumn<bool>("flash");
    QTest::addColumn<bool>("torchLit");
    QTest::addColumn<int>("knob");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("menuVisible");
    QTest::addColumn<int>("opened"); // web site openings
    QTest::addColumn<bool>("closed");
    const auto row = [](const char *name, const char *keys, bool torchLit, int knob, int mode,
                        bool menu, int opened = 0, bool closed = false, bool flash = true) {
        QTest::newRow(name) << QString::fromLatin1(keys) << flash << torchLit << knob << mode
                            << menu << opened << closed;
    };
    row("Space: the torch on", "Space", true, 0, 0, true);
    row("Space twice: on and off", "Space, Space", false, 0, 0, true);
    row("B: the next blink rate", "B", false, 1, 0, true);
    row("B four times", "B, B, B, B", false, 4, 0, true);
    row("L: the next light mode", "L", false, 0, 1, true);
    row("L three times", "L, L, L", false, 0, 3, true);
    row("H: the menu hidden", "H", false, 0, 0, false);
    row("H twice: the menu back", "H, H", false, 0, 0, true);
    row("Menu key: the menu hidden", "Menu", false, 0, 0, false);
    row("F1: the web site", "F1", false, 0, 0, true, 1);
    row("Ctrl+Q: the end", "Ctrl+Q", false, 0, 0, true, 0, true);
    row("Q alone: nothing", "Q", false, 0, 0, true);
    row("Esc in a window: nothing", "Esc", false, 0, 0, true);
    row("keys with the menu hidden", "H, Space, B, L", true, 1, 1, false);
    // Without a torch the bulb's key does nothing, as its click; the knob turns, as on a click.
    row("no torch: Space", "Space", false, 0, 0, true, 0, false, false);
    row("no torch: B", "B", false, 1, 0, true, 0, false, false);
}

void TestWindow::keysDoWhatTheirControlsDo()
{
    QFETCH(QString, keys);
    QFETCH(bool, flash);
    QFETCH(bool, torchLit);
    QFETCH(int, knob);
    QFETCH(int, mode);
    QFETCH(bool, menuVisible);
    QFETCH(int, opened);
    QFETCH(bool, closed);
    WindowFixture w({320, 480}, QStringLiteral("en"), flash);
    w.window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(w.window()));
    QSignalSpy close(&w.form(), &TForm1::closeRequested);
    const QKeySequence sequence(keys);
    QVERIFY(!sequence.isEmpty());
    for (int i = 0; i < sequence.count(); ++i)
        QTest::keyClick(w.window(), sequence[i].key(), sequence[i].keyboardModifiers());

    QCOMPARE(w.form().torchLit(), torchLit);
    QCOMPARE(w.form().blink().KnobPosition(), knob);
    QCOMPARE(w.form().light().LightMode(), mode);
    QCOMPARE(w.form().menuVisible(), menuVisible);
    QCOMPARE(w.fake.urlOpener->opened.size(), opened);
    QCOMPARE(close.size(), closed ? 1 : 0);
    if (!flash)
        QVERIFY(w.fake.torch->commands.isEmpty());
    // The layout shows it: the bulb's picture and the menu follow the handlers.
    if (closed) {
        QTRY_VERIFY(!w.window()->isVisible());
        return;
    }
    QTRY_COMPARE(w.item("CExit")->isVisible(), menuVisible);
    QCOMPARE(w.item("CLight")->property("source"),
             w.item(torchLit ? "CLight2" : "CLight3")->property("source"));
}

void TestWindow::fullScreenKeys()
{
    WindowFixture w;
    w.window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(w.window()));
    QCOMPARE(w.window()->visibility(), QWindow::Windowed);
    QTest::keyClick(w.window(), Qt::Key_F11);
    QTRY_COMPARE(w.window()->visibility(), QWindow::FullScreen);
    QTest::keyClick(w.window(), Qt::Key_F11);
    QTRY_COMPARE(w.window()->visibility(), QWindow::Windowed);
    QTest::keyClick(w.window(), Qt::Key_F11);
    QTRY_COMPARE(w.window()->visibility(), QWindow::FullScreen);
    QTest::keyClick(w.window(), Qt::Key_Escape);
    QTRY_COMPARE(w.window()->visibility(), QWindow::Windowed);
    // Esc leaves full screen only: in a window it changes nothing (by the time a later key
    // has done its work).
    QTest::keyClick(w.window(), Qt::Key_Escape);
    QTest::keyClick(w.window(), Qt::Key_H);
    QTRY_VERIFY(!w.form().menuVisible());
    QCOMPARE(w.window()->visibility(), QWindow::Windowed);
    QVERIFY(w.window()->isVisible());
}

// Left and Right step along the main strip, with Shift along the second, in 32 steps: each
// picks the colour drawn in the middle of its step, as a pointer there would.
void TestWindow::arrowKeysPickAlongTheStrips()
{
    WindowFixture w({640, 960});
    w.window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(w.window()));
    for (int mode = 1; mode <= 3; ++mode)
        w.form().CScreenClick(); // bands: both strips pick
    const QImage before = w.grab();
    const auto drawnAt = [&](const char *strip, int step) {
        const QRectF r = w.rect(strip);
        const QPoint p(int(r.left() + (step + 0.5) * r.width() / 32), int(r.center().y()));
        return before.pixel(p) | 0xFF000000u;
    };
    const auto press = [&](Qt::Key key, int times, Qt::KeyboardModifiers modifiers = {}) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(w.window(), key, modifiers);
    };
    struct Case {
        Qt::Key key;
        int times;
        int step; // where the main strip's pick then lies
    };
    for (const Case &c :
         {Case{Qt::Key_Right, 1, 0}, Case{Qt::Key_Right, 9, 9}, Case{Qt::Key_Left, 3, 6},
          Case{Qt::Key_Right, 40, 31}, Case{Qt::Key_Left, 50, 0}}) {
        const QRgb previous = w.form().color().rgba();
        press(c.key, c.times);
        QVERIFY(w.form().color().rgba() != previous); // each case lands on another colour
        QVERIFY2(near(w.form().color().rgba(), drawnAt("IColor", c.step), 4),
                 qPrintable(QStringLiteral("step %1: %2 against %3")
                                .arg(c.step)
                                .arg(w.form().color().rgba(), 8, 16)
                                .arg(drawnAt("IColor", c.step), 8, 16)));
    }
    const QRgb mainColour = w.form().color().rgba();
    const QRgb topColour = w.form().color1().rgba();
    press(Qt::Key_Right, 20, Qt::ShiftModifier);
    QVERIFY(w.form().color1().rgba() != topColour);
    QVERIFY(near(w.form().color1().rgba(), drawnAt("IColor2", 19), 4));
    QCOMPARE(w.form().color().rgba(), mainColour); // the main strip's pick stays

    // With the menu hidden, keys pick nothing, as the pointer does.
    w.form().CHideClick();
    press(Qt::Key_Right, 10);
    QCOMPARE(w.form().color().rgba(), mainColour);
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

void TestWindow::largeScreensShowTheArtworkSharp_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QString>("picture");
    // The part of the picture compared, in its 1x pixels.
    QTest::addColumn<QRectF>("part");
    // A phone: the bulb is shown at 1.9 times its 1x size.
    QTest::newRow("bulb, 1080x1920")
        << QSize(1080, 1920) << QByteArray("CLight") << "off" << QRectF(0, 0, 72, 104);
    // A 4K screen upright: the signpost at 2.6 times; below the board, which is lettered.
    QTest::newRow("signpost, 2160x3840")
        << QSize(2160, 3840) << QByteArray("CExit") << "exit" << QRectF(0, 46, 149, 58);
}

// On large windows the pictures are shown at about twice their 1x size or more: what is drawn
// must match the vector source drawn at that size, not the 1x picture stretched.
void TestWindow::largeScreensShowTheArtworkSharp()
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

void TestWindow::largeScreensShowTheLetteringSharp_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1080x1920") << QSize(1080, 1920); // the sign at 1.3 times its 1x size
    QTest::newRow("3840x2160") << QSize(3840, 2160); // at 2.1 times
}

// The signpost's word is drawn at the size the sign is shown, as sharp as the window's labels.
void TestWindow::largeScreensShowTheLetteringSharp()
{
    QFETCH(QSize, size);
    WindowFixture w(size);
    const QImage shot = w.grab().convertToFormat(QImage::Format_ARGB32);
    const QImage oneX = w.form().exitImage();
    const QRectF where = fitted(oneX.size(), w.rect("CExit"));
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

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
