/*
 * Checks what a launch asks of the torch, from its arguments to the LED. Arguments are parsed into
 * a CommandLine, whose request travels as an action name and a map of platform data, is read back
 * as a LaunchRequest and is then applied to the controllers. The light is judged on a fake torch
 * whose clock moves when a test advances it, so seconds of blinking pass without waiting. Printed
 * text goes to files the tests open themselves. The tests share no state: those that need
 * controllers build their own, and the tables supply inputs and expected results row by row.
 */
#include "CommandLine.h"
#include "ControllersFixture.h"
#include "MainWindow.h"
#include "Translation.h"

#include <QFile>
#include <QLibraryInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <cerrno>
#include <cstdio>
#include <cstring>

// A statically linked QML module is registered through its plugin class. This reference keeps the
// linker from dropping it; without it the layout that MainWindow loads could not find the module.
Q_IMPORT_QML_PLUGIN(LumikoPlugin)

using namespace lumiko;

// The torch as --torch, --sos and the desktop's actions ask for it, on the torch's controller
// over a fake torch and a virtual clock, and the layout made over it (never shown); and the
// option and action names.
class TestTorchActions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the private slots in the order declared here. A slot ending in _data fills the
    // table for the slot of the same name without the ending, which then runs once per row, so the
    // two names have to be changed together.
    void switchOn_data();
    void switchOn();
    void noTorchIsLeftAlone();
    void switchingReadsTheLedFirst_data();
    void switchingReadsTheLedFirst();
    void layoutShowsTheTorchLitBeforeIt_data();
    void layoutShowsTheTorchLitBeforeIt();
    void actionNames();
    void commandLine_data();
    void commandLine();
    void numberOptions_data();
    void numberOptions();
    void aLaterLaunchIsHandedOverWhole_data();
    void aLaterLaunchIsHandedOverWhole();
    void handedOverValuesAreChecked();
    void flashOption_data();
    void flashOption();
    void theFlashIsHandedOverAndNotKept();
    void commandLineInTheInterfaceLanguage();
    void printedOrFailed_data();
    void printedOrFailed();
};

// The rows give the state before the request and the request itself. What must come out depends on
// sos alone, so there is no column for it. Knob position 0 is steady light, 3 and 5 blink, and 7
// is SOS.
void TestTorchActions::switchOn_data()
{
    QTest::addColumn<int>("knobBefore");
    QTest::addColumn<bool>("litBefore");
    QTest::addColumn<bool>("sos");
    QTest::newRow("torch from off") << 0 << false << false;
    QTest::newRow("torch while lit changes nothing") << 0 << true << false;
    QTest::newRow("torch while blinking: steady") << 3 << true << false;
    QTest::newRow("torch while in SOS: steady") << 7 << true << false;
    QTest::newRow("sos from off") << 0 << false << true;
    QTest::newRow("sos while lit") << 0 << true << true;
    QTest::newRow("sos while blinking, switched off") << 5 << false << true;
    QTest::newRow("sos while in SOS changes nothing") << 7 << true << true;
}

// Brings the torch to the row's starting state, makes the request, then makes it a second time to
// show that repeating it has no effect. The switch, lit(), and the LED, fake.torch->lit, are
// checked apart, because during SOS the switch stays on while the LED goes dark between flashes.
void TestTorchActions::switchOn()
{
    QFETCH(int, knobBefore);
    QFETCH(bool, litBefore);
    QFETCH(bool, sos);
    ControllersFixture f;
    // The knob is turned before the light is switched, so a row can start with a blink position
    // chosen and the torch off, as with knob 5 and litBefore false.
    f.turnKnobTo(knobBefore);
    if (litBefore)
        f.torch().toggleTorch();
    // Lets a blink pattern already running get under way, so that the request arrives in the
    // middle of it and not at its start.
    f.fake.clock.advance(100);
    f.torch().switchOn(sos);
    // The request replaces the knob's position, whatever it was: from 3, --torch ends at 0; from 5
    // with the light off, --sos ends at the SOS position.
    QCOMPARE(f.torch().blinkPosition(), sos ? BlinkSequencer::SosPosition : 0);
    QCOMPARE(f.torch().lit(), true);
    if (!sos) {
        QVERIFY(f.fake.torch->lit);
        f.fake.clock.advance(10000); // and stays lit
        QVERIFY(f.fake.torch->lit);
    } else {
        // The SOS pattern runs: the LED both lit and dark within one pass.
        bool lit = false, dark = false;
        // 300 steps of 50 ms make 15 seconds of virtual time. The LED is looked at after each
        // step, and the conditional picks which of the two flags to set.
        for (int ms = 0; ms < 15000; ms += 50) {
            f.fake.clock.advance(50);
            (f.fake.torch->lit ? lit : dark) = true;
        }
        QVERIFY(lit && dark);
    }
    // Asked again: nothing changes.
    const int commands = f.fake.torch->commands.size();
    // Under SOS the LED may be in a lit or a dark part of the pattern at this moment, so the
    // second request is held to the state found here and not to a fixed value. The count of
    // commands shows that nothing was sent, even something that would leave the LED as it was.
    const bool litNow = f.fake.torch->lit;
    f.torch().switchOn(sos);
    QCOMPARE(f.fake.torch->commands.size(), commands);
    QCOMPARE(f.fake.torch->lit, litNow);
}

