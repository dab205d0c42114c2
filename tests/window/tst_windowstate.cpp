#include "Artwork.h"
#include "WindowFixture.h"
#include "WindowPixels.h"

#include <QSignalSpy>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(LumikoPlugin)

using namespace lumiko;

// What follows the real window's state: the display kept awake while it is in front, the
// torch's controls dimmed on a device without one, the lettered signpost that ends it.
class TestWindowState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void displayStaysAwakeWhileTheWindowIsInFront();
    void torchControlsAreDimmedWithoutATorch();
    void exitSignIsLetteredAndTilted_data();
    void exitSignIsLetteredAndTilted();
    void clickOnTheSignpostClosesTheWindow();
};

void TestWindowState::displayStaysAwakeWhileTheWindowIsInFront()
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

void TestWindowState::torchControlsAreDimmedWithoutATorch()
{
    WindowFixture torch({640, 960});
    WindowFixture none({640, 960}, QStringLiteral("en"), false);
    QVERIFY(torch.torch().available());
    QVERIFY(!none.torch().available());
    const QImage lit = torch.grab();
    const QImage dim = none.grab();
    // The bulb, the knob and their clouds and labels: faint without a torch.
    for (const char *name :
         {"Bulb", "TorchCloud", "TorchLabel", "Knob", "KnobCloud", "BlinkLabel"}) {
        const QRectF r = torch.rect(name);
        QVERIFY2(ink(dim, r) * 2 < ink(lit, r), qPrintable(QStringLiteral("%1: %2 against %3")
                                                               .arg(QLatin1String(name))
                                                               .arg(ink(dim, r))
                                                               .arg(ink(lit, r))));
    }
    // The rest of the menu as ever.
    for (const char *name : {"Ghost", "Phone", "ExitSign", "Palette"})
        QCOMPARE(ink(dim, none.rect(name)), ink(lit, torch.rect(name)));
}

void TestWindowState::exitSignIsLetteredAndTilted_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("en") << "en";
    QTest::newRow("pl") << "pl";
}

void TestWindowState::exitSignIsLetteredAndTilted()
{
    QFETCH(QString, lang);
    WindowFixture w({640, 960}, lang);
    const QImage sign = letteredExitSign(w.menu().exitWord());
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
    const QRect signRect = w.rect("ExitSign").toRect();
    QVERIFY(count(shot, signRect, isRed) > n / 4);
    w.menu().hideMenu();
    QTRY_VERIFY(count(w.grab(), signRect, isRed) == 0);
}

void TestWindowState::clickOnTheSignpostClosesTheWindow()
{
    WindowFixture w;
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.rect("ExitCloud").bottomLeft().toPoint());
    QVERIFY(w.window()->isVisible());
    QSignalSpy quit(&w.menu(), &MenuController::quitRequested);
    QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.rect("ExitSign").center().toPoint());
    QCOMPARE(quit.size(), 1);
    QTRY_VERIFY(!w.window()->isVisible());
}

QTEST_MAIN(TestWindowState)
#include "tst_windowstate.moc"
