/*
 * Each test builds a fresh set of controllers on a fake platform, acts on them as the window
 * would, and then compares their properties, their change signals and the commands the fake torch
 * recorded. Time moves only when a test advances the fake clock, so blinking, effect ticks and the
 * auto-off run without real waiting and give exact millisecond stamps. Tests that take a language
 * pass it to the fixture before the controllers exist, as the texts are checked from start-up on.
 * The largest test walks one long list of steps over shared controllers, where each step starts
 * from the state the one before it left.
 */
#include "Artwork.h"
#include "ControllersFixture.h"
#include "ModeNamed.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <functional>

using namespace lumiko;

// The torch, the screen light and the menu on the fake platform: how the handlers wire the
// core to what the window shows.
class TestControllers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startUpState_data();
    void startUpState();
    void withoutALocaleServiceTextsAreEnglish();
    void webLinkOpensTheAddressOfTheLanguage_data();
    void webLinkOpensTheAddressOfTheLanguage();
    void quitSendsNoTorchCommand();
    void translationLivesWithTheControllers();
    void torchFollowsTheSwitch();
    void noTorchLeavesTheBulbOff();
    void bulbShowsWhatTheLedDoes();
    void aLedLeftLitShowsLit();
    void blinkingResumesWhenTheLedReturns();
    void knobLabelAndAngle_data();
    void knobLabelAndAngle();
    void modeNamesInTheInterfaceLanguage_data();
    void modeNamesInTheInterfaceLanguage();
    void effectShaderFollowsTheMode();
    void menuHidesAndShowsWithTheSecondStrip();
    void everyChangeIsPublished();
    void nothingWakesAtRest();
    void theTorchKnowsTheAutoOffDeadline();
};

// The expected texts differ by more than their words: the German rate label has no full stop after
// the unit, the English and Polish ones have.
void TestControllers::startUpState_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("exitWord");
    QTest::newRow("en") << "en"
                        << "0 s."
                        << "LIGHT"
                        << "EXIT";
    QTest::newRow("pl") << "pl"
                        << "0 s." << QString::fromUtf8("ŚWIATŁO") << QString::fromUtf8("WYJŚCIE");
    QTest::newRow("de") << "de"
                        << "0 s"
                        << "LICHT"
                        << "AUSGANG";
}

void TestControllers::startUpState()
{
    QFETCH(QString, lang);
    QFETCH(QString, rate);
    QFETCH(QString, mode);
    QFETCH(QString, exitWord);
    ControllersFixture f(true, lang);
    QCOMPARE(f.controllers.language(), lang);
    QVERIFY(!f.light().effectTimer().isActive()); // plain light: nothing to animate
    // Both timers have their interval set before they are first started, so the values can be
    // checked while the timers are idle.
    QCOMPARE(f.light().effectTimer().interval(), 60);
    QVERIFY(!f.torch().blinkTimer().isActive());
    QCOMPARE(f.torch().blinkTimer().interval(), 1000);
    QCOMPARE(f.torch().blinkRateText(), rate);
    QVERIFY(!f.torch().rateLabelInFront());
    QCOMPARE(f.light().modeName(), mode);
    QVERIFY(f.menu().shown());
    QCOMPARE(f.light().bottomColor(), QColor(Qt::white));
    QCOMPARE(f.light().topColor(), QColor(Qt::white));
    QCOMPARE(f.light().fillColor(), QColor(Qt::white));
    QVERIFY(!f.torch().lit());
    QCOMPARE(f.menu().exitWord(), exitWord);
    // The sign has the same size for all three words, so a longer word such as AUSGANG must fit
    // the picture and not widen it.
    QCOMPARE(letteredExitSign(f.menu().exitWord()).size(), QSize(149, 104));
}

void TestControllers::withoutALocaleServiceTextsAreEnglish()
{
    ControllersFixture f(true, QString()); // no locale service
    QCOMPARE(f.controllers.language(), QStringLiteral("en"));
    QCOMPARE(f.light().modeName(), QStringLiteral("LIGHT"));
    QCOMPARE(f.menu().exitWord(), QStringLiteral("EXIT"));
}