// With no torch to drive, a request must neither turn the switch on nor send a command. SOS is
// asked for because it would otherwise also start a pattern.
void TestTorchActions::noTorchIsLeftAlone()
{
    ControllersFixture f(false);
    f.torch().switchOn(true);
    QVERIFY(!f.torch().lit());
    QVERIFY(f.fake.torch->commands.isEmpty());
}

// Something else switched the LED meanwhile, and nothing read it back: --torch, --sos and the
// auto-off time's switch-off go by what the LED does, not by what the bulb last showed, so
// that they never do the opposite of what they ask.
void TestTorchActions::switchingReadsTheLedFirst_data()
{
    QTest::addColumn<bool>("litBefore"); // the switch, before the LED was switched from outside
    QTest::addColumn<int>("request");    // 0: --torch, 1: --sos, 2: switch off
    QTest::newRow("torch, the LED lit from outside") << false << 0;
    QTest::newRow("sos, the LED lit from outside") << false << 1;
    QTest::newRow("off, the LED lit from outside") << false << 2;
    QTest::newRow("torch, the LED put out from outside") << true << 0;
    QTest::newRow("off, the LED put out from outside") << true << 2;
}

// Makes the controller's idea of the light and the LED disagree, then sends one request. A
// controller that trusted its own idea would do nothing for --torch after the LED was put out,
// since it would think the light was already on.
void TestTorchActions::switchingReadsTheLedFirst()
{
    QFETCH(bool, litBefore);
    QFETCH(int, request);
    ControllersFixture f;
    if (litBefore)
        f.torch().toggleTorch();
    // Written straight into the fake, past the controller, so no command is recorded and the
    // controller is not told. With litBefore true the LED goes dark while the switch still says
    // on.
    f.fake.torch->lit = !litBefore;
    if (request == 2)
        f.torch().switchOff();
    else
        f.torch().switchOn(request == 1);
    // Both --torch and --sos want light. No time passes before the LED is compared, so SOS too has
    // to light it at once and not at its first clock tick.
    const bool wantLit = request != 2;
    QCOMPARE(f.torch().lit(), wantLit);
    QCOMPARE(f.fake.torch->lit, wantLit);
    QCOMPARE(f.torch().blinkPosition(), request == 1 ? BlinkSequencer::SosPosition : 0);
    // SOS is left out of the check after 10 seconds, because its pattern may have the LED dark at
    // that instant.
    f.fake.clock.advance(10000); // steady, or dark, it stays
    if (request != 1)
        QCOMPARE(f.fake.torch->lit, wantLit);
}

// The program lights the torch before it loads the layout: the layout made over it shows the
// bulb lit and the knob where it was turned from its first frame, and sends the LED nothing.
void TestTorchActions::layoutShowsTheTorchLitBeforeIt_data()
{
    QTest::addColumn<bool>("sos");
    QTest::addColumn<QString>("rate");
    QTest::newRow("--torch") << false << QStringLiteral("0 s.");
    QTest::newRow("--sos") << true << QStringLiteral("SOS");
}

// Follows the program's order of starting: controllers first, then the torch request, then the
// window over them. The window takes ownership of the controllers, so from there on the state is
// read through the fake torch and the items of the layout.
void TestTorchActions::layoutShowsTheTorchLitBeforeIt()
{
    QFETCH(bool, sos);
    QFETCH(QString, rate);
    // Declared before the window so that it is destroyed after it; the controllers the window owns
    // work on this fake's torch.
    FakePlatform fake;
    Platform platform = fake.make();
    // Only the controllers' part of the platform is moved out here. The display part stays in
    // place until the window takes it below.
    auto controllers = std::make_unique<Controllers>(std::move(platform.controllers));
    controllers->torch().switchOn(sos);
    QVERIFY(fake.torch->lit);
    // Counted after the light is on and before the window exists, so any command sent while the
    // layout loads and binds to the controllers would show as a difference.
    const qsizetype commands = fake.torch->commands.size();
    const MainWindow main(std::move(controllers), std::move(platform.display), QSize(320, 480));
    QCOMPARE(fake.torch->commands.size(), commands);
    // Looks an item up by its objectName anywhere below the window. A name that is not found gives
    // an invalid QVariant instead of a null dereference, so renaming an item in the layout means
    // changing the name here too.
    const auto property = [&main](const char *item, const char *name) {
        const auto *found = main.window()->findChild<QQuickItem *>(QLatin1String(item));
        return found ? found->property(name) : QVariant();
    };
    QCOMPARE(property("Bulb", "picture").toString(), QStringLiteral("on"));
    QCOMPARE(property("TorchLabel", "text").toString(), QStringLiteral("ON"));
    const int position = sos ? BlinkSequencer::SosPosition : 0;
    // The knob's positions divide the full circle evenly, so its angle is the position times 360
    // over their number; steady light, position 0, is 0 degrees.
    QCOMPARE(property("Knob", "rotation").toReal(), position * 360.0 / BlinkSequencer::Positions);
    QCOMPARE(property("RateLabel", "text").toString(), rate);
}

