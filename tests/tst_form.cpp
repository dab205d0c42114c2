/*
 * Drives a TForm1 through its creation, click and pointer handlers on a fake platform and compares
 * labels, colours, timers and torch commands with the expected ones. FakePlatform makes the
 * services and keeps hold of the torch, the URL opener and the clock, so a test can make the torch
 * fail, read what was opened or sent, and move time by hand. FormFixture hands over a form whose
 * phrases are already loaded; tests of the state before FormCreate, or of a platform altered
 * beforehand, build both themselves. FormDestroy ends what FormCreate began: phrases and app-event
 * handler are gone after it.
 */
#include "FormFixture.h"
#include "Phrases.h"
#include "SiteAddress.h"

#include <QFile>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <functional>

using namespace lumiko;

// Start-up, the app-event hook, exit and the web link.
class TestForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the private slots as tests, in the order of declaration. A slot ending in _data
    // is not a test itself: it fills the table for the slot of the same name, which then runs once
    // a row.
    void startUpState();
    void withoutLocaleOrAppEventServices();
    void appEventsAreNotHandled();
    void webLinkOpensTheAddressOfTheLanguage_data();
    void webLinkOpensTheAddressOfTheLanguage();
    void exitSendsNoTorchCommand();
    void phrasesLiveFromCreationToDestruction();
    void torchLabelFollowsTheSwitch();
    void noTorchLeavesTheBulbOff();
    void bulbShowsWhatTheLedDoes();
    void aLedLeftLitShowsLit();
    void blinkingResumesWhenTheLedReturns();
    void knobLabelAndAngle_data();
    void knobLabelAndAngle();
    void modeNamesInTheInterfaceLanguage_data();
    void modeNamesInTheInterfaceLanguage();
    void effectShaderFollowsTheMode();
    void accessibleTextsTellTheState_data();
    void accessibleTextsTellTheState();
    void everyChangeIsPublished();
    void nothingWakesAtRest();
};

namespace {
// Keeps the handler the form registers, so that a test can call it as the system would. An empty
// handler converts to false, which shows whether one is registered.
struct RecordingAppEvents final : AppEventService {
    void setHandler(Handler h) override { handler = std::move(h); }
    Handler handler;
};
} // namespace

void TestForm::startUpState()
{
    FakePlatform fake;
    TForm1 form(fake.make(true, QStringLiteral("pl")));
    // As streamed in, before the creation handler: clouds and second strip without pictures.
    QVERIFY(!form.artworkShared());
    // Polish is asked for, yet the label is still English: the phrases arrive with FormCreate.
    QCOMPARE(form.tkLightText(), QStringLiteral("OFF"));
    QVERIFY(!form.efekt().isActive()); // plain light: nothing to animate
    QCOMPARE(form.efekt().interval(), 60);
    QVERIFY(!form.mig().isActive());
    QCOMPARE(form.mig().interval(), 1000);

    // Attached after the constructor, so it counts the signals of FormCreate alone.
    QSignalSpy labels(&form, &TForm1::labelsChanged);
    form.FormCreate();
    QVERIFY(form.artworkShared());
    // A lower bound: how often creation announces the labels is left open.
    QVERIFY(labels.size() >= 1);
    QCOMPARE(form.tkSMigText(), QStringLiteral("0 s."));
    QCOMPARE(form.tkAppText(), QStringLiteral("LUMIKA"));
    QCOMPARE(form.tkLightText(), QString::fromUtf8("WYŁĄCZONE"));
    QCOMPARE(form.tkScreenText(), QString::fromUtf8("ŚWIATŁO"));
    QCOMPARE(form.tkHideText(), QStringLiteral("UKRYJ MENU"));
    QCOMPARE(form.tkMigText(), QStringLiteral("MIGANIE"));
    QVERIFY(form.menuVisible());
    QCOMPARE(form.color(), QColor(Qt::white));
    QCOMPARE(form.color1(), QColor(Qt::white));
    QCOMPARE(form.fillColor(), QColor(Qt::white));
    QVERIFY(!form.torchSwitch().TorchOn());
    QCOMPARE(form.exitImage().size(), QSize(149, 104));
    QVERIFY(form.exitPicture().scheme() == QLatin1String("image"));
}