// Only the Polish row has a page of its own. The others share the root address, among them ja,
// which has no translation.
void TestControllers::webLinkOpensTheAddressOfTheLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("address");
    QTest::newRow("en") << "en"
                        << "https://lumiko.example/";
    QTest::newRow("de") << "de"
                        << "https://lumiko.example/";
    QTest::newRow("ja, not translated") << "ja"
                                        << "https://lumiko.example/";
    QTest::newRow("pl") << "pl"
                        << "https://lumiko.example/pl/";
}

void TestControllers::webLinkOpensTheAddressOfTheLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, address);
    ControllersFixture f(true, lang);
    f.menu().openWebSite();
    // Comparing the whole list also proves that one call opens one address, not two.
    QCOMPARE(f.fake.urlOpener->opened, QStringList{address});
}

void TestControllers::quitSendsNoTorchCommand()
{
    ControllersFixture f;
    f.torch().toggleTorch();
    // Forgets the command that switched the torch on, so whatever is in the list at the end was
    // sent by quit().
    f.fake.torch->commands.clear();
    QSignalSpy quit(&f.menu(), &MenuController::quitRequested);
    f.menu().quit();
    QCOMPARE(quit.size(), 1);
    QVERIFY(f.fake.torch->commands.isEmpty());
}

// The language is the program's from the controllers' making to their end; nothing of it
// stays behind for whatever comes next.
void TestControllers::translationLivesWithTheControllers()
{
    {
        // The inner block ends the fixture's life before the second lookup. Without the block the
        // Polish translation would still be installed there.
        ControllersFixture f(true, QStringLiteral("pl"));
        QCOMPARE(QCoreApplication::translate("LightMode", "DISCO"), QStringLiteral("DYSKOTEKA"));
    }
    // With no translator installed, translate() hands back the source text itself.
    QCOMPARE(QCoreApplication::translate("LightMode", "DISCO"), QStringLiteral("DISCO"));
}

void TestControllers::torchFollowsTheSwitch()
{
    ControllersFixture f;
    f.torch().toggleTorch();
    QVERIFY(f.torch().lit());
    f.torch().toggleTorch();
    QVERIFY(!f.torch().lit());
    // Each entry is a command and the fake clock's time in milliseconds. Both read @0 because
    // nothing advanced the clock.
    QCOMPARE(f.commands(), (QStringList{"on@0", "off@0"}));
}

void TestControllers::noTorchLeavesTheBulbOff()
{
    // False gives a platform without a torch. Three toggles are an odd number, so a controller
    // that merely flipped its own flag would end up lit and fail below.
    ControllersFixture f(false, QStringLiteral("pl"));
    QSignalSpy torch(&f.torch(), &TorchController::litChanged);
    for (int i = 0; i < 3; ++i)
        f.torch().toggleTorch();
    QVERIFY(!f.torch().lit());
    QCOMPARE(torch.size(), 0);
    QVERIFY(f.fake.torch->commands.isEmpty());
}

// A torch that refuses a command leaves the LED as it was; the bulb and its label say so.
void TestControllers::bulbShowsWhatTheLedDoes()
{
    ControllersFixture f;
    // Counts real changes of the bulb; a refused command must add nothing to it.
    QSignalSpy torch(&f.torch(), &TorchController::litChanged);
    f.torch().toggleTorch();
    QVERIFY(f.torch().lit());

    // Lit and out of reach: switching off fails, the bulb stays lit.
    f.fake.torch->works = false;
    f.torch().toggleTorch();
    QVERIFY(f.fake.torch->lit);
    QVERIFY(f.torch().lit());
    // Still only the signal from switching on: the refused off command left the state as it was,
    // so there was nothing to announce.
    QCOMPARE(torch.size(), 1);

    // Reachable again: the next click switches it off.
    f.fake.torch->works = true;
    // The click sends off again, not on. The next command follows from what the LED does, not from
    // how many clicks there were.
    f.torch().toggleTorch();
    QVERIFY(!f.fake.torch->lit);
    QVERIFY(!f.torch().lit());

    // Dark and out of reach: switching on fails, the bulb stays dark.
    f.fake.torch->works = false;
    f.torch().toggleTorch();
    QVERIFY(!f.torch().lit());
    QCOMPARE(torch.size(), 2);
    // The fake records refused commands too, so there are four entries for two changes of state.
    // The second off is the repeat that worked.
    QCOMPARE(f.commands(), (QStringList{"on@0", "off@0", "off@0", "on@0"}));
}