// A name made from a request must lead back to the same request, since the torch action crosses
// the hand-over by name. None has an empty name, and an unknown name is read as None, not as some
// default light.
void TestTorchActions::actionNames()
{
    for (TorchRequest r : {TorchRequest::Steady, TorchRequest::Sos})
        QCOMPARE(torchRequestFromAction(actionName(r)), r);
    QCOMPARE(actionName(TorchRequest::None), QString());
    QCOMPARE(torchRequestFromAction(QStringLiteral("disco")), TorchRequest::None);
}

// Outcome and torch are held as ints and cast the same way in the test. Rows that end in an error
// expect no torch request, even where --torch was among the arguments.
void TestTorchActions::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("torch");
    QTest::addColumn<bool>("keepBrightness");
    using O = CommandLine::Outcome;
    using T = TorchRequest;
    QTest::newRow("nothing") << QStringList{} << int(O::Run) << int(T::None) << false;
    QTest::newRow("--torch") << QStringList{"--torch"} << int(O::Run) << int(T::Steady) << false;
    QTest::newRow("--sos --keep-brightness")
        << QStringList{"--sos", "--keep-brightness"} << int(O::Run) << int(T::Sos) << true;
    // Qt's options are accepted among the program's own, before and after them. The word after
    // -platform counts as its value; otherwise \"wayland\" would be a stray argument and an error.
    QTest::newRow("Qt's own options") << QStringList{"-platform", "wayland", "--torch", "-reverse"}
                                      << int(O::Run) << int(T::Steady) << false;
    QTest::newRow("-h") << QStringList{"-h"} << int(O::Help) << int(T::None) << false;
    QTest::newRow("--version") << QStringList{"--version"} << int(O::Version) << int(T::None)
                               << false;
    QTest::newRow("unknown") << QStringList{"--bogus"} << int(O::Error) << int(T::None) << false;
    // Letters run together are not split into -h and -v, so this is one unknown option and neither
    // help nor version.
    QTest::newRow("compacted letters")
        << QStringList{"-hv"} << int(O::Error) << int(T::None) << false;
    QTest::newRow("stray") << QStringList{"file"} << int(O::Error) << int(T::None) << false;
    QTest::newRow("both") << QStringList{"--torch", "--sos"} << int(O::Error) << int(T::None)
                          << false;
    QTest::newRow("a value where none is taken")
        << QStringList{"--torch=yes"} << int(O::Error) << int(T::None) << false;
}

// Parses one row, then checks the text that belongs to the outcome: none for a run, the usage for
// help, name and version for version, and a message followed by the usage for an error.
void TestTorchActions::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, outcome);
    QFETCH(int, torch);
    QFETCH(bool, keepBrightness);
    // The first argument is the program's own path and is not parsed as an option. The second
    // parameter is the version, which comes back in the text for --version.
    const CommandLine c =
        CommandLine::parse(QStringList{"/usr/bin/lumiko"} + arguments, QStringLiteral("9.9"));
    QCOMPARE(int(c.outcome), outcome);
    QCOMPARE(int(c.torch), torch);
    QCOMPARE(c.keepBrightness, keepBrightness);
    switch (c.outcome) {
    case CommandLine::Outcome::Run:
        QVERIFY(c.text.isEmpty());
        break;
    case CommandLine::Outcome::Help:
        QVERIFY(c.text.startsWith(QStringLiteral("Usage: lumiko [options]")));
        QVERIFY(!c.text.contains(QStringLiteral("platform"))); // Qt's stay out of the help
        break;
    case CommandLine::Outcome::Version:
        QCOMPARE(c.text, QStringLiteral("Lumiko 9.9\n"));
        break;
    case CommandLine::Outcome::Error:
        QVERIFY2(c.text.startsWith(QStringLiteral("lumiko: ")), qPrintable(c.text));
        QVERIFY(c.text.contains(QStringLiteral("Usage: lumiko [options]")));
        break;
    }
}