void TestForm::withoutLocaleOrAppEventServices()
{
    FakePlatform fake;
    TForm1 form(fake.make(true, QString())); // no locale service, no app events
    form.FormCreate();
    QCOMPARE(form.phrases()->lang(), QStringLiteral("en"));
    QCOMPARE(form.tkHideText(), QStringLiteral("HIDE MENU"));
    QCOMPARE(form.tkAppText(), QStringLiteral("LUMIKO"));
}

void TestForm::appEventsAreNotHandled()
{
    FakePlatform fake;
    Platform platform = fake.make();
    auto events = std::make_unique<RecordingAppEvents>();
    // Taken before the move, since events is null afterwards. The object itself stays where it is,
    // so the pointer holds as long as its new owner does; all uses of it lie inside the form's
    // scope below.
    RecordingAppEvents *recorder = events.get();
    platform.appEvents = std::move(events);
    {
        TForm1 form(std::move(platform));
        QVERIFY(!recorder->handler);
        form.FormCreate();
        QVERIFY(recorder->handler);
        // False tells the service that the event was not handled. The label is checked afterwards,
        // as no event may have lit the torch on the way.
        for (AppEvent e :
             {AppEvent::FinishedLaunching, AppEvent::BecameActive, AppEvent::EnteredBackground,
              AppEvent::WillTerminate, AppEvent::LowMemory, AppEvent::OpenURL})
            QCOMPARE(recorder->handler(e), false);
        QCOMPARE(form.tkLightText(), QStringLiteral("OFF"));
        // After this the service holds no handler that could call into a form about to go.
        form.FormDestroy();
        QVERIFY(!recorder->handler);
    }
}

void TestForm::webLinkOpensTheAddressOfTheLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("address");
    QTest::newRow("en") << "en" << SiteAddress::English;
    // German stands for a language without an address of its own and gets the English one.
    QTest::newRow("de") << "de" << SiteAddress::English;
    QTest::newRow("pl") << "pl" << SiteAddress::Polish;
}

void TestForm::webLinkOpensTheAddressOfTheLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, address);
    FormFixture f(true, lang);
    f.form.TkAPPClick();
    // The whole list is compared, so one click has to open one address and no second.
    QCOMPARE(f.fake.urlOpener->opened, QStringList{address});
}

void TestForm::exitSendsNoTorchCommand()
{
    FormFixture f;
    f.form.CLightClick();
    // Drops the switch-on command, so that an empty list below speaks of the exit click alone: the
    // torch is left as it was, and closing is requested by a signal.
    f.fake.torch->commands.clear();
    QSignalSpy close(&f.form, &TForm1::closeRequested);
    f.form.CExitClick();
    QCOMPARE(close.size(), 1);
    QVERIFY(f.fake.torch->commands.isEmpty());
}

void TestForm::phrasesLiveFromCreationToDestruction()
{
    FormFixture f;
    QVERIFY(f.form.phrases());
    QCOMPARE(f.form.TranslateLang("exit"), QStringLiteral("EXIT"));
    f.form.FormDestroy();
    QVERIFY(!f.form.phrases());
    // This text equals its key, so the empty answer also shows that the key is not handed back in
    // place of a missing phrase.
    QCOMPARE(f.form.TranslateLang("EXIT"), QString()); // no tables, no text
}

void TestForm::torchLabelFollowsTheSwitch()
{
    FormFixture f;
    f.form.CLightClick();
    QVERIFY(f.form.torchLit());
    QCOMPARE(f.form.tkLightText(), QStringLiteral("ON"));
    f.form.CLightClick();
    QVERIFY(!f.form.torchLit());
    QCOMPARE(f.form.tkLightText(), QStringLiteral("OFF"));
    // The number after @ is the fake clock's time in milliseconds; nothing has advanced it here,
    // so both are 0.
    QCOMPARE(f.commands(), (QStringList{"on@0", "off@0"}));
}

void TestForm::noTorchLeavesTheBulbOff()
{
    FormFixture f(false, QStringLiteral("pl"));
    QSignalSpy torch(&f.form, &TForm1::torchChanged);
    // An odd number of clicks: a plain on/off flag would end up lit after three, while two would
    // bring it back to off and prove nothing.
    for (int i = 0; i < 3; ++i)
        f.form.CLightClick();
    QVERIFY(!f.form.torchLit());
    QCOMPARE(f.form.tkLightText(), QString::fromUtf8("WYŁĄCZONE"));
    QCOMPARE(torch.size(), 0);
    QVERIFY(f.fake.torch->commands.isEmpty());
}

