#include "Language.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(LumikoPlugin)

using namespace lumiko;

// What the window says, in every language: its labels on their clouds, and what it tells
// assistive technology.
class TestTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void labelsFitTheirClouds_data();
    void labelsFitTheirClouds();
    void signalLabelsFit_data();
    void signalLabelsFit();
    void accessibleTextsTellTheState_data();
    void accessibleTextsTellTheState();
    void theWindowSaysTheTorchIsUnguarded_data();
    void theWindowSaysTheTorchIsUnguarded();
    void theSunFollowsTheLed();
    void theFlashColoursAndNoticesFit_data();
    void theFlashColoursAndNoticesFit();
    void aOneColourFlashShowsNoColourChoice();
};

namespace {
// Below this the capitals on a 320 x 480 window are hard to read; the layout's own size there
// is 11 pixels.
constexpr int kReadablePixels = 8;

QStringList everyLanguage()
{
    return QStringList{QStringLiteral("en")} + translatedLanguages();
}

// The labels the window shows now, by object name, each checked where it stands.
void checkLabels(WindowFixture &w, const QString &lang, const QList<const char *> &names)
{
    for (const char *name : names) {
        const QQuickItem *label = w.item(name);
        QVERIFY(label);
        const QString text = label->property("text").toString();
        const QString where = QStringLiteral("%1 %2 \"%3\"").arg(lang, QLatin1String(name), text);
        QVERIFY2(!text.isEmpty(), qPrintable(where));
        QVERIFY2(label->property("shownPixelSize").toInt() >= kReadablePixels, qPrintable(where));
        // Within its box, on one or two lines: never cut off at its sides or its foot.
        QVERIFY2(label->property("contentWidth").toReal() <= label->width() + 0.5,
                 qPrintable(where));
        QVERIFY2(label->property("contentHeight").toReal() <= label->height() + 0.5,
                 qPrintable(where));
        // Every letter is in the font the window draws with, none a stand-in box. The text is
        // the label's first child with a font (a key's picture comes before it).
        QFont font;
        for (const QQuickItem *child : label->childItems()) {
            if (child->property("font").isValid()) {
                font = child->property("font").value<QFont>();
                break;
            }
        }
        const QFontMetrics metrics(font);
        for (const QChar c : text)
            QVERIFY2(c.isSpace() || metrics.inFont(c), qPrintable(where + u' ' + c));
    }
}
} // namespace

void TestTexts::labelsFitTheirClouds_data()
{
    QTest::addColumn<QString>("lang");
    for (const QString &lang : everyLanguage())
        QTest::newRow(qPrintable(lang)) << lang;
}

// Every label each language shows, in every state, at the layout's own 320 x 480.
void TestTexts::labelsFitTheirClouds()
{
    QFETCH(QString, lang);
    // The texts are the program's, in one language at a time: English's drawing first.
    QImage english;
    {
        WindowFixture w({320, 480});
        english = w.grab().copy(w.rect("HideLabel").toRect());
    }
    WindowFixture w({320, 480}, lang);
    checkLabels(w, lang, {"HideLabel", "BlinkLabel", "Title", "TorchLabel"});
    // Drawn in the language: the menu's hiding label shows other pixels than in English.
    const QImage drawn = w.grab().copy(w.rect("HideLabel").toRect());
    QCOMPARE(drawn.size(), english.size());
    QCOMPARE(drawn != english, lang != u"en");
    w.torch().toggleTorch();
    checkLabels(w, lang, {"TorchLabel"});
    for (int i = 0; i < BlinkSequencer::Positions; ++i) {
        w.torch().nextBlinkRate();
        checkLabels(w, lang, {"RateLabel"});
    }
    for (int i = 0; i < LightModeCount; ++i) {
        w.light().nextLightMode();
        checkLabels(w, lang, {"ModeLabel"});
    }
    // The notice of a torch that would not go out at the time up.
    w.main.controllers().autoOff().setMinutes(1);
    w.fake.torch->refuseOff = 1;
    w.fake.clock.advance(60 * 1000);
    QVERIFY(w.torch().notPutOut());
    checkLabels(w, lang, {"NotPutOutLabel"});
}

