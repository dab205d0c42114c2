#include "WindowFixture.h"
#include "WindowPixels.h"

#include <QSignalSpy>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(LumikoPlugin)

using namespace lumiko;

// The keys on the real window: each does what its control does, full screen, and the arrow
// keys picking along the strips.
class TestKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keysDoWhatTheirControlsDo_data();
    void keysDoWhatTheirControlsDo();
    void fullScreenKeys();
    void arrowKeysPickAlongTheStrips();
};

void TestKeys::keysDoWhatTheirControlsDo_data()
{
    QTest::addColumn<QString>("keys"); // as QKeySequence writes them, up to four
    QTest::addColumn<bool>("flash");
    QTest::addColumn<bool>("torchLit");
    QTest::addColumn<int>("knob");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("menuShown");
    QTest::addColumn<int>("opened"); // web site openings
    QTest::addColumn<bool>("quit");
    const auto row = [](const char *name, const char *keys, bool torchLit, int knob, int mode,
                        bool menu, int opened = 0, bool quit = false, bool flash = true) {
        QTest::newRow(name) << QString::fromLatin1(keys) << flash << torchLit << knob << mode
                            << menu << opened << quit;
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

void TestKeys::keysDoWhatTheirControlsDo()
{
    QFETCH(QString, keys);
    QFETCH(bool, flash);
    QFETCH(bool, torchLit);
    QFETCH(int, knob);
    QFETCH(int, mode);
    QFETCH(bool, menuShown);
    QFETCH(int, opened);
    QFETCH(bool, quit);
    WindowFixture w({320, 480}, QStringLiteral("en"), flash);
    w.window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(w.window()));
    QSignalSpy quitRequests(&w.menu(), &MenuController::quitRequested);
    const QKeySequence sequence(keys);
    QVERIFY(!sequence.isEmpty());
    for (int i = 0; i < sequence.count(); ++i)
        QTest::keyClick(w.window(), sequence[i].key(), sequence[i].keyboardModifiers());

    QCOMPARE(w.torch().lit(), torchLit);
    QCOMPARE(w.torch().blink().knobPosition(), knob);
    QCOMPARE(w.light().light().mode(), mode);
    QCOMPARE(w.menu().shown(), menuShown);
    QCOMPARE(w.fake.urlOpener->opened.size(), opened);
    QCOMPARE(quitRequests.size(), quit ? 1 : 0);
    if (!flash)
        QVERIFY(w.fake.torch->commands.isEmpty());
    // The layout shows it: the bulb's picture and the menu follow the handlers.
    if (quit) {
        QTRY_VERIFY(!w.window()->isVisible());
        return;
    }
    QTRY_COMPARE(w.item("ExitSign")->isVisible(), menuShown);
    const QString picture = torchLit ? QStringLiteral("on") : QStringLiteral("off");
    QCOMPARE(w.item("Bulb")->property("picture").toString(), picture);
    const QQuickItem *drawn = w.item("Bulb")->childItems().value(0);
    QVERIFY(drawn);
    const QString source = drawn->property("source").toUrl().toString();
    QVERIFY2(source.startsWith(QStringLiteral("image://lumiko/fit/%1/").arg(picture)),
             qPrintable(source));
}

void TestKeys::fullScreenKeys()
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
    QTRY_VERIFY(!w.menu().shown());
    QCOMPARE(w.window()->visibility(), QWindow::Windowed);
    QVERIFY(w.window()->isVisible());
}

// Left and Right step along the main strip, with Shift along the second, in 32 steps: each
// picks the colour drawn in the middle of its step, as a pointer there would.
void TestKeys::arrowKeysPickAlongTheStrips()
{
    WindowFixture w({640, 960});
    w.window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(w.window()));
    for (int mode = 1; mode <= 3; ++mode)
        w.light().nextLightMode(); // bands: both strips pick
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
        const QRgb previous = w.light().bottomColor().rgba();
        press(c.key, c.times);
        QVERIFY(w.light().bottomColor().rgba() != previous); // each case lands on another colour
        QVERIFY2(near(w.light().bottomColor().rgba(), drawnAt("Palette", c.step), 4),
                 qPrintable(QStringLiteral("step %1: %2 against %3")
                                .arg(c.step)
                                .arg(w.light().bottomColor().rgba(), 8, 16)
                                .arg(drawnAt("Palette", c.step), 8, 16)));
    }
    const QRgb mainColor = w.light().bottomColor().rgba();
    const QRgb topColor = w.light().topColor().rgba();
    press(Qt::Key_Right, 20, Qt::ShiftModifier);
    QVERIFY(w.light().topColor().rgba() != topColor);
    QVERIFY(near(w.light().topColor().rgba(), drawnAt("SecondPalette", 19), 4));
    QCOMPARE(w.light().bottomColor().rgba(), mainColor); // the main strip's pick stays

    // With the menu hidden, keys pick nothing, as the pointer does.
    w.menu().hideMenu();
    press(Qt::Key_Right, 10);
    QCOMPARE(w.light().bottomColor().rgba(), mainColor);
}

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