// --level and --off-after take a whole number within their range, the last one given counting;
// anything else is an error (status 2) that names the option, its range and the value.
void TestTorchActions::numberOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QVariant>("level");    // the percent parsed; none: not given
    QTest::addColumn<QVariant>("offAfter"); // the minutes parsed; none: not given
    QTest::addColumn<QString>("error");     // for an error, the line after "lumiko: "
    // An invalid QVariant means the option was not given, so no number has to be set aside for
    // that.
    const QVariant none;
    // Builds the expected message. The value is put in last because a chained arg() searches the
    // whole text again: a value with a percent sign, such as \"50%\", must not be there while
    // other places are still to be filled.
    const auto wrong = [](const char *option, int max, const char *value) {
        return QStringLiteral("%1 takes a whole number from 1 to %2, not '%3'.")
            .arg(QLatin1String(option))
            .arg(max)
            .arg(QString::fromUtf8(value));
    };
    // An empty error column marks a row that must parse and run.
    QTest::newRow("neither") << QStringList{} << none << none << QString();
    QTest::newRow("--level 1") << QStringList{"--level", "1"} << QVariant(1) << none << QString();
    QTest::newRow("--level 100") << QStringList{"--level", "100"} << QVariant(100) << none
                                 << QString();
    QTest::newRow("--level=55") << QStringList{"--level=55"} << QVariant(55) << none << QString();
    QTest::newRow("a leading zero")
        << QStringList{"--level", "050"} << QVariant(50) << none << QString();
    QTest::newRow("leading zeros, as many as given")
        << QStringList{"--level", "0000000100"} << QVariant(100) << none << QString();
    // The number of digits does not decide, the value does: this is 5 although it has far more
    // digits than an int can hold.
    QTest::newRow("leading zeros past an int's digits")
        << QStringList{"--off-after", "000000000000000000000000000005"} << none << QVariant(5)
        << QString();
    QTest::newRow("--off-after 1")
        << QStringList{"--off-after", "1"} << none << QVariant(1) << QString();
    QTest::newRow("--off-after 1440")
        << QStringList{"--off-after", "1440"} << none << QVariant(1440) << QString();
    QTest::newRow("--off-after=90")
        << QStringList{"--off-after=90"} << none << QVariant(90) << QString();
    QTest::newRow("both, with --sos and Qt's options")
        << QStringList{"-platform", "xcb", "--off-after", "15", "--sos", "--level", "25"}
        << QVariant(25) << QVariant(15) << QString();
    QTest::newRow("the last one counts")
        << QStringList{"--level", "20", "--off-after", "9", "--level", "30", "--off-after", "8"}
        << QVariant(30) << QVariant(8) << QString();

    // Only plain decimal digits count as a whole number. 0x10 and 1e3 would be 16 and 1000, both
    // within the range, and are still refused, as are a sign, a space on either side and a digit
    // from another script. 1441 is the first value past the top, and the long row of nines does
    // not fit an int.
    for (const char *value : {"0", "1441", "-5", "ten", "1.5", "", " 5", "5 ", "+5", "0x10", "1e3",
                              "99999999999999999999", "٣"})
        QTest::newRow(qPrintable(QStringLiteral("--off-after '%1'").arg(QString::fromUtf8(value))))
            << QStringList{"--off-after", QString::fromUtf8(value)} << none << none
            << wrong("--off-after", 1440, value);
    for (const char *value : {"0", "101", "-1", "50%", "12.5", "", "full"})
        QTest::newRow(qPrintable(QStringLiteral("--level '%1'").arg(QString::fromUtf8(value))))
            << QStringList{"--level", QString::fromUtf8(value)} << none << none
            << wrong("--level", 100, value);
    // A long value is shown by its beginning only.
    const QString digits(5000, u'9');
    // The message keeps the first 20 characters and an ellipsis, so 5,000 digits do not flood the
    // terminal. The 20 nines among the --off-after rows are shown whole, with no ellipsis.
    QTest::newRow("5,000 digits") << QStringList{"--level", digits} << none << none
                                  << wrong("--level", 100, "99999999999999999999\u2026");
    QTest::newRow("a long word") << QStringList{"--off-after=" + QString(300, u'x') + "y"} << none
                                 << none
                                 << wrong("--off-after", 1440, "xxxxxxxxxxxxxxxxxxxx\u2026");
    QTest::newRow("--off-after=0")
        << QStringList{"--off-after=0"} << none << none << wrong("--off-after", 1440, "0");
    // Every value given is checked, not just the one that would count: the 50 that follows does
    // not make up for the 0.
    QTest::newRow("a wrong value before a right one")
        << QStringList{"--level", "0", "--level", "50"} << none << none
        << wrong("--level", 100, "0");
    // The 5 that came first is not kept either; an error leaves both numbers unset.
    QTest::newRow("a right value before a wrong one")
        << QStringList{"--off-after", "5", "--off-after", "0"} << none << none
        << wrong("--off-after", 1440, "0");
    // An option that takes a value takes the next argument whatever it looks like, so --torch is
    // reported as a wrong level and not as a missing value.
    QTest::newRow("the next option taken as the value")
        << QStringList{"--level", "--torch"} << none << none << wrong("--level", 100, "--torch");
    // With nothing left to take, the message is the one Qt's parser gives for a missing value,
    // without the range.
    QTest::newRow("--off-after with no value")
        << QStringList{"--torch", "--off-after"} << none << none
        << QStringLiteral("Missing value after '--off-after'.");
    QTest::newRow("--level with no value") << QStringList{"--level"} << none << none
                                           << QStringLiteral("Missing value after '--level'.");
    // A wrong value outweighs --help: the outcome is an error with status 2, not the help with
    // status 0.
    QTest::newRow("a wrong value with --help") << QStringList{"--help", "--off-after", "0"} << none
                                               << none << wrong("--off-after", 1440, "0");
}