// A LED a killed program left lit is shown lit, and one click switches it off.
void TestControllers::aLedLeftLitShowsLit()
{
    // The platform is put together by hand here because the LED must be lit after the services are
    // made but before the controllers are built, which then find it lit at start-up.
    FakePlatform fake;
    ControllerServices services = fake.makeForControllers();
    fake.torch->lit = true;
    Controllers controllers(std::move(services));
    QVERIFY(controllers.torch().lit());
    controllers.torch().toggleTorch();
    QVERIFY(!fake.torch->lit);
    QVERIFY(!controllers.torch().lit());
}

// Blink commands that fail change nothing the user chose: the blinking goes on where the
// LED can follow again.
void TestControllers::blinkingResumesWhenTheLedReturns()
{
    ControllersFixture f;
    f.torch().toggleTorch();
    // Position 1 is the half-second rate, so the blink timer fires at 500, 1000, 1500 and 2000 ms
    // while the torch refuses its commands.
    f.turnKnobTo(1); // 500 ms
    f.fake.torch->works = false;
    f.fake.clock.advance(2000);
    // The bulb stays lit through the failures, so the user's choice to blink is kept and no
    // further click is needed.
    QVERIFY(f.torch().lit());
    QVERIFY(f.fake.torch->lit); // the off commands failed as much as the on ones
    f.fake.torch->works = true;
    f.fake.torch->commands.clear();
    f.fake.clock.advance(1000);
    // The rhythm was not restarted by the failures: the next ticks after 2000 ms fall at 2500 and
    // 3000, both within the 1000 ms advanced here.
    QCOMPARE(f.commands(), (QStringList{"on@2500", "off@3000"}));
    // The last command was off, yet the bulb counts as lit: while blinking, lit() tells that the
    // torch is switched on, not whether the LED shines at this instant.
    QVERIFY(f.torch().lit());
}

// The Polish row differs from the English one by its decimal comma. Position 7 is not a time but
// the SOS signal.
void TestControllers::knobLabelAndAngle_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("label");
    QTest::newRow("en 0.5 s") << "en" << 1 << "0.5 s.";
    QTest::newRow("pl 0.5 s") << "pl" << 1 << "0,5 s.";
    QTest::newRow("en 5 s") << "en" << 6 << "5 s.";
    QTest::newRow("en SOS") << "en" << 7 << "SOS";
    QTest::newRow("en back to 0") << "en" << 0 << "0 s.";
}

void TestControllers::knobLabelAndAngle()
{
    QFETCH(QString, lang);
    QFETCH(int, position);
    QFETCH(QString, label);
    ControllersFixture f(true, lang);
    // Moves the knob off 0 first, so the row for position 0 tests a knob that has been used. At
    // start-up the label is not in front yet.
    f.torch().nextBlinkRate();
    f.turnKnobTo(position);
    QCOMPARE(f.torch().blinkRateText(), label);
    // Eight positions share the full circle, 45 degrees each: position 6 stands at 270 and SOS,
    // position 7, at 315.
    QCOMPARE(f.torch().knobAngle(), position * 45.0);
    QVERIFY(f.torch().rateLabelInFront());
}

void TestControllers::modeNamesInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::newRow("pl 0") << "pl" << 0 << QString::fromUtf8("ŚWIATŁO");
    QTest::newRow("pl 4") << "pl" << 4 << "BASS";
    QTest::newRow("pl 16") << "pl" << 16 << "FALA";
    QTest::newRow("pl 19") << "pl" << 19 << QString::fromUtf8("ROZCIĄGANIE");
    // Looked up by its name, so this row does not depend on the mode's number. The other rows do,
    // and need changing if modes are reordered.
    QTest::newRow("pl BLINKING") << "pl" << modeNamed("BLINKING") << "MIGANIE";
    QTest::newRow("en 1") << "en" << 1 << "DISCO";
    QTest::newRow("en 14") << "en" << 14 << "FADE";
}

void TestControllers::modeNamesInTheInterfaceLanguage()
{
    QFETCH(QString, lang);
    QFETCH(int, mode);
    QFETCH(QString, name);
    ControllersFixture f(true, lang);
    // Leaves mode 0 first, so the row for mode 0 checks a name that was set by a mode change and
    // not the one from start-up.
    f.light().nextLightMode();
    f.switchModeTo(mode);
    QCOMPARE(f.light().modeName(), name);
}

