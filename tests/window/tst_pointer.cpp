#include "WindowFixture.h"
#include "WindowPixels.h"

#include <QtQml/QQmlExtensionPlugin>
#include <memory>

Q_IMPORT_QML_PLUGIN(LumikoPlugin)

using namespace lumiko;

// The pointer on the real window: which controls catch it and which let it through to the
// light, taps and drags that pick the colour drawn under them, the hidden menu brought back.
class TestPointer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void catchingAndPassThroughControls_data();
    void catchingAndPassThroughControls();
    void hiddenMenuComesBackOnATap();
    void anyButtonBringsTheHiddenMenuBack_data();
    void anyButtonBringsTheHiddenMenuBack();
    void pickedColorIsTheColorDrawnUnderThePointer_data();
    void pickedColorIsTheColorDrawnUnderThePointer();
    void aTapOnAStripPicks();
    void aTouchDragPicksAsItMoves();
    void lightModesSwitchTheDrawnEffect();
    void secondStripColorsTheTopOfTheEffect();
    void theStrobeByTapAndWheel();
    void morseComposedOnThePanelsKeys_data();
    void morseComposedOnThePanelsKeys();
};

void TestPointer::catchingAndPassThroughControls_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("reachesWindow");
    const auto row = [](const char *name, const char *control, Qt::MouseButton button,
                        bool reaches) {
        QTest::newRow(name) << QByteArray(control) << button << reaches;
    };
    row("torch's cloud", "TorchCloud", Qt::LeftButton, false);
    row("exit's cloud", "ExitCloud", Qt::LeftButton, false);
    row("knob's cloud", "KnobCloud", Qt::LeftButton, false);
    row("title's cloud", "TitleCloud", Qt::LeftButton, false);
    row("blink label", "BlinkLabel", Qt::LeftButton, false);
    row("torch label", "TorchLabel", Qt::LeftButton, false);
    row("main strip", "Palette", Qt::LeftButton, true);
    row("second strip's place", "SecondPalette", Qt::LeftButton, true);
    row("bare light", "Surface", Qt::LeftButton, true);
    // Every button reaches the window's handler, and every button is caught by a control;
    // only the left one (a tap) works a control.
    row("bare light, right button", "Surface", Qt::RightButton, true);
    row("bare light, middle button", "Surface", Qt::MiddleButton, true);
    row("torch's cloud, right button", "TorchCloud", Qt::RightButton, false);
    row("bulb, right button", "Bulb", Qt::RightButton, false);
    row("knob, middle button", "Knob", Qt::MiddleButton, false);
    row("phone, right button", "Phone", Qt::RightButton, false);
}

void TestPointer::catchingAndPassThroughControls()
{
    QFETCH(QByteArray, control);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, reachesWindow);
    WindowFixture w({640, 960});
    QPoint p = w.rect(control.constData()).center().toPoint();
    if (control == "Surface")
        p = QPoint(600, 200); // a bare spot of the light
    // A tap that reaches the window shows the menu, which hides the unused second strip.
    QVERIFY(w.light().secondPaletteVisible());
    QTest::mouseClick(w.window(), button, {}, p);
    QTRY_COMPARE(w.light().secondPaletteVisible(), !reachesWindow);
    QVERIFY(w.menu().shown());
    QCOMPARE(w.light().light().mode(), 0);
    QCOMPARE(w.torch().blink().knobPosition(), 0);
    QVERIFY(!w.torch().lit());
}

void TestPointer::hiddenMenuComesBackOnATap()
{
    WindowFixture w({640, 960});
    // The knob's number lets the click through to the knob.
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.rect("RateLabel").center().toPoint());
    QCOMPARE(w.torch().blink().knobPosition(), 1);

    QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.rect("Ghost").center().toPoint());
    QVERIFY(!w.menu().shown());
    QTRY_VERIFY(!w.item("ExitSign")->isVisible());
    // A tap where a catching cloud was: invisible controls catch nothing.
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.rect("TorchCloud").center().toPoint());
    QVERIFY(w.menu().shown());
    QTRY_VERIFY(w.item("ExitSign")->isVisible());
    QCOMPARE(w.torch().blinkRateText(), QStringLiteral("0.5 s."));
    QCOMPARE(w.item("Knob")->rotation(), 45.0);
}

void TestPointer::anyButtonBringsTheHiddenMenuBack_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestPointer::anyButtonBringsTheHiddenMenuBack()
{
    QFETCH(Qt::MouseButton, button);
    WindowFixture w;
    w.menu().hideMenu();
    QVERIFY(!w.menu().shown());
    QTest::mouseClick(w.window(), button, {}, w.rect("ExitSign").center().toPoint());
    QVERIFY(w.menu().shown());
    QVERIFY(w.window()->isVisible()); // the sign came back; the click was not on it
}

void TestPointer::pickedColorIsTheColorDrawnUnderThePointer_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("320x480") << QSize(320, 480);
    QTest::newRow("700x900") << QSize(700, 900);
    QTest::newRow("1000x1000") << QSize(1000, 1000);
}