void TestTexts::signalLabelsFit_data()
{
    QTest::addColumn<QString>("lang");
    for (const QString &lang : everyLanguage())
        QTest::newRow(qPrintable(lang)) << lang;
}

// The strobe's and Morse's labels, and the Morse panel's, in every language and state, at the
// layout's own 320 x 480.
void TestTexts::signalLabelsFit()
{
    QFETCH(QString, lang);
    WindowFixture w({320, 480}, lang);
    checkLabels(w, lang, {"StrobeRateLabel", "StrobeSlower", "StrobeFaster", "MorseLabel"});
    for (const int hz : {1, 9, 10, 20}) {
        w.torch().setStrobeRate(hz);
        checkLabels(w, lang, {"StrobeRateLabel"});
    }
    QVERIFY(!w.item("MorsePanel")->isVisible());
    w.item("MorsePanel")->setProperty("open", true);
    QTRY_VERIFY(w.item("MorsePanel")->isVisible());
    const QList<const char *> panel = {"MorseTitle",     "MorseClose",      "MorseSpace",
                                       "MorseDelete",    "MorseSpeedLabel", "MorseRepeat",
                                       "MorseSendLabel", "MorsePreset0",    "MorseKeyW"};
    checkLabels(w, lang, panel);
    const QString once = w.item("MorseRepeat")->property("text").toString();
    w.torch().setMorseRepeats(true);
    QVERIFY(w.item("MorseRepeat")->property("text").toString() != once);
    for (const int wpm : {5, 30}) {
        w.torch().setMorseWpm(wpm);
        checkLabels(w, lang, {"MorseRepeat", "MorseSpeedLabel"});
    }
    const QString send = w.item("MorseSendLabel")->property("text").toString();
    w.torch().setMorseMessage(QStringLiteral("SOS"));
    w.torch().sendMorse();
    QVERIFY(w.torch().sendingMorse());
    QVERIFY(w.item("MorseSendLabel")->property("text").toString() != send);
    checkLabels(w, lang, {"MorseSendLabel"});
    if (lang == u"en") {
        QCOMPARE(send, QStringLiteral("SEND"));
        QCOMPARE(w.item("MorseSendLabel")->property("text").toString(), QStringLiteral("STOP"));
    }
}

void TestTexts::accessibleTextsTellTheState_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("flash");
    QTest::addColumn<int>("clicks"); // on the bulb, the knob and the phone each
    QTest::addColumn<QString>("torch");
    QTest::addColumn<QString>("knob");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("torchName");
    QTest::newRow("en at start")
        << "en" << true << 0 << "Off. Switches the camera's torch on or off."
        << "Now: 0 s.; turns to the next rate: steady (0 s.), every 0.5 to 5 s., or SOS."
        << "Now: LIGHT; switches the screen light to the next mode."
        << "Torch";
    QTest::newRow("en after a click each")
        << "en" << true << 1 << "On. Switches the camera's torch on or off."
        << "Now: 0.5 s.; turns to the next rate: steady (0 s.), every 0.5 to 5 s., or SOS."
        << "Now: DISCO; switches the screen light to the next mode."
        << "Torch";
    QTest::newRow("pl after two clicks each")
        << "pl" << true << 2 << QString::fromUtf8("Wyłączona. Włącza lub wyłącza latarkę aparatu.")
        << QString::fromUtf8(
               "Teraz: 1 s.; przełącza na następne tempo: ciągłe (0 s.), co 0,5 do 5 s. albo SOS.")
        << QString::fromUtf8("Teraz: SPIRALA; przełącza światło ekranu na następny tryb.")
        << "Latarka";
    // Without a torch the bulb does nothing and says so; the knob turns, and says there is
    // nothing to blink.
    QTest::newRow("en without a torch")
        << "en" << false << 1 << "Unavailable: this device has no torch."
        << "Unavailable: this device has no torch. Now: 0.5 s.; turns to the next rate: steady "
           "(0 s.), every 0.5 to 5 s., or SOS."
        << "Now: DISCO; switches the screen light to the next mode."
        << "Torch";
    QTest::newRow("pl without a torch")
        << "pl" << false << 0 << QString::fromUtf8("Niedostępne: to urządzenie nie ma latarki.")
        << QString::fromUtf8("Niedostępne: to urządzenie nie ma latarki. Teraz: 0 s.; przełącza "
                             "na następne tempo: ciągłe (0 s.), co 0,5 do 5 s. albo SOS.")
        << QString::fromUtf8("Teraz: ŚWIATŁO; przełącza światło ekranu na następny tryb.")
        << "Latarka";
    QTest::newRow("de after a click each")
        << "de" << true << 1
        << QString::fromUtf8("Eingeschaltet. Schaltet die Taschenlampe der Kamera ein oder aus.")
        << QString() << QString() << "Taschenlampe";
}