// Compares both numbers first, in error rows too, where they must be unset. A row without an error
// then ends early; the others go on to the message and the exit status.
void TestTorchActions::numberOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QVariant, level);
    QFETCH(QVariant, offAfter);
    QFETCH(QString, error);
    const CommandLine c =
        CommandLine::parse(QStringList{"/usr/bin/lumiko"} + arguments, QStringLiteral("9.9"));
    // Turns an absent number into an invalid QVariant, so that it equals the table's \"not given\"
    // and a failed comparison can print either.
    const auto asVariant = [](std::optional<int> number) {
        return number ? QVariant(*number) : QVariant();
    };
    QCOMPARE(asVariant(c.torchLevelPercent), level);
    QCOMPARE(asVariant(c.offAfterMinutes), offAfter);
    if (error.isEmpty()) {
        QCOMPARE(c.outcome, CommandLine::Outcome::Run);
        QVERIFY(c.text.isEmpty());
        return;
    }
    QCOMPARE(c.outcome, CommandLine::Outcome::Error);
    // The newline is part of the check: the message has to end there, with nothing added to it,
    // before the usage follows.
    QVERIFY2(c.text.startsWith(QStringLiteral("lumiko: ") + error + QLatin1Char('\n')),
             qPrintable(c.text));
    QVERIFY(c.text.contains(QStringLiteral("Usage: lumiko [options]")));
    // A temporary file takes the error text, so expected errors do not mix with the test's own
    // output.
    std::FILE *err = std::tmpfile();
    QVERIFY(err);
    QCOMPARE(c.print(stdout, err), 2);
    std::fclose(err);
}

// What a later launch asks for reaches the running copy whole, through the platform data of
// its hand-over: the level and the time for that run, then the torch as asked; a request with
// no torch action sets what it gives and leaves the torch as it is. Nothing of it is kept for
// the next run.
void TestTorchActions::aLaterLaunchIsHandedOverWhole_data()
{
    // Where a row does not give them, the level is 100 and the minutes 0, as in controllers that
    // have been asked nothing; 0 minutes means no time is set.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("lit");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("knob");
    QTest::newRow("--torch --level 25")
        << QStringList{"--torch", "--level", "25"} << true << 25 << 0 << 0;
    QTest::newRow("--level 50 alone") << QStringList{"--level", "50"} << false << 50 << 0 << 0;
    QTest::newRow("--torch --off-after 1")
        << QStringList{"--torch", "--off-after", "1"} << true << 100 << 1 << 0;
    QTest::newRow("--off-after 90 alone")
        << QStringList{"--off-after", "90"} << false << 100 << 90 << 0;
    // Leading zeros do not make the number octal: 033 is 33, not 27. The knob ends at 7, the SOS
    // position.
    QTest::newRow("--sos with both")
        << QStringList{"--sos", "--off-after", "5", "--level", "033"} << true << 33 << 5 << 7;
    QTest::newRow("nothing") << QStringList{} << false << 100 << 0 << 0;
}

// Takes the whole path of a second launch: parse, pack the request into the platform data, read it
// back as the running copy would, and apply it to controllers that stand for that copy.
void TestTorchActions::aLaterLaunchIsHandedOverWhole()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, lit);
    QFETCH(int, level);
    QFETCH(int, minutes);
    QFETCH(int, knob);
    const CommandLine later =
        CommandLine::parse(QStringList{"/usr/bin/lumiko"} + arguments, QStringLiteral("9.9"));
    QCOMPARE(later.outcome, CommandLine::Outcome::Run);
    // The map already holds an entry that is not the program's, as a desktop may put one there.
    // Reading the request back has to pass over it.
    QVariantMap platformData{{QStringLiteral("activation-token"), QStringLiteral("t")}};
    later.request().addTo(platformData);
    // The torch request travels as the action's name and the rest in the map, so both are needed
    // to get the request back whole.
    const LaunchRequest received = LaunchRequest::handedOver(actionName(later.torch), platformData);
    QCOMPARE(received, later.request());
    QCOMPARE(received.asksAnything(), !arguments.isEmpty());

    ControllersFixture running;
    running.controllers.takeLaunch(received);
    QCOMPARE(running.torch().lit(), lit);
    QCOMPARE(running.torch().level(), level);
    // The level is checked at the controller and at the fake torch, so one that was noted but not
    // passed on to the torch would be caught.
    QCOMPARE(running.fake.torch->chosenLevel, level);
    QCOMPARE(running.controllers.autoOff().minutes(), minutes);
    QCOMPARE(running.torch().blinkPosition(), knob);
}