// A torch that refuses a command leaves the LED as it was; the bulb and its label say so.
void TestForm::bulbShowsWhatTheLedDoes()
{
    FormFixture f;
    QSignalSpy torch(&f.form, &TForm1::torchChanged);
    f.form.CLightClick();
    QVERIFY(f.form.torchLit());

    // Lit and out of reach: switching off fails, the bulb stays lit.
    f.fake.torch->works = false;
    f.form.CLightClick();
    // Both sides are checked: the fake's LED and what the form says of it must agree.
    QVERIFY(f.fake.torch->lit);
    QVERIFY(f.form.torchLit());
    QCOMPARE(f.form.tkLightText(), QStringLiteral("ON"));
    // One signal, from switching on; the refused command changed nothing and announced nothing.
    QCOMPARE(torch.size(), 1);

    // Reachable again: the next click switches it off.
    f.fake.torch->works = true;
    f.form.CLightClick();
    QVERIFY(!f.fake.torch->lit);
    QVERIFY(!f.form.torchLit());
    QCOMPARE(f.form.tkLightText(), QStringLiteral("OFF"));

    // Dark and out of reach: switching on fails, the bulb stays dark.
    f.fake.torch->works = false;
    f.form.CLightClick();
    QVERIFY(!f.form.torchLit());
    QCOMPARE(f.form.tkLightText(), QStringLiteral("OFF"));
    // Four clicks, two changes. The refused commands are recorded as well, so the list below has
    // all four, and "off" comes twice running because the form still took the LED as lit after the
    // first.
    QCOMPARE(torch.size(), 2);
    QCOMPARE(f.commands(), (QStringList{"on@0", "off@0", "off@0", "on@0"}));
}

// A LED a killed program left lit is shown lit, and one click switches it off.
void TestForm::aLedLeftLitShowsLit()
{
    FakePlatform fake;
    Platform platform = fake.make();
    // Set before the form exists and with no click made, so the form can learn of it only from the
    // torch.
    fake.torch->lit = true;
    TForm1 form(std::move(platform));
    form.FormCreate();
    QVERIFY(form.torchLit());
    QCOMPARE(form.tkLightText(), QStringLiteral("ON"));
    form.CLightClick();
    QVERIFY(!fake.torch->lit);
    QVERIFY(!form.torchLit());
    QCOMPARE(form.tkLightText(), QStringLiteral("OFF"));
}

// Blink commands that fail change nothing the user chose: the blinking goes on where the
// LED can follow again.
void TestForm::blinkingResumesWhenTheLedReturns()
{
    FormFixture f;
    f.form.CLightClick();
    f.clickKnobTo(1); // 500 ms
    f.fake.torch->works = false;
    // Four ticks of 500 ms pass, at 500, 1000, 1500 and 2000, and the LED follows none of them.
    f.fake.clock.advance(2000);
    QVERIFY(f.form.torchLit());
    QVERIFY(f.fake.torch->lit); // the off commands failed as much as the on ones
    f.fake.torch->works = true;
    f.fake.torch->commands.clear();
    f.fake.clock.advance(1000);
    // The clock stood at 2000, so the next 1000 ms hold the ticks at 2500 and 3000. The blinking
    // kept its beat through the failures.
    QCOMPARE(f.commands(), (QStringList{"on@2500", "off@3000"}));
    // The LED has just gone dark, yet torchLit stays true: it tells what the user switched on, not
    // the momentary phase of the blinking.
    QVERIFY(f.form.torchLit());
}

void TestForm::knobLabelAndAngle_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("label");
    // The decimal mark follows the language, a point in English and a comma in Polish, while whole
    // seconds are written without one.
    QTest::newRow("en 0.5 s") << "en" << 1 << "0.5 s.";
    QTest::newRow("pl 0.5 s") << "pl" << 1 << "0,5 s.";
    QTest::newRow("en 5 s") << "en" << 6 << "5 s.";
    QTest::newRow("en SOS") << "en" << 7 << "SOS";
    QTest::newRow("en back to 0") << "en" << 0 << "0 s.";
}