void TestTexts::accessibleTextsTellTheState()
{
    QFETCH(QString, lang);
    QFETCH(bool, flash);
    QFETCH(int, clicks);
    QFETCH(QString, torch);
    QFETCH(QString, knob);
    QFETCH(QString, mode);
    QFETCH(QString, torchName);
    WindowFixture w({320, 480}, lang, flash);
    for (int i = 0; i < clicks; ++i) {
        w.torch().toggleTorch();
        w.torch().nextBlinkRate();
        w.light().nextLightMode();
    }
    // The buttons are the click catchers of the bulb, the knob and the phone.
    const auto told = [&](const char *control, QAccessible::Text what) {
        QQuickItem *button = w.item(control)->childItems().value(1);
        QAccessibleInterface *a = button ? QAccessible::queryAccessibleInterface(button) : nullptr;
        return a ? a->text(what) : QString();
    };
    QCOMPARE(told("Bulb", QAccessible::Description), torch);
    if (!knob.isEmpty())
        QCOMPARE(told("Knob", QAccessible::Description), knob);
    if (!mode.isEmpty())
        QCOMPARE(told("Phone", QAccessible::Description), mode);
    QCOMPARE(told("Bulb", QAccessible::Name), torchName);
}

void TestTexts::theWindowSaysTheTorchIsUnguarded_data()
{
    QTest::addColumn<QString>("lang");
    for (const QString &lang : everyLanguage())
        QTest::newRow(qPrintable(lang)) << lang;
}

// Once the torch's guard is lost for good, between two handlers, the window says so under the
// bulb, in the menu's words, and screen readers hear it after the bulb's description.
void TestTexts::theWindowSaysTheTorchIsUnguarded()
{
    QFETCH(QString, lang);
    WindowFixture w({320, 480}, lang);
    w.torch().toggleTorch();
    const auto bulbDescription = [&] {
        QQuickItem *button = w.item("Bulb")->childItems().value(1);
        QAccessibleInterface *a = button ? QAccessible::queryAccessibleInterface(button) : nullptr;
        return a ? a->text(QAccessible::Description) : QString();
    };
    const QString guarded = bulbDescription();
    QVERIFY(!w.item("TorchUnguarded")->isVisible());
    QSignalSpy told(&w.torch(), &TorchController::unguardedChanged);
    w.fake.torch->loseGuard();
    QCOMPARE(told.count(), 1);
    QVERIFY(w.torch().unguarded());
    QTRY_VERIFY(w.item("TorchUnguarded")->isVisible());
    checkLabels(w, lang, {"TorchLabel", "TorchUnguarded"});
    const QString text = w.item("TorchUnguarded")->property("text").toString();
    QCOMPARE(text == QLatin1String("UNGUARDED"), lang == u"en");
    // The label and the state stay apart on the cloud.
    QVERIFY(!w.rect("TorchLabel").intersects(w.rect("TorchUnguarded")) ||
            w.rect("TorchLabel").intersected(w.rect("TorchUnguarded")).height() < 3);
    const QString unguarded = bulbDescription();
    QVERIFY2(unguarded.startsWith(guarded + u' ') && unguarded.size() > guarded.size() + 10,
             qPrintable(unguarded));
    if (lang == u"en")
        QVERIFY(unguarded.endsWith(
            QLatin1String("Unguarded: should Lumiko be killed, the torch stays as it is.")));
}