void TestPointer::pickedColorIsTheColorDrawnUnderThePointer()
{
    QFETCH(QSize, size);
    WindowFixture w(size);
    const QImage before = w.grab();
    const QRect strip = w.rect("Palette").toRect();
    QTest::mouseMove(w.window(), QPoint(size.width() / 2, size.height() / 2)); // enter
    for (int x = strip.left() + 1; x < strip.right(); x += 7) {
        const QPoint p(x, strip.center().y());
        QTest::mouseMove(w.window(), p);
        QTRY_COMPARE(w.light().fillColor().rgba(), before.pixel(p) | 0xFF000000u);
    }
    // Mode 0: the whole surface takes the last pick.
    const QRgb last = w.light().fillColor().rgba();
    QTRY_VERIFY(near(w.grab().pixel(size.width() - 3, size.height() / 4), last, 1));
}

void TestPointer::aTapOnAStripPicks()
{
    WindowFixture w({640, 960});
    const QImage before = w.grab();
    const QPoint p = w.rect("Palette").center().toPoint() + QPoint(-150, 0);
    const QRgb drawn = before.pixel(p) | 0xFF000000u;
    QVERIFY(drawn != 0xFFFFFFFFu);

    // While the menu is hidden a tap only brings it back.
    w.menu().hideMenu();
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, p);
    QVERIFY(w.menu().shown());
    QCOMPARE(w.light().fillColor().rgba(), 0xFFFFFFFFu);

    // With the menu shown, a press with no move before it picks what is drawn under it.
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, p);
    QCOMPARE(w.light().fillColor().rgba(), drawn);
    QTRY_VERIFY(near(w.grab().pixel(600, 200), drawn, 1));
}

void TestPointer::aTouchDragPicksAsItMoves()
{
    WindowFixture w({640, 960});
    const QImage before = w.grab();
    const QRect strip = w.rect("Palette").toRect();
    // Made for this test, and unregistered again when it ends.
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
    QPointingDevice *finger = device.get();
    QPoint p(strip.left() + 20, strip.center().y());
    QTest::touchEvent(w.window(), finger).press(0, p, w.window());
    QTRY_COMPARE(w.light().fillColor().rgba(), before.pixel(p) | 0xFF000000u);
    for (int step = 0; step < 5; ++step) {
        p += QPoint(110, 0);
        QTest::touchEvent(w.window(), finger).move(0, p, w.window());
        QTRY_COMPARE(w.light().fillColor().rgba(), before.pixel(p) | 0xFF000000u);
    }
    QTest::touchEvent(w.window(), finger).release(0, p, w.window());
}

void TestPointer::lightModesSwitchTheDrawnEffect()
{
    WindowFixture w;
    // Past DISCO without its question: that is tst_flashquestion's.
    w.light().setFastFlashesAllowed(true);
    QQuickItem *effect = w.item("LightEffect");
    QVERIFY(effect);
    QVERIFY(!effect->isVisible());
    const QString firstShader = effect->property("fragmentShader").toString();
    for (int mode = 1; mode <= 3; ++mode)
        QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.rect("Phone").center().toPoint());
    QCOMPARE(w.light().modeName(), QStringLiteral("BLINDS"));
    QTRY_VERIFY(effect->isVisible());
    QVERIFY(effect->property("fragmentShader").toString().endsWith("blinds.frag.qsb"));
    QVERIFY(effect->property("fragmentShader").toString() != firstShader);
    // The second strip came in front of the light at mode 2 and stays there.
    QVERIFY(w.item("SecondPalette")->isVisible());
    QVERIFY(w.item("SecondPalette")->z() > w.item("Surface")->z());
    while (w.light().light().mode() != 0)
        QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.rect("Phone").center().toPoint());
    QTRY_VERIFY(!effect->isVisible());
    QVERIFY(!w.item("SecondPalette")->isVisible());
}

void TestPointer::secondStripColorsTheTopOfTheEffect()
{
    WindowFixture w;
    w.light().setFastFlashesAllowed(true);
    for (int mode = 1; mode <= 3; ++mode)
        QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.rect("Phone").center().toPoint());
    QCOMPARE(w.light().light().mode(), 3); // blinds at density 0: the plain gradient
    const QImage before = w.grab();
    const QRect strip = w.rect("SecondPalette").toRect();
    QVERIFY(w.item("SecondPalette")->z() > w.item("Surface")->z());
    QTest::mouseMove(w.window(), QPoint(160, 200)); // enter
    for (const int x : {40, 150, 260}) {
        const QPoint p(x, strip.center().y());
        const QRgb drawn = before.pixel(p) | 0xFF000000u;
        QTest::mouseMove(w.window(), p);
        QTRY_COMPARE(w.light().topColor().rgba(), drawn);
        // The effect draws the new top colour, the bottom keeps the main palette's white.
        const QImage shot = w.grab();
        QVERIFY2(near(shot.pixel(300, 1), drawn, 3),
                 qPrintable(QString::number(shot.pixel(300, 1), 16)));
        QVERIFY(near(shot.pixel(300, 478), 0xFFFFFFFF, 3));
    }
}

