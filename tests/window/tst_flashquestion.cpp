/*
 * Drives a real window through its fixture and checks the fast-flash question in three ways: how
 * it is drawn, what accessibility interfaces report, and what its buttons do to the light
 * controller. The layout test runs for each language at two window sizes, first on the in-step
 * label and its held notice, then on the question. All three tests bring the question up by
 * stepping the light mode until it is DISCO, then wait for the panel to show. Each builds its own
 * fixture, so no light state passes between them.
 */
#include "Language.h"
#include "ModeNamed.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QDir>
#include <QFontMetrics>
#include <QtQml/QQmlExtensionPlugin>

// A statically linked QML module is registered only if its plugin is referenced, so without this
// the window's QML types would not be found.
Q_IMPORT_QML_PLUGIN(LumikoPlugin)

using namespace lumiko;

// The question before the screen flashes fast, and the screen-in-step control, as the window
// draws them and tells assistive technology, in every language.
class TestFlashQuestion : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fitsItsPlace_data();
    void fitsItsPlace();
    void heardAsAnAlertWithItsButtons();
    void answeredByItsButtons();
};

namespace {
constexpr int kReadablePixels = 8;

// A failed check returns from this helper alone: the test is marked as failed, but its caller runs
// on.
void checkLabel(WindowFixture &w, const QString &lang, const char *name)
{
    const QQuickItem *label = w.item(name);
    QVERIFY(label);
    QVERIFY2(label->isVisible(), name);
    const QString text = label->property("text").toString();
    const QString where = QStringLiteral("%1 %2 \"%3\"").arg(lang, QLatin1String(name), text);
    QVERIFY2(!text.isEmpty(), qPrintable(where));
    QVERIFY2(label->property("shownPixelSize").toInt() >= kReadablePixels, qPrintable(where));
    // Half a pixel of slack absorbs fractional text sizes; anything wider or taller spills out of
    // the label.
    QVERIFY2(label->property("contentWidth").toReal() <= label->width() + 0.5, qPrintable(where));
    QVERIFY2(label->property("contentHeight").toReal() <= label->height() + 0.5, qPrintable(where));
    // The font is read from the label's first child item, so the glyph check depends on that child
    // being the one with the text's font.
    const QFontMetrics metrics(label->childItems().value(0)->property("font").value<QFont>());
    for (const QChar c : text)
        QVERIFY2(c.isSpace() || metrics.inFont(c), qPrintable(where + u' ' + c));
}

// Where LUMIKO_SCREENSHOTS names a folder, the window as drawn, for the manual's pictures.
void keepPicture(WindowFixture &w, const QString &name)
{
    // The folder has to exist already: nothing here creates it, and a picture that can't be saved
    // fails the check.
    const QString folder = qEnvironmentVariable("LUMIKO_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(w.grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

QAccessibleInterface *accessibleOf(WindowFixture &w, const char *name)
{
    return QAccessible::queryAccessibleInterface(w.item(name));
}
} // namespace

void TestFlashQuestion::fitsItsPlace_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QSize>("size");
    // English is added by hand in front of the translations, and each language gives two rows,
    // such as "en 320x480" and "en 720x1440".
    for (const QString &lang : QStringList{QStringLiteral("en")} + translatedLanguages()) {
        QTest::newRow(qPrintable(lang + QStringLiteral(" 320x480"))) << lang << QSize(320, 480);
        QTest::newRow(qPrintable(lang + QStringLiteral(" 720x1440"))) << lang << QSize(720, 1440);
    }
}

void TestFlashQuestion::fitsItsPlace()
{
    QFETCH(QString, lang);
    QFETCH(QSize, size);
    WindowFixture w(size, lang);
    const QString tag =
        lang + u'_' + QString::number(size.width()) + u'x' + QString::number(size.height());
    QVERIFY(!w.item("FlashQuestion")->isVisible());
    // Checked before and after the toggle, so the label has to fit in both states.
    checkLabel(w, lang, "InStepLabel");
    w.light().toggleScreenFollowsSignal();
    checkLabel(w, lang, "InStepLabel");
    // Held still under a fast signal: the notice under its label.
    w.light().setReducedMotion(true);
    w.light().setSignal(true, 20);
    checkLabel(w, lang, "InStepLabel");
    checkLabel(w, lang, "InStepHeld");
    // The two boxes may overlap by less than 3 pixels in height: a label ending at y = 100 passes
    // with a notice starting at 98 (2 pixels), but not at 97 (3 pixels).
    QVERIFY(!w.rect("InStepLabel").intersects(w.rect("InStepHeld")) ||
            w.rect("InStepLabel").intersected(w.rect("InStepHeld")).height() < 3);
    keepPicture(w, QStringLiteral("instep_") + tag);
    // Signal and reduced motion are put back first, so that the question is reached without either
    // in force.
    w.light().setSignal(false, 0);
    w.light().setReducedMotion(false);

    // Modes can only be stepped forward one at a time, so this ends only if the stepping reaches
    // DISCO.
    while (w.light().light().mode() != modeNamed("DISCO"))
        w.light().nextLightMode();
    QTRY_VERIFY(w.item("FlashQuestion")->isVisible());
    for (const char *name : {"FlashQuestionText", "FlashGoOnLabel", "FlashKeepStillLabel"})
        checkLabel(w, lang, name);
    // The question and its buttons inside its cloud, the buttons apart.
    const QRectF cloud = w.rect("FlashQuestionCloud");
    for (const char *name : {"FlashQuestionText", "FlashGoOnCloud", "FlashKeepStillCloud"})
        QVERIFY2(cloud.contains(w.rect(name)), name);
    QVERIFY(!w.rect("FlashGoOnCloud").intersects(w.rect("FlashKeepStillCloud")));
    QVERIFY(!w.rect("FlashQuestionText").intersects(w.rect("FlashGoOnCloud")));
    // Drawn in the language: the English question is not what the others show.
    if (lang != u"en")
        QVERIFY(w.item("FlashQuestionText")->property("text").toString() !=
                QStringLiteral("The screen would flash fast. This can harm people with "
                               "photosensitive epilepsy. Go on?"));
    keepPicture(w, QStringLiteral("flashquestion_") + tag);
}

void TestFlashQuestion::heardAsAnAlertWithItsButtons()
{
    WindowFixture w;
    QAccessibleInterface *panel = accessibleOf(w, "FlashQuestion");
    QVERIFY(panel);
    QVERIFY(panel->role() != QAccessible::AlertMessage); // not shown: no alert
    while (w.light().light().mode() != modeNamed("DISCO"))
        w.light().nextLightMode();
    QTRY_VERIFY(w.item("FlashQuestion")->isVisible());
    // Asked for again now that the panel is shown, since its role depends on visibility.
    panel = accessibleOf(w, "FlashQuestion");
    QCOMPARE(panel->role(), QAccessible::AlertMessage);
    QVERIFY(panel->text(QAccessible::Name).contains(QStringLiteral("flash fast")));
    // Its two buttons by name, among the window's accessible buttons.
    QStringList buttons;
    // Hidden buttons are skipped, so a name counts only if its button is on screen; items without
    // an accessible interface are passed over.
    for (QQuickItem *item : w.window()->findChildren<QQuickItem *>()) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(item);
        if (a && a->role() == QAccessible::Button && item->isVisible())
            buttons << a->text(QAccessible::Name);
    }
    QVERIFY2(buttons.contains(QStringLiteral("Go on flashing")), qPrintable(buttons.join(u',')));
    QVERIFY2(buttons.contains(QStringLiteral("Keep still")), qPrintable(buttons.join(u',')));
    QVERIFY2(buttons.contains(QStringLiteral("Screen in step with the torch")),
             qPrintable(buttons.join(u',')));
}

void TestFlashQuestion::answeredByItsButtons()
{
    // A new window for each answer keeps the first answer from settling the second.
    for (const bool goOn : {true, false}) {
        WindowFixture w;
        while (w.light().light().mode() != modeNamed("DISCO"))
            w.light().nextLightMode();
        QTRY_VERIFY(w.item("FlashQuestion")->isVisible());
        const char *button = goOn ? "FlashGoOnCloud" : "FlashKeepStillCloud";
        QTest::mouseClick(w.window(), Qt::LeftButton, {}, w.rect(button).center().toPoint());
        QTRY_VERIFY(!w.item("FlashQuestion")->isVisible());
        // Going on gives heldStill false and fastFlashesAllowed true; keeping still gives the
        // reverse.
        QCOMPARE(w.light().heldStill(), !goOn);
        QCOMPARE(w.light().fastFlashesAllowed(), goOn);
    }
}

QTEST_MAIN(TestFlashQuestion)
#include "tst_flashquestion.moc"