// A LED whose driver raises its maximum from 1 to 255 while Lumiko runs, or lowers it back:
// the sun and what screen readers hear of it follow, at a switch-on and when the user comes
// back to the window.
void TestTexts::theSunFollowsTheLed()
{
    WindowFixture w({320, 480}, QStringLiteral("en"), true);
    w.fake.torch->levels = false;
    w.torch().followLed();
    const auto sun = [&w] {
        for (QQuickItem *child : w.item("Sun")->childItems()) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(child);
            if (a && a->text(QAccessible::Name) == u"Torch brightness")
                return a->text(QAccessible::Description);
        }
        return QStringLiteral("(no button)");
    };
    const QString one = QStringLiteral("Unavailable: this torch has one brightness only.");
    const QString levels =
        QStringLiteral("Now: 100 %; steps to the next level: 25, 50, 75 or 100 %.");
    const auto opacity = [&w] { return w.item("LevelControls")->opacity(); };
    QCOMPARE(sun(), one);
    QVERIFY(opacity() < 1);
    QSignalSpy changed(&w.torch(), &TorchController::hasLevelsChanged);

    // Raised: seen when the user comes back to the window.
    w.fake.torch->deviceLevels = true;
    w.torch().followLed();
    QCOMPARE(changed.size(), 1);
    QVERIFY(w.torch().hasLevels());
    QCOMPARE(sun(), levels);
    QCOMPARE(opacity(), 1.0);

    // Lowered: seen at the switch-on.
    w.fake.torch->deviceLevels = false;
    w.torch().toggleTorch();
    QVERIFY(w.torch().lit());
    QCOMPARE(changed.size(), 2);
    QCOMPARE(sun(), one);

    // Raised again, at the next switch-on (the bulb switched off and on).
    w.fake.torch->deviceLevels = true;
    w.torch().toggleTorch();
    w.torch().toggleTorch();
    QCOMPARE(changed.size(), 3);
    QCOMPARE(sun(), levels);
}

void TestTexts::theFlashColoursAndNoticesFit_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QSize>("size");
    for (const QString &lang : everyLanguage()) {
        QTest::newRow(qPrintable(lang + QStringLiteral(" 320x480"))) << lang << QSize(320, 480);
        QTest::newRow(qPrintable(lang + QStringLiteral(" 720x1440"))) << lang << QSize(720, 1440);
    }
}