// The bolt starts and stops the strobe; − and + and the wheel over it step its rate, clamped.
void TestPointer::theStrobeByTapAndWheel()
{
    WindowFixture w({640, 960});
    const auto tap = [&](const char *name) {
        QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.rect(name).center().toPoint());
    };
    QCOMPARE(w.torch().strobeRate(), 10);
    tap("StrobeFaster");
    QCOMPARE(w.torch().strobeRate(), 11);
    tap("StrobeSlower");
    tap("StrobeSlower");
    QCOMPARE(w.torch().strobeRate(), 9);
    QCOMPARE(w.torch().strobeHz(), 0);
    tap("Bolt");
    QCOMPARE(w.torch().strobeHz(), 9);
    QVERIFY(w.torch().lit());
    QCOMPARE(w.item("StrobeRateLabel")->property("text").toString(), QStringLiteral("9 Hz"));
    const QPoint over = w.rect("StrobeCloud").center().toPoint();
    const auto wheel = [&](int angle) {
        QWheelEvent e(over, w.window()->mapToGlobal(over), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w.window(), &e);
    };
    wheel(120);
    wheel(240);
    QCOMPARE(w.torch().strobeRate(), 12);
    QCOMPARE(w.torch().strobeHz(), 12); // the strobe goes on at it
    // A touchpad's small moves add up to a notch.
    wheel(-60);
    QCOMPARE(w.torch().strobeRate(), 12);
    wheel(-60);
    QCOMPARE(w.torch().strobeRate(), 11);
    for (int i = 0; i < 25; ++i)
        tap("StrobeFaster");
    QCOMPARE(w.torch().strobeRate(), 20);
    tap("Bolt");
    QCOMPARE(w.torch().strobeHz(), 0);
    // Nothing went through to the light: the menu stays, the second strip hidden by no tap.
    QVERIFY(w.menu().shown());
    QVERIFY(w.light().secondPaletteVisible());
}

// The telegraph key opens the panel; its keys write the message, the presets replace it, and
// the telegraph key under them sends it: with a text field, and where none may be made (a
// Wayland compositor without a seat), the keys writing at the message's end.
void TestPointer::morseComposedOnThePanelsKeys_data()
{
    QTest::addColumn<bool>("textFields");
    QTest::newRow("with a text field") << true;
    QTest::newRow("keys alone") << false;
}

void TestPointer::morseComposedOnThePanelsKeys()
{
    QFETCH(bool, textFields);
    WindowFixture w({640, 960}, QStringLiteral("en"), true, false, textFields);
    QCOMPARE(w.item("MorseEntry") != nullptr, textFields);
    const auto tap = [&](const char *name) {
        QVERIFY2(w.item(name) && w.item(name)->isVisible(), name);
        QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.rect(name).center().toPoint());
    };
    QVERIFY(!w.item("MorsePanel")->isVisible());
    tap("TelegraphKey");
    QTRY_VERIFY(w.item("MorsePanel")->isVisible());
    tap("MorseKeyS");
    tap("MorseKeyO");
    tap("MorseSpace");
    tap("MorseKey7");
    QCOMPARE(w.torch().morseMessage(), QStringLiteral("SO 7"));
    tap("MorseDelete");
    QCOMPARE(w.torch().morseMessage(), QStringLiteral("SO "));
    // The message keeps to what the field shows: 30 characters.
    for (int i = 0; i < 30; ++i)
        tap("MorseKeyE");
    QCOMPARE(w.torch().morseMessage(), QStringLiteral("SO ") + QString(27, u'E'));
    // What it holds is drawn, with or without a field.
    QCOMPARE(w.item("MorseShown")->property("text").toString().count(u'E'), 27);
    tap("MorsePreset3"); // CQ
    QCOMPARE(w.torch().morseMessage(), QStringLiteral("CQ"));
    tap("MorseFaster");
    QCOMPARE(w.torch().morseWpm(), 16);
    tap("MorseSlower");
    tap("MorseSlower");
    QCOMPARE(w.torch().morseWpm(), 14);
    tap("MorseRepeat");
    QVERIFY(w.torch().morseRepeats());
    tap("MorseKeyPicture");
    QVERIFY(w.torch().sendingMorse());
    QCOMPARE(w.torch().morseSentText(), QStringLiteral("CQ"));
    // While it is sent, the keys write nothing.
    tap("MorseKeyA");
    QCOMPARE(w.torch().morseMessage(), QStringLiteral("CQ"));
    tap("MorseKeyPicture");
    QVERIFY(!w.torch().sendingMorse());
    tap("MorseClose");
    QTRY_VERIFY(!w.item("MorsePanel")->isVisible());
    QVERIFY(w.menu().shown());
}

QTEST_MAIN(TestPointer)
#include "tst_pointer.moc"