void TestForm::knobLabelAndAngle()
{
    QFETCH(QString, lang);
    QFETCH(int, position);
    QFETCH(QString, label);
    FormFixture f(true, lang);
    // Moves the knob off 0 first, so the row for position 0 has to come round through the other
    // positions instead of starting there.
    f.form.CMigClick();
    f.clickKnobTo(position);
    QCOMPARE(f.form.tkSMigText(), label);
    // Eight positions share the circle, 45 degrees apart: SOS at 7 is 315, and coming round to 0
    // gives 0, not 360.
    QCOMPARE(f.form.knobAngle(), position * 45.0);
    QVERIFY(f.form.tkSMigInFront());
}

void TestForm::modeNamesInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::newRow("pl 0") << "pl" << 0 << QString::fromUtf8("ŚWIATŁO");
    QTest::newRow("pl 4") << "pl" << 4 << "BASS";
    QTest::newRow("pl 16") << "pl" << 16 << "FALA";
    QTest::newRow("pl 19") << "pl" << 19 << QString::fromUtf8("ROZCIĄGANIE");
    QTest::newRow("pl 20") << "pl" << 20 << "MIGANIE";
    QTest::newRow("en 1") << "en" << 1 << "DISCO";
    QTest::newRow("en 14") << "en" << 14 << "FADE";
}

void TestForm::modeNamesInTheInterfaceLanguage()
{
    QFETCH(QString, lang);
    QFETCH(int, mode);
    QFETCH(QString, name);
    FormFixture f(true, lang);
    // Leaves mode 0 first, so its row checks the name after a full round and not the text set at
    // creation.
    f.form.CScreenClick();
    f.clickModeTo(mode);
    QCOMPARE(f.form.tkScreenText(), name);
}

void TestForm::effectShaderFollowsTheMode()
{
    FormFixture f;
    // Plain light has no effect, which is -1 here, and nothing to blend.
    QCOMPARE(f.form.activeEffect(), -1);
    QVERIFY(!f.form.effectBlends());
    f.clickModeTo(3);
    QCOMPARE(f.form.effectShader(), QUrl("qrc:/qt/qml/Lumiko/ui/effects/bands.frag.qsb"));
    QVERIFY(!f.form.effectBlends());
    f.clickModeTo(9);
    QCOMPARE(f.form.effectShader(), QUrl("qrc:/qt/qml/Lumiko/ui/effects/blood.frag.qsb"));
    QVERIFY(f.form.effectBlends());
    // Every effect's shader is built into the program.
    for (const EffectSpec &e : Effects) {
        // QFile wants the ":/" form of a resource path where the form gives a "qrc:/" URL; "bands"
        // becomes ":/qt/qml/Lumiko/ui/effects/bands.frag.qsb". Going through the whole table finds
        // a shader left out of the resources before anyone picks its mode.
        const QString file =
            QStringLiteral(":/qt/qml/Lumiko/ui/effects/%1.frag.qsb").arg(QLatin1String(e.shader));
        QVERIFY2(QFile::exists(file), qPrintable(file));
    }
}

void TestForm::accessibleTextsTellTheState_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("flash");
    QTest::addColumn<int>("clicks"); // on the bulb, the knob and the phone each
    QTest::addColumn<QString>("torch");
    QTest::addColumn<QString>("knob");
    QTest::addColumn<QString>("mode");
    QTest::newRow("en at start")
        << "en" << true << 0 << "Off. Switches the camera's torch on or off."
        << "Now: 0 s.; turns to the next rate: steady (0 s.), every 0.5 to 5 s., or SOS."
        << "Now: LIGHT; switches the screen light to the next mode.";
    // One click moves the three controls a step: torch on, knob at 1 (0.5 s.), mode 1.
    QTest::newRow("en after a click each")
        << "en" << true << 1 << "On. Switches the camera's torch on or off."
        << "Now: 0.5 s.; turns to the next rate: steady (0 s.), every 0.5 to 5 s., or SOS."
        << "Now: DISCO; switches the screen light to the next mode.";
    // The second click puts the torch out again while the other two go on: the knob to 2, which is
    // 1 s., and the screen to mode 2.
    QTest::newRow("pl after two clicks each")
        << "pl" << true << 2 << QString::fromUtf8("Wyłączona. Włącza lub wyłącza latarkę aparatu.")
        << QString::fromUtf8(
               "Teraz: 1 s.; przełącza na następne tempo: ciągłe (0 s.), co 0,5 do 5 s. albo SOS.")
        << QString::fromUtf8("Teraz: SPIRALA; przełącza światło ekranu na następny tryb.");
    // Without a torch the bulb does nothing and says so; the knob turns, and says there is
    // nothing to blink.
    QTest::newRow("en without a torch")
        << "en" << false << 1 << "Unavailable: this device has no torch."
        << "Unavailable: this device has no torch. Now: 0.5 s.; turns to the next rate: steady "
           "(0 s.), every 0.5 to 5 s., or SOS."
        << "Now: DISCO; switches the screen light to the next mode.";
    QTest::newRow("pl without a torch")
        << "pl" << false << 0 << QString::fromUtf8("Niedostępne: to urządzenie nie ma latarki.")
        << QString::fromUtf8("Niedostępne: to urządzenie nie ma latarki. Teraz: 0 s.; przełącza "
                             "na następne tempo: ciągłe (0 s.), co 0,5 do 5 s. albo SOS.")
        << QString::fromUtf8("Teraz: ŚWIATŁO; przełącza światło ekranu na następny tryb.");
}

