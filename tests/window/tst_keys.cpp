#include "WindowFixture.h"
#include "WindowPixels.h"

#include <QJSValue>
#include <QSignalSpy>
#include <QtQml/QQmlExtensionPlugin>
#include <functional>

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
    void everyKeyStartsTheTimeAgain();
    void theKeyThatEndsWakesNothing();
    void strobeAndMorseKeys();
    void inStepKeyBesideTheStrobe();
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
        w.light().nextLightMode(); // blinds: both strips pick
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

namespace {
struct Binding {
    QString action;
    QStringList keys;
    bool ends = false;
};

// The key table the window binds (ui/KeyBindings.qml), as the window has it.
QList<Binding> keyTable(const WindowFixture &w)
{
    QList<Binding> table;
    const QQuickItem *bindings = w.item("KeyBindings");
    if (!bindings)
        return table;
    QVariant rows = bindings->property("bindings");
    if (rows.canConvert<QJSValue>())
        rows = rows.value<QJSValue>().toVariant();
    for (const QVariant &row : rows.toList()) {
        const QVariantMap map = row.toMap();
        table.append({map.value(QStringLiteral("action")).toString(),
                      map.value(QStringLiteral("keys")).toStringList(),
                      map.value(QStringLiteral("ends")).toBool()});
    }
    return table;
}

void press(QQuickWindow *window, const QString &keys)
{
    const QKeySequence sequence(keys);
    for (int i = 0; i < sequence.count(); ++i)
        QTest::keyClick(window, sequence[i].key(), sequence[i].keyboardModifiers());
}
} // namespace

// Each key of the table is the user acting: the auto-off time starts again. The keys come from
// the table itself, and the window's shortcuts are those of the table and no others, so a key
// added is tested with the rest.
void TestKeys::everyKeyStartsTheTimeAgain()
{
    WindowFixture w;
    w.window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(w.window()));
    const QList<Binding> table = keyTable(w);
    QVERIFY(table.size() >= 14);
    // Every shortcut in the window is one of the table's rows.
    QStringList bound;
    // Through the items' tree: a Repeater's items are the window's by their place only.
    QList<const QObject *> shortcuts;
    const std::function<void(const QQuickItem *)> collect = [&](const QQuickItem *item) {
        for (const QObject *o : item->children()) {
            if (o->inherits("QQuickShortcut"))
                shortcuts << o;
        }
        for (const QQuickItem *child : item->childItems())
            collect(child);
    };
    collect(w.window()->contentItem());
    for (const QObject *o : std::as_const(shortcuts)) {
        QStringList keys;
        for (const QVariant &k : o->property("sequences").toList())
            keys << k.value<QKeySequence>().toString();
        bound << keys.join(u'|');
    }
    QStringList listed;
    for (const Binding &b : table) {
        QStringList keys;
        for (const QString &k : b.keys)
            keys << QKeySequence(k).toString();
        listed << keys.join(u'|');
    }
    bound.sort();
    listed.sort();
    QCOMPARE(bound, listed);

    AutoOffController &autoOff = w.main.controllers().autoOff();
    int tested = 0;
    for (const Binding &b : table) {
        if (b.ends)
            continue; // theKeyThatEndsWakesNothing
        for (const QString &key : b.keys) {
            autoOff.setMinutes(5);
            // A key that only works in full screen gets it.
            if (b.action == u"leaveFullScreen") {
                w.window()->showFullScreen();
                QTRY_COMPARE(w.window()->visibility(), QWindow::FullScreen);
            }
            w.fake.clock.advance(90 * 1000);
            const QString where = b.action + u' ' + key;
            QVERIFY2(autoOff.secondsLeft() < autoOff.minutes() * 60, qPrintable(where));
            press(w.window(), key);
            QVERIFY2(autoOff.secondsLeft() == autoOff.minutes() * 60, qPrintable(where));
            // Once the time is up too: the key wakes the screen light.
            w.fake.clock.advance(qint64(autoOff.minutes()) * 60 * 1000);
            QVERIFY2(autoOff.ranOut() || autoOff.minutes() == 0, qPrintable(where));
            press(w.window(), key);
            QVERIFY2(!autoOff.ranOut(), qPrintable(where));
            ++tested;
            w.window()->showNormal();
            QTRY_COMPARE(w.window()->visibility(), QWindow::Windowed);
        }
    }
    // Every key but the one that ends was pressed: 14 today.
    qsizetype keys = 0;
    for (const Binding &b : table)
        keys += b.ends ? 0 : b.keys.size();
    QCOMPARE(tested, keys);
    QVERIFY(tested >= 14);
}