// Where the flash has white and warm LEDs: the choice left of the knob, each of its three
// words on its cloud, and every notice over the torch's cloud, in every language, told to
// screen readers too. With LUMIKO_SCREENSHOT_DIR set, the menu is saved there for the README.
void TestTexts::theFlashColoursAndNoticesFit()
{
    QFETCH(QString, lang);
    QFETCH(QSize, size);
    WindowFixture w(size, lang, true, true);
    QVERIFY(w.item("ColourControls")->isVisible());
    // Left of the knob, apart from the auto-off and the ghost.
    QVERIFY(w.rect("ColourCloud").right() <= w.rect("KnobCloud").left() + 1);
    QVERIFY(!w.rect("FlashColours").intersects(w.rect("Hourglass")));
    QVERIFY(!w.rect("ColourCloud").intersects(w.rect("AutoOffCloud")) ||
            w.rect("ColourCloud").intersected(w.rect("AutoOffCloud")).height() < 3);
    QVERIFY(!w.rect("ColourCloud").intersects(w.rect("Ghost")));
    const auto description = [&](const char *picture) {
        QQuickItem *button = w.item(picture)->childItems().value(1);
        QAccessibleInterface *a = button ? QAccessible::queryAccessibleInterface(button) : nullptr;
        return a ? a->text(QAccessible::Description) : QString();
    };
    QStringList words;
    QStringList spoken;
    QList<QImage> drawn;
    for (int i = 0; i < 3; ++i) {
        // The picture shows which LEDs light: each selection draws other pixels.
        QTRY_VERIFY(!w.grab().copy(w.rect("FlashColours").toRect()).isNull());
        drawn << w.grab().copy(w.rect("FlashColours").toRect());
        for (int j = 0; j < i; ++j)
            QVERIFY(drawn.at(j) != drawn.at(i));
        if (size == QSize(320, 480) || lang == u"en")
            checkLabels(w, lang, {"ColourLabel"});
        words << w.item("ColourLabel")->property("text").toString();
        spoken << description("FlashColours");
        QVERIFY2(spoken.last().startsWith(w.torch().spokenFlashColours()),
                 qPrintable(spoken.last()));
        w.torch().nextFlashColours();
    }
    QCOMPARE(words.removeDuplicates(), 0);
    QCOMPARE(spoken.removeDuplicates(), 0);
    if (lang == u"en") {
        QCOMPARE(words, (QStringList{"BOTH", "WHITE", "WARM"}));
        QVERIFY(spoken.at(2).startsWith(QLatin1String("Warm yellow LEDs only.")));
    }
    if (const QByteArray dir = qgetenv("LUMIKO_SCREENSHOT_DIR"); !dir.isEmpty()) {
        w.torch().nextFlashColours();
        w.torch().nextFlashColours(); // warm
        w.grab().save(QStringLiteral("%1/menu-flash-colours-%2-%3x%4.png")
                          .arg(QString::fromLocal8Bit(dir), lang)
                          .arg(size.width())
                          .arg(size.height()));
        w.fake.torch->becomes({TorchState::Fault, {}, TorchFault::OverTemperature, ""});
        w.grab().save(QStringLiteral("%1/menu-notice-%2-%3x%4.png")
                          .arg(QString::fromLocal8Bit(dir), lang)
                          .arg(size.width())
                          .arg(size.height()));
        w.fake.torch->becomes({});
        w.torch().nextFlashColours(); // both again
    }

    // Each notice in its words, the bulb's description ending with what it says.
    const QString quiet = description("Bulb");
    QVERIFY(!w.item("NoticeLabel")->isVisible());
    const TorchCondition conditions[] = {
        {TorchState::HeldByCamera, {}, {}, "busy"},
        {TorchState::Refused, TorchRefusal::NoSeat, {}, ""},
        {TorchState::Refused, TorchRefusal::NotInForeground, {}, ""},
        {TorchState::Refused, TorchRefusal::NotPermitted, {}, ""},
        {TorchState::Refused, TorchRefusal::Other, {}, ""},
        {TorchState::Fault, {}, TorchFault::OverTemperature, ""},
        {TorchState::Fault, {}, TorchFault::OverCurrent, ""},
        {TorchState::Fault, {}, TorchFault::UnderVoltage, ""},
        {TorchState::Fault, {}, TorchFault::Other, ""},
    };
    QStringList notices;
    for (const TorchCondition &condition : conditions) {
        w.fake.torch->becomes(condition);
        QTRY_VERIFY(w.item("NoticeLabel")->isVisible());
        if (size == QSize(320, 480) || lang == u"en")
            checkLabels(w, lang, {"NoticeLabel"});
        notices << w.item("NoticeLabel")->property("text").toString();
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w.item("NoticeLabel"));
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), w.torch().spokenNotice());
        const QString told = description("Bulb");
        QVERIFY2(told.endsWith(u' ' + w.torch().spokenNotice()), qPrintable(told));
        // The bulb dimmed while the camera holds the flash, and only then.
        QCOMPARE(w.item("Bulb")->opacity() < 1, condition.state == TorchState::HeldByCamera);
    }
    QCOMPARE(notices.removeDuplicates(), 0);
    w.fake.torch->becomes({});
    QTRY_VERIFY(!w.item("NoticeLabel")->isVisible());
    QCOMPARE(description("Bulb"), quiet);
}

// A flash of one colour has nothing to choose: the place left of the knob stays empty.
void TestTexts::aOneColourFlashShowsNoColourChoice()
{
    WindowFixture w({320, 480});
    QVERIFY(!w.item("ColourControls")->isVisible());
    QVERIFY(!w.item("ColourLabel")->isVisible());
}

QTEST_MAIN(TestTexts)
#include "tst_texts.moc"