void TestControllers::effectShaderFollowsTheMode()
{
    ControllersFixture f;
    // Plain light draws no effect; -1 stands for none.
    QCOMPARE(f.light().activeEffect(), -1);
    QVERIFY(!f.light().effectBlends());
    f.switchModeTo(3);
    QCOMPARE(f.light().effectShader(), QUrl("qrc:/qt/qml/Lumiko/ui/effects/blinds.frag.qsb"));
    QVERIFY(!f.light().effectBlends());
    f.switchModeTo(9);
    QCOMPARE(f.light().effectShader(), QUrl("qrc:/qt/qml/Lumiko/ui/effects/liquid.frag.qsb"));
    QVERIFY(f.light().effectBlends());
    // Every effect's shader is built into the program.
    for (const EffectDescription *e : Effects) {
        // The ":/" path and the "qrc:/" address used above name the same kind of built-in
        // resource; QFile understands only the former. The shaders are found by name at run time,
        // so a misspelt one would not stop the build.
        const QString file =
            QStringLiteral(":/qt/qml/Lumiko/ui/effects/%1.frag.qsb").arg(QLatin1String(e->shader));
        QVERIFY2(QFile::exists(file), qPrintable(file));
    }
}

void TestControllers::menuHidesAndShowsWithTheSecondStrip()
{
    ControllersFixture f;
    // The second strip shows only when both hold: the mode uses it and the menu is shown. Starting
    // in mode 3 leaves the menu as the one thing that varies.
    f.switchModeTo(3); // blinds: the second strip in use
    QSignalSpy shown(&f.menu(), &MenuController::shownChanged);
    QVERIFY(f.light().secondPaletteVisible());
    f.menu().hideMenu();
    QVERIFY(!f.menu().shown());
    QVERIFY(!f.light().secondPaletteVisible());
    f.menu().hideMenu(); // hidden already: nothing to announce
    QCOMPARE(shown.size(), 1);
    f.menu().toggleMenu();
    QVERIFY(f.menu().shown());
    QVERIFY(f.light().secondPaletteVisible());
    f.menu().toggleMenu();
    QVERIFY(!f.menu().shown());
    f.menu().showMenu();
    QVERIFY(f.menu().shown());
    // One hide, two toggles and one show changed the state. The repeated hideMenu() is the fifth
    // call and adds no signal.
    QCOMPARE(shown.size(), 4);
}