// The time up, the screen light resting: Ctrl+Q ends Lumiko without raising the backlight on
// the way (its Ctrl is no action of its own), and a click on the signpost does the same.
void TestKeys::theKeyThatEndsWakesNothing()
{
    for (const bool byKey : {true, false}) {
        WindowFixture w;
        w.window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(w.window()));
        AutoOffController &autoOff = w.main.controllers().autoOff();
        autoOff.setMinutes(1);
        w.fake.clock.advance(60 * 1000);
        QVERIFY(autoOff.ranOut());
        QVERIFY(!w.fake.backlight->raisedNow);
        const int raises = w.fake.backlight->raises;
        QSignalSpy quitRequests(&w.menu(), &MenuController::quitRequested);
        if (byKey) {
            for (const Binding &b : keyTable(w)) {
                if (b.ends)
                    press(w.window(), b.keys.value(0));
            }
        } else {
            const QPoint exit = w.rect("ExitSign").center().toPoint();
            QTest::mousePress(w.window(), Qt::LeftButton, {}, exit);
            QVERIFY(autoOff.ranOut());
            QTest::mouseRelease(w.window(), Qt::LeftButton, {}, exit);
        }
        QCOMPARE(quitRequests.size(), 1);
        QVERIFY(autoOff.ranOut());
        QCOMPARE(w.fake.backlight->raises, raises);
        QTRY_VERIFY(!w.window()->isVisible());
        QCOMPARE(w.fake.backlight->raises, raises);
    }
    // A press on the signpost let go elsewhere ends nothing: it was a press, and wakes.
    WindowFixture w;
    w.window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(w.window()));
    AutoOffController &autoOff = w.main.controllers().autoOff();
    autoOff.setMinutes(1);
    w.fake.clock.advance(60 * 1000);
    QVERIFY(autoOff.ranOut());
    QTest::mousePress(w.window(), Qt::LeftButton, {}, w.rect("ExitSign").center().toPoint());
    QTest::mouseRelease(w.window(), Qt::LeftButton, {}, QPoint(160, 300));
    QVERIFY(!autoOff.ranOut());
    QVERIFY(w.fake.backlight->raisedNow);
    // And Ctrl alone, let go, is a key like any other.
    w.fake.clock.advance(60 * 1000);
    QVERIFY(autoOff.ranOut());
    QTest::keyClick(w.window(), Qt::Key_Control);
    QVERIFY(!autoOff.ranOut());
}

// S, [ and ] work the strobe as the bolt and its − and + do; M opens the Morse panel, where
// the letters, the space and the arrows are the message's, not the menu's.
void TestKeys::strobeAndMorseKeys()
{
    WindowFixture w;
    w.window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(w.window()));
    press(w.window(), QStringLiteral("]"));
    press(w.window(), QStringLiteral("]"));
    QCOMPARE(w.torch().strobeRate(), 12);
    press(w.window(), QStringLiteral("["));
    QCOMPARE(w.torch().strobeRate(), 11);
    press(w.window(), QStringLiteral("S"));
    QCOMPARE(w.torch().strobeHz(), 11);
    press(w.window(), QStringLiteral("S"));
    QCOMPARE(w.torch().strobeHz(), 0);
    // Stopped, the torch stays as it is: lit, steady.
    QVERIFY(w.torch().lit());
    press(w.window(), QStringLiteral("Space"));
    QVERIFY(!w.torch().lit());

    // From a hidden menu too: the panel comes with the menu.
    press(w.window(), QStringLiteral("H"));
    QVERIFY(!w.menu().shown());
    press(w.window(), QStringLiteral("M"));
    QVERIFY(w.menu().shown());
    QTRY_VERIFY(w.item("MorsePanel")->isVisible());
    const int knob = w.torch().blink().knobPosition();
    for (const char *key : {"S", "Space", "B", "M", "Left", "T"})
        press(w.window(), QString::fromLatin1(key));
    // Typed as the keyboard writes them (lower case, sent alike); Left moved the cursor back.
    QCOMPARE(w.torch().morseMessage().toUpper(), QStringLiteral("S BTM"));
    // None did what it does in the menu.
    QVERIFY(!w.torch().lit());
    QCOMPARE(w.torch().blink().knobPosition(), knob);
    QVERIFY(w.menu().shown());
    QCOMPARE(w.torch().strobeHz(), 0);
    // Enter sends it; Esc closes the panel, and the keys are the menu's again.
    press(w.window(), QStringLiteral("Return"));
    QVERIFY(w.torch().sendingMorse());
    press(w.window(), QStringLiteral("Esc"));
    QTRY_VERIFY(!w.item("MorsePanel")->isVisible());
    press(w.window(), QStringLiteral("B"));
    QCOMPARE(w.torch().blink().knobPosition(), knob + 1);
}

// I puts the screen in step with the torch's signal and back, as IN STEP does; S, beside it,
// is the strobe's alone. In the Morse panel I is a letter of the message.
void TestKeys::inStepKeyBesideTheStrobe()
{
    WindowFixture w;
    w.window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(w.window()));
    QVERIFY(!w.light().screenFollowsSignal());
    press(w.window(), QStringLiteral("I"));
    QVERIFY(w.light().screenFollowsSignal());
    press(w.window(), QStringLiteral("S"));
    QVERIFY(w.torch().strobeHz() > 0);
    QVERIFY(w.light().screenFollowsSignal());
    QVERIFY(w.light().inStep());
    press(w.window(), QStringLiteral("S"));
    QCOMPARE(w.torch().strobeHz(), 0);
    QVERIFY(w.light().screenFollowsSignal());
    press(w.window(), QStringLiteral("I"));
    QVERIFY(!w.light().screenFollowsSignal());

    press(w.window(), QStringLiteral("M"));
    QTRY_VERIFY(w.item("MorsePanel")->isVisible());
    press(w.window(), QStringLiteral("I"));
    QCOMPARE(w.torch().morseMessage().toUpper(), QStringLiteral("I"));
    QVERIFY(!w.light().screenFollowsSignal());
}

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