// The platform data comes from any program on the session bus: a value out of its range or of
// another type is left out, the rest of the request taken.
void TestTorchActions::handedOverValuesAreChecked()
{
    // The keys are written out here on purpose of the check: the round trip above would still pass
    // if both the writing and the reading side changed a key together.
    const QString level = QStringLiteral("lumiko-level-percent");
    const QString offAfter = QStringLiteral("lumiko-off-after-minutes");
    const LaunchRequest none;
    QCOMPARE(LaunchRequest::handedOver(QString(), {}), none);
    QCOMPARE(LaunchRequest::handedOver(QStringLiteral("disco"), {{level, 0}}), none);
    QCOMPARE(LaunchRequest::handedOver(QString(), {{level, 101}, {offAfter, 1441}}), none);
    // A string that reads as a number is not converted, and neither is the fraction below,
    // although QVariant could turn both into an int.
    QCOMPARE(LaunchRequest::handedOver(QString(), {{level, QStringLiteral("50")}}), none);
    QCOMPARE(LaunchRequest::handedOver(QString(), {{offAfter, 2.5}}), none);
    // The ends of both ranges, 1 percent and 1440 minutes, are still within them.
    const LaunchRequest both{TorchRequest::Sos, 1, 1440, std::nullopt};
    QCOMPARE(LaunchRequest::handedOver(QStringLiteral("sos"), {{level, 1}, {offAfter, 1440}}),
             both);
    // The -3 is dropped by itself: the torch action and the level of 75 that came with it are
    // kept.
    const LaunchRequest levelOnly{TorchRequest::Steady, 75, std::nullopt, std::nullopt};
    QCOMPARE(LaunchRequest::handedOver(QStringLiteral("torch"), {{level, 75}, {offAfter, -3}}),
             levelOnly);
}

// --flash takes white, warm (yellow for it too) or both, the last one counting; any other word
// is an error (status 2) that names the word.
void TestTorchActions::flashOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("colours"); // -1: not given
    QTest::addColumn<QString>("error");
    const auto wrong = [](const char *value) {
        return QStringLiteral("--flash takes white, warm (or yellow) or both, not '%1'.")
            .arg(QString::fromUtf8(value));
    };
    QTest::newRow("not given") << QStringList{} << -1 << QString();
    QTest::newRow("white") << QStringList{"--flash", "white"} << int(FlashColours::White)
                           << QString();
    QTest::newRow("warm") << QStringList{"--flash=warm"} << int(FlashColours::Warm) << QString();
    QTest::newRow("yellow") << QStringList{"--flash", "yellow"} << int(FlashColours::Warm)
                            << QString();
    QTest::newRow("both, with --torch")
        << QStringList{"--torch", "--flash", "both"} << int(FlashColours::All) << QString();
    QTest::newRow("the last one counts") << QStringList{"--flash", "white", "--flash", "warm"}
                                         << int(FlashColours::Warm) << QString();
    // The word has to match exactly: no capitals, no space after it, no longer word that begins
    // with a right one. \"all\" is refused too, since the option's word for FlashColours::All is
    // \"both\". The last value checks that letters outside ASCII reach the message unharmed.
    for (const char *value : {"red", "", "WHITE", "Warm", "all", "white ", "yellowish", "żółty"})
        QTest::newRow(qPrintable(QStringLiteral("'%1'").arg(QString::fromUtf8(value))))
            << QStringList{"--flash", QString::fromUtf8(value)} << -1 << wrong(value);
    QTest::newRow("no value") << QStringList{"--flash"} << -1
                              << QStringLiteral("Missing value after '--flash'.");
    QTest::newRow("a wrong word after a right one")
        << QStringList{"--flash", "warm", "--flash", "blue"} << -1 << wrong("blue");
}

// An empty error column means the row must run, and the colours are compared there, with -1 for an
// option not given. The other rows check the message and the status of 2.
void TestTorchActions::flashOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, colours);
    QFETCH(QString, error);
    const CommandLine c =
        CommandLine::parse(QStringList{"/usr/bin/lumiko"} + arguments, QStringLiteral("9.9"));
    if (error.isEmpty()) {
        QCOMPARE(c.outcome, CommandLine::Outcome::Run);
        QCOMPARE(c.flashColours ? int(*c.flashColours) : -1, colours);
        return;
    }
    QCOMPARE(c.outcome, CommandLine::Outcome::Error);
    QVERIFY2(c.text.startsWith(QStringLiteral("lumiko: ") + error + QLatin1Char('\n')),
             qPrintable(c.text));
    std::FILE *err = std::tmpfile();
    QVERIFY(err);
    QCOMPARE(c.print(stdout, err), 2);
    std::fclose(err);
}