// What the layout shows must never go stale: after every handler, each property whose value
// changed has had its change signal, and no signal fired for a group that did not change.
void TestControllers::everyChangeIsPublished()
{
    ControllersFixture f;
    // Every notifying property of the four, with a spy on each change signal.
    struct Watched {
        QObject *object;
        QMetaProperty property;
    };
    QList<Watched> properties;
    // Several properties may share one change signal, so the spies are kept by object and signal
    // index, one spy for each pair. A spy cannot be copied, hence the shared pointers.
    QMap<std::pair<QObject *, int>, std::shared_ptr<QSignalSpy>> spies; // by notify signal
    for (QObject *object :
         {static_cast<QObject *>(&f.torch()), static_cast<QObject *>(&f.light()),
          static_cast<QObject *>(&f.menu()), static_cast<QObject *>(&f.controllers.autoOff())}) {
        const QMetaObject *meta = object->metaObject();
        // Starting at the offset leaves out inherited properties such as objectName, which are not
        // the controllers' own.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            if (!p.hasNotifySignal())
                continue;
            properties.append({object, p});
            const auto key = std::make_pair(object, p.notifySignalIndex());
            if (!spies.contains(key)) {
                // The leading "2" is the mark Qt's SIGNAL() macro puts before a signature; a spy
                // built from a string does not accept the signal without it.
                const QByteArray signature = "2" + p.notifySignal().methodSignature();
                spies.insert(key, std::make_shared<QSignalSpy>(object, signature.constData()));
            }
        }
    }
    // Keeps the test from passing on an empty or shrunken list, should the properties lose their
    // notify signals.
    QVERIFY(properties.size() >= 17);
    const auto read = [&] {
        QVariantList values;
        for (const Watched &w : std::as_const(properties))
            values << w.property.read(w.object);
        return values;
    };

    const QSizeF strip(320, 34);
    const QPointF away(-5, -5);
    struct Step {
        QString what;
        std::function<void()> act;
    };
    // The steps are only gathered here and run further down, in this order. A value that changes
    // and changes back within one step looks unchanged, and its signal then fails the check, so a
    // new step should end in a different state or in silence.
    QList<Step> steps;
    const auto add = [&](const QString &what, std::function<void()> act) {
        steps.append({what, std::move(act)});
    };
    const auto pickMain = [&](qreal x) { f.light().pickAt(QPointF(x, 17), away, strip); };
    const auto pickSecond = [&](qreal x) { f.light().pickAt(away, QPointF(x, 17), strip); };
    add("torch on", [&] { f.torch().toggleTorch(); });
    // Eight turns take the knob through all its positions and back to 0. At the half-second rate,
    // 700 ms lets a blink tick fall within the step.
    for (int i = 0; i < 8; ++i)
        add(QStringLiteral("knob %1").arg(i), [&] {
            f.torch().nextBlinkRate();
            f.fake.clock.advance(700);
        });
    add("pick on the main strip", [&] { pickMain(100); });
    add("keys along the main strip", [&] { f.light().stepAlongPalette(false, 3, strip); });
    for (int mode = 1; mode < LightModeCount; ++mode) {
        add(QStringLiteral("mode %1").arg(mode), [&] { f.light().nextLightMode(); });
        add(QStringLiteral("mode %1 tick").arg(mode), [&] { f.fake.clock.advance(130); });
        // The mode is captured by value because the step runs after this loop has ended. The place
        // moves with the mode, so each pick meets a new colour: mode 1 picks at 22 on the main
        // strip and 288 on the second, mode 2 at 34 and 276.
        add(QStringLiteral("mode %1 main pick").arg(mode), [&, mode] { pickMain(10 + 12 * mode); });
        add(QStringLiteral("mode %1 second pick").arg(mode),
            [&, mode] { pickSecond(300 - 12 * mode); });
        add(QStringLiteral("mode %1 keys along the second strip").arg(mode),
            [&] { f.light().stepAlongPalette(true, 5, strip); });
        add(QStringLiteral("mode %1 ticks").arg(mode), [&] { f.fake.clock.advance(1500); });
    }
    add("hide", [&] { f.menu().hideMenu(); });
    // Expected to change nothing, so this step checks that no signal fires either.
    add("pick while hidden", [&] { pickMain(50); });
    add("show", [&] { f.menu().showMenu(); });
    add("toggle", [&] { f.menu().toggleMenu(); });
    add("toggle back", [&] { f.menu().toggleMenu(); });
    // The loop above stopped at the last mode; one more step wraps round to mode 0.
    add("back to light", [&] { f.light().nextLightMode(); });
    add("torch off", [&] { f.torch().toggleTorch(); });
    for (int i = 0; i < 4; ++i)
        add(QStringLiteral("level %1").arg(i), [&] { f.torch().nextLevel(); });
    add("auto-off after a minute", [&] { f.controllers.autoOff().nextChoice(); });
    add("torch on again", [&] { f.torch().toggleTorch(); });
    add("a second of it", [&] { f.fake.clock.advance(1000); });
    // Together with the second before it this makes 60 seconds since the torch was switched on,
    // just the minute chosen.
    add("the time up", [&] { f.fake.clock.advance(59 * 1000); });
    add("started again", [&] { f.controllers.autoOff().restart(); });
    // From one minute, five more choices lead round to never. They are one step, so only the
    // values before and after it are compared.
    add("auto-off never again", [&] {
        for (int i = 0; i < 5; ++i)
            f.controllers.autoOff().nextChoice();
    });

    for (const Step &step : std::as_const(steps)) {
        // The values are read before the spies are cleared, so the spies hold only what the step
        // itself sets off.
        const QVariantList before = read();
        for (const auto &spy : std::as_const(spies))
            spy->clear();
        step.act();
        const QVariantList after = read();
        QSet<std::pair<QObject *, int>> changedGroups;
        for (qsizetype i = 0; i < properties.size(); ++i) {
            const auto key =
                std::make_pair(properties[i].object, properties[i].property.notifySignalIndex());
            // First direction: a changed value needs at least one signal. The number of signals is
            // not limited, as a step may cover many ticks.
            if (before[i] != after[i]) {
                changedGroups.insert(key);
                QVERIFY2(spies[key]->size() > 0,
                         qPrintable(QStringLiteral("%1: %2 changed unannounced")
                                        .arg(step.what, properties[i].property.name())));
            }
        }
        // Other direction: a signal that fired needs at least one changed property among those
        // sharing it. The rest of its group may have stayed the same.
        for (auto it = spies.cbegin(); it != spies.cend(); ++it) {
            if (it.value()->size() > 0)
                QVERIFY2(
                    changedGroups.contains(it.key()),
                    qPrintable(
                        QStringLiteral("%1: %2 with nothing changed")
                            .arg(step.what,
                                 it.key().first->metaObject()->method(it.key().second).name())));
        }
    }
}