void TestForm::accessibleTextsTellTheState()
{
    QFETCH(QString, lang);
    QFETCH(bool, flash);
    QFETCH(int, clicks);
    QFETCH(QString, torch);
    QFETCH(QString, knob);
    QFETCH(QString, mode);
    FormFixture f(flash, lang);
    for (int i = 0; i < clicks; ++i) {
        f.form.CLightClick();
        f.form.CMigClick();
        f.form.CScreenClick();
    }
    const QStringList texts = f.form.accessibleTexts();
    // The enumerators below serve as indexes, so the length has to be right before they are used.
    QCOMPARE(texts.size(), int(TForm1::AccessibleTextCount));
    QCOMPARE(texts[TForm1::TorchDescription], torch);
    QCOMPARE(texts[TForm1::KnobDescription], knob);
    QCOMPARE(texts[TForm1::ModeDescription], mode);
    QCOMPARE(texts[TForm1::TorchName],
             lang == u"pl" ? QStringLiteral("Latarka") : QStringLiteral("Torch"));
    // Goes over the whole list, also the texts not compared above; an empty one is reported by its
    // index.
    for (int i = 0; i < texts.size(); ++i)
        QVERIFY2(!texts[i].isEmpty(), qPrintable(QString::number(i)));
}

// What the layout shows must never go stale: after every handler, each property whose value
// changed has had its change signal, and no signal fired for a group that did not change.
void TestForm::everyChangeIsPublished()
{
    FormFixture f;
    const QMetaObject *meta = f.form.metaObject();
    QList<QMetaProperty> properties;
    QMap<int, std::shared_ptr<QSignalSpy>> spies; // by notify signal index
    // Starts at the form's own properties, past inherited ones such as objectName. Those without a
    // notify signal have nothing to announce and are left out.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (!p.hasNotifySignal())
            continue;
        properties << p;
        const int signal = p.notifySignalIndex();
        // Several properties may share a signal, so the map keeps one spy a signal. The shared_ptr
        // is there because a QSignalSpy cannot be copied.
        if (!spies.contains(signal)) {
            // The leading "2" is what the SIGNAL() macro puts before a signature; QSignalSpy
            // refuses a string without it.
            const QByteArray signature = "2" + p.notifySignal().methodSignature();
            spies.insert(signal, std::make_shared<QSignalSpy>(&f.form, signature.constData()));
        }
    }
    // A floor, so the test cannot pass by having found next to nothing to watch.
    QVERIFY(properties.size() >= 20);
    // Values come in the order of properties, so index i means the same property before and after
    // a step.
    const auto read = [&] {
        QVariantList values;
        for (const QMetaProperty &p : std::as_const(properties))
            values << p.read(&f.form);
        return values;
    };

    const QSizeF strip(320, 34);
    const QPointF away(-5, -5);
    struct Step {
        QString what;
        std::function<void()> act;
    };
    QList<Step> steps;
    const auto add = [&](const QString &what, std::function<void()> act) {
        steps.append({what, std::move(act)});
    };
    // FormMouseMove takes a point and a size for either strip. One point lies inside, at half the
    // height of 34, and the other outside at (-5, -5), so just one strip can pick.
    const auto pickMain = [&](qreal x) {
        f.form.FormMouseMove(QPointF(x, 17), strip, away, strip);
    };
    const auto pickSecond = [&](qreal x) {
        f.form.FormMouseMove(away, strip, QPointF(x, 17), strip);
    };
    add("torch on", [&] { f.form.CLightClick(); });
    // Eight clicks lead through positions 1 to 7 and back to 0. The 700 ms after each are enough
    // for a tick at the 500 ms rate.
    for (int i = 0; i < 8; ++i)
        add(QStringLiteral("knob %1").arg(i), [&] {
            f.form.CMigClick();
            f.fake.clock.advance(700);
        });
    add("pick on the main strip", [&] { pickMain(100); });
    // The steps run after this loop has ended, so the lambdas that need mode copy it; what they
    // hold by reference is still there when they run. The picks move with the mode, from 22 to 250
    // on the main strip and from 288 down to 60 on the second, inside the width of 320. At the 60
    // ms the effect timer starts out with, 130 ms hold two ticks.
    for (int mode = 1; mode <= 20; ++mode) {
        add(QStringLiteral("mode %1").arg(mode), [&] { f.form.CScreenClick(); });
        add(QStringLiteral("mode %1 tick").arg(mode), [&] { f.fake.clock.advance(130); });
        add(QStringLiteral("mode %1 main pick").arg(mode), [&, mode] { pickMain(10 + 12 * mode); });
        add(QStringLiteral("mode %1 second pick").arg(mode),
            [&, mode] { pickSecond(300 - 12 * mode); });
        add(QStringLiteral("mode %1 ticks").arg(mode), [&] { f.fake.clock.advance(1500); });
    }
    add("hide", [&] { f.form.CHideClick(); });
    add("pick while hidden", [&] { pickMain(50); });
    add("show", [&] { f.form.FormMouseDown(); });
    // One click past mode 20 is mode 0 again.
    add("back to light", [&] { f.form.CScreenClick(); });
    add("torch off", [&] { f.form.CLightClick(); });

    // A step is judged by the values right before and right after it. A value that changes and
    // returns within one step would count as a signal with nothing changed, so a new step has to
    // be short enough to avoid that.
    for (const Step &step : std::as_const(steps)) {
        const QVariantList before = read();
        for (const auto &spy : std::as_const(spies))
            spy->clear();
        step.act();
        const QVariantList after = read();
        QSet<int> changedGroups;
        for (qsizetype i = 0; i < properties.size(); ++i) {
            const int signal = properties[i].notifySignalIndex();
            // First half of the rule: a changed value needs its signal.
            if (before[i] != after[i]) {
                changedGroups.insert(signal);
                QVERIFY2(spies[signal]->size() > 0,
                         qPrintable(QStringLiteral("%1: %2 changed unannounced")
                                        .arg(step.what, properties[i].name())));
            }
        }
        // The other half: a signal that fired needs at least one changed property among those that
        // share it, no matter which.
        for (auto it = spies.cbegin(); it != spies.cend(); ++it) {
            if (it.value()->size() > 0)
                QVERIFY2(changedGroups.contains(it.key()),
                         qPrintable(QStringLiteral("%1: %2 with nothing changed")
                                        .arg(step.what, meta->method(it.key()).name())));
        }
    }
}

// A light left on sleeps: no timer is armed in plain light with the torch off or steady.
void TestForm::nothingWakesAtRest()
{
    FormFixture f;
    const auto resting = [&] { return !f.form.efekt().isActive() && !f.form.mig().isActive(); };
    QVERIFY(resting());

    f.form.CLightClick();
    // SOS is left running for five seconds first, so that turning to 0 has a blink timer to stop.
    f.clickKnobTo(7);
    f.fake.clock.advance(5000);
    f.clickKnobTo(0); // steady light
    // The 21 clicks go through modes 1 to 20 and back to 0, so the last turn checks that the
    // effect timer stops again.
    for (int i = 0; i < 21; ++i) {
        f.form.CScreenClick();
        QCOMPARE(f.form.efekt().isActive(), f.form.light().LightMode() != 0);
        f.fake.clock.advance(700);
    }
    // Both timers are off while the torch is still lit: steady light needs no ticks.
    QVERIFY(resting());
    QVERIFY(f.form.torchLit());
}

// QTEST_MAIN writes main(). The moc output is included after it because the Q_OBJECT class is
// declared in this source file, and its meta-object code has to see that declaration.
QTEST_MAIN(TestForm)
#include "tst_form.moc"