// --flash reaches the running copy in its hand-over, lights only the LEDs asked, and is not
// saved: the menu's choice is.
void TestTorchActions::theFlashIsHandedOverAndNotKept()
{
    const CommandLine later = CommandLine::parse(
        QStringList{"/usr/bin/lumiko", "--torch", "--flash", "yellow"}, QStringLiteral("9.9"));
    QVariantMap platformData;
    later.request().addTo(platformData);
    // The map carries one word per choice: \"yellow\" on the command line has already become
    // \"warm\" here, so the receiving side does not need to know the other spelling.
    QCOMPARE(platformData.value(QStringLiteral("lumiko-flash")).toString(), QStringLiteral("warm"));
    const LaunchRequest received = LaunchRequest::handedOver(actionName(later.torch), platformData);
    QCOMPARE(received, later.request());
    QVERIFY(received.asksAnything());
    // Another type or word is left out.
    QCOMPARE(LaunchRequest::handedOver(QString(), {{QStringLiteral("lumiko-flash"), 2}}),
             LaunchRequest());
    QCOMPARE(LaunchRequest::handedOver(QString(),
                                       {{QStringLiteral("lumiko-flash"), QStringLiteral("red")}}),
             LaunchRequest());

    ControllersFixture running;
    // Set before the launch is taken, so that the torch has two colours to choose between when the
    // request is applied.
    running.fake.torch->twoColours = true;
    // Connected before the launch is taken, or a signal sent during it would be missed. The count
    // of 0 below shows that colours from a launch are not announced as a choice.
    QSignalSpy chosen(&running.torch(), &TorchController::flashColoursChosen);
    running.controllers.takeLaunch(received);
    QVERIFY(running.fake.torch->lit);
    QCOMPARE(running.fake.torch->colours, FlashColours::Warm);
    QCOMPARE(chosen.count(), 0);
}

// The help and the errors speak the interface language, Qt's own words in them too (from the
// system's Qt translations); without a translation, English.
void TestTorchActions::commandLineInTheInterfaceLanguage()
{
    const QStringList program{QStringLiteral("/usr/bin/lumiko")};
    // Qt's words come from the system's Qt translations: without them, say which package
    // brings them rather than only that a word is English.
    const QString qtPolish =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_pl.qm");
    QVERIFY2(QFile::exists(qtPolish),
             qPrintable(qtPolish + QStringLiteral(" is missing: Qt's own translations are not "
                                                  "installed (Debian: qt6-translations-l10n)")));
    {
        // The translation is in force for this block. Its end destroys the object, and the checks
        // after it rely on English being back. Texts are put together while parsing, so each parse
        // has to happen under the language it is checked for.
        const Translation polish(QStringLiteral("pl"));
        QCOMPARE(polish.language(), QStringLiteral("pl"));
        const CommandLine help = CommandLine::parse(program + QStringList{"--help"}, "9.9");
        QVERIFY2(help.text.startsWith(QStringLiteral("Użycie: lumiko [opcje]")),
                 qPrintable(help.text));
        QVERIFY(help.text.contains(QStringLiteral("Uruchamia się z włączoną latarką.")));
        // The names of the values are translated while the options themselves keep their spelling,
        // as the user has to type them.
        QVERIFY2(help.text.contains(QStringLiteral("--level <procent>")), qPrintable(help.text));
        QVERIFY2(help.text.contains(QStringLiteral("--off-after <minuty>")), qPrintable(help.text));
        const CommandLine level = CommandLine::parse(program + QStringList{"--level", "0"}, "9.9");
        QVERIFY2(level.text.startsWith(QStringLiteral(
                     "lumiko: --level przyjmuje liczbę całkowitą od 1 do 100, a nie „0”.")),
                 qPrintable(level.text));
        // This heading and the unknown option message below are Qt's words, which is why that
        // message has straight quotes where the program's own have Polish ones.
        QVERIFY2(help.text.contains(QStringLiteral("\nOpcje:\n")), qPrintable(help.text));
        const CommandLine stray = CommandLine::parse(program + QStringList{"now"}, "9.9");
        QVERIFY2(stray.text.startsWith(QStringLiteral("lumiko: Nieoczekiwany argument „now”.")),
                 qPrintable(stray.text));
        const CommandLine unknown = CommandLine::parse(program + QStringList{"--bogus"}, "9.9");
        QVERIFY2(unknown.text.startsWith(QStringLiteral("lumiko: Nieznana opcja \"bogus\".")),
                 qPrintable(unknown.text));
    }
    const CommandLine english = CommandLine::parse(program + QStringList{"now"}, "9.9");
    QVERIFY(english.text.startsWith(QStringLiteral("lumiko: Unexpected argument 'now'.")));
    const CommandLine unknown = CommandLine::parse(program + QStringList{"--bogus"}, "9.9");
    QVERIFY2(unknown.text.startsWith(QStringLiteral("lumiko: Unknown option 'bogus'.")),
             qPrintable(unknown.text));
    const CommandLine help = CommandLine::parse(program + QStringList{"--help"}, "9.9");
    QVERIFY(help.text.contains(QStringLiteral("\nOptions:\n")));
    // Both options with their values' names and what they do, for this run only (the lines
    // wrapped as Qt wraps them).
    const QString oneLine = help.text.simplified();
    QVERIFY2(oneLine.contains(QStringLiteral("--level <percent> Sets the torch's brightness in "
                                             "percent (1 to 100), for this run only.")),
             qPrintable(help.text));
    QVERIFY2(oneLine.contains(QStringLiteral("--off-after <minutes> Puts the light out after "
                                             "this many minutes (1 to 1440), for this run only.")),
             qPrintable(help.text));
}