// A light left on sleeps: no timer is armed in plain light with the torch off or steady.
void TestControllers::nothingWakesAtRest()
{
    ControllersFixture f;
    const auto resting = [&] {
        return !f.light().effectTimer().isActive() && !f.torch().blinkTimer().isActive();
    };
    QVERIFY(resting());

    f.torch().toggleTorch();
    // Position 7 is SOS, so the blink timer is running before the knob goes back to steady light.
    // This tests that it is stopped, not merely that it was not started.
    f.turnKnobTo(7);
    f.fake.clock.advance(5000);
    f.turnKnobTo(0); // steady light
    for (int i = 0; i < LightModeCount; ++i) {
        f.light().nextLightMode();
        // The effect timer must run in each mode but 0. As many steps as there are modes end in
        // mode 0 again, so resting() can hold after the loop.
        QCOMPARE(f.light().effectTimer().isActive(), f.light().light().mode() != 0);
        f.fake.clock.advance(700);
    }
    QVERIFY(resting());
    QVERIFY(f.torch().lit());
}

// The torch is told when the auto-off time runs out (for its guard, which puts the light out
// then should the program not): as the time starts, as it runs, and none once it stops or
// ran out.
void TestControllers::theTorchKnowsTheAutoOffDeadline()
{
    using namespace std::chrono;
    ControllersFixture f;
    AutoOffController &autoOff = f.controllers.autoOff();
    QVERIFY(!f.fake.torch->deadline);
    // The virtual clock's time points count from the boot clock's origin.
    const auto secondsToDeadline = [&] {
        // The deadline is a point in time and bootNow() a count of milliseconds, so the origin is
        // taken off first and then the time now. A deadline must be set when this is called, as it
        // is dereferenced unchecked.
        return double(
                   duration_cast<milliseconds>(*f.fake.torch->deadline -
                                               *f.controllers.autoOff().timer().bootClockOrigin())
                       .count() -
                   f.fake.clock.bootNow()) /
               1000.0;
    };
    autoOff.setMinutes(5);
    QVERIFY(f.fake.torch->deadline);
    QCOMPARE(secondsToDeadline(), 300.0);
    f.fake.clock.advance(60'000);
    // The deadline itself stayed put while a minute passed: 300 - 60 leaves 240.
    QCOMPARE(secondsToDeadline(), 240.0);
    // Started again by what the user does.
    f.torch().toggleTorch();
    // Toggling at 60 s moved the deadline to 360 s, so one second later 299 are left and not 239.
    f.fake.clock.advance(1000);
    QCOMPARE(secondsToDeadline(), 299.0);
    // Uses up exactly the remaining time: the clock lands on the deadline, and that already counts
    // as run out.
    f.fake.clock.advance(299'000);
    QVERIFY(autoOff.ranOut());
    QVERIFY(!f.fake.torch->deadline);
    // The five minutes chosen are kept after running out, so restarting alone sets a deadline
    // again.
    autoOff.restart();
    QVERIFY(f.fake.torch->deadline);
    autoOff.setMinutes(0);
    QVERIFY(!f.fake.torch->deadline);
}

// The class is defined in a source file, so its moc output has to be included here as well;
// without it the Q_OBJECT parts would not link.
QTEST_MAIN(TestControllers)
#include "tst_controllers.moc"