// Help and version end with 0 only once they are written all the way; a full disk or a
// descriptor that takes no writing ends with 1 and says why on standard error. An error ends
// with 2 wherever its text goes.
void TestTorchActions::printedOrFailed_data()
{
    // The output column is a keyword, not always a path: \"file\" is an ordinary file,
    // \"read-only\" the same file opened for reading, \"closed\" no stream at all, and /dev/full
    // is opened as it is.
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("output"); // where standard output goes
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said"); // on standard error
    QTest::newRow("--help, written") << "--help"
                                     << "file" << 0 << "";
    QTest::newRow("--version, written") << "--version"
                                        << "file" << 0 << "";
    // Writing to /dev/full fails with ENOSPC. Standard streams buffer, so the failure may not show
    // until the flush; print() has to flush before it can answer 0. The reason is taken from
    // strerror(), as its wording depends on the system.
    QTest::newRow("--help, disk full")
        << "--help"
        << "/dev/full" << 1
        << "lumiko: cannot write the output: " + QString::fromLocal8Bit(std::strerror(ENOSPC));
    QTest::newRow("--version, disk full") << "--version"
                                          << "/dev/full" << 1 << "cannot write the output";
    QTest::newRow("--version, read-only descriptor")
        << "--version"
        << "read-only" << 1
        << "lumiko: cannot write the output: " + QString::fromLocal8Bit(std::strerror(EBADF));
    // Here print() gets a null stream and has to report it as a bad descriptor, without writing to
    // it.
    QTest::newRow("--help, standard output closed")
        << "--help"
        << "closed" << 1
        << "lumiko: cannot write the output: " + QString::fromLocal8Bit(std::strerror(EBADF));
    // The error text goes to the other stream, so the full disk does not matter and the status
    // stays 2, not 1.
    QTest::newRow("a wrong option, disk full") << "--bogus"
                                               << "/dev/full" << 2 << "lumiko: Unknown option";
}

// Opens standard output as the row asks, prints to it, then reads back what went to standard error
// and, for an ordinary file, what was written.
void TestTorchActions::printedOrFailed()
{
    QFETCH(QString, argument);
    QFETCH(QString, output);
    QFETCH(int, status);
    QFETCH(QString, said);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray file = QFile::encodeName(dir.filePath(QStringLiteral("out")));
    // The file is created up front because opening with \"r\" needs one that exists. The temporary
    // QFile closes it again at the end of the statement.
    QVERIFY(QFile(dir.filePath(QStringLiteral("out"))).open(QIODevice::WriteOnly));
    const QByteArray path = output == QLatin1String("/dev/full") ? QByteArray("/dev/full") : file;
    std::FILE *out =
        output == QLatin1String("closed")
            ? nullptr
            : std::fopen(path.constData(), output == QLatin1String("read-only") ? "r" : "w");
    std::FILE *err = std::tmpfile();
    // A null output is accepted in the \"closed\" row alone; elsewhere it means the file could not
    // be opened and the row would test nothing.
    QVERIFY(err && (out || output == QLatin1String("closed")));
    const CommandLine c = CommandLine::parse({QStringLiteral("lumiko"), argument}, "9.9");
    QCOMPARE(c.print(out, err), status);
    if (out)
        std::fclose(out);
    // Printing left the position at the end of the file, and a stream that was written needs
    // repositioning before it is read.
    std::rewind(err);
    char buffer[4096] = {};
    // fread() gives the length of the text, and it has filled the buffer by the time
    // fromLocal8Bit() reads it. One byte less than the buffer's size is asked for, so a zero stays
    // at the end.
    const QString stderrText =
        QString::fromLocal8Bit(buffer, qsizetype(std::fread(buffer, 1, sizeof buffer - 1, err)));
    std::fclose(err);
    // A print that succeeds must leave standard error empty; otherwise the expected words have to
    // appear somewhere in it.
    if (said.isEmpty())
        QVERIFY2(stderrText.isEmpty(), qPrintable(stderrText));
    else
        QVERIFY2(stderrText.contains(said), qPrintable(stderrText));
    // The file must hold the text exactly, so output cut short or written twice fails even with
    // status 0.
    if (output == QLatin1String("file")) {
        QFile written(dir.filePath(QStringLiteral("out")));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLocal8Bit(written.readAll()), c.text);
    }
}

// Supplies main() with the application object that the window in the layout test needs. The moc
// file is included after it because the class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(TestTorchActions)
#include "tst_torchactions.moc"
