/*
 * Checks requests to switch the torch on from both ends: what they do to the torch, and how
 * command line arguments and action names become them. The torch tests run on controllers over a
 * fake platform whose clock moves only when a test advances it, so blink patterns are sampled
 * without waiting. One test then moves such controllers into a window and reads the result from
 * its items. The command line tests parse an argument list into an outcome, a torch request and a
 * text, and the last one prints that text to real streams and compares the exit status. No state
 * is shared between the tests: each builds its own fixture.
 */
#include "CommandLine.h"
#include "ControllersFixture.h"
#include "MainWindow.h"
#include "Translation.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <cerrno>
#include <cstdio>
#include <cstring>

// A statically linked QML plugin is left out of the program unless something refers to it; this
// reference lets the layout find its types.
Q_IMPORT_QML_PLUGIN(LumikoPlugin)

using namespace lumiko;

// The torch as --torch, --sos and the desktop's actions ask for it, on the torch's controller
// over a fake torch and a virtual clock, and the layout made over it (never shown); and the
// option and action names.
class TestTorchActions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row.
    void switchOn_data();
    void switchOn();
    void noTorchIsLeftAlone();
    void layoutShowsTheTorchLitBeforeIt_data();
    void layoutShowsTheTorchLitBeforeIt();
    void actionNames();
    void commandLine_data();
    void commandLine();
    void commandLineInTheInterfaceLanguage();
    void printedOrFailed_data();
    void printedOrFailed();
};

void TestTorchActions::switchOn_data()
{
    // The first two columns set the state before the request, the third is the request itself; the
    // expected state follows from sos alone, so no column holds it.
    QTest::addColumn<int>("knobBefore");
    QTest::addColumn<bool>("litBefore");
    QTest::addColumn<bool>("sos");
    QTest::newRow("torch from off") << 0 << false << false;
    QTest::newRow("torch while lit changes nothing") << 0 << true << false;
    // Traced: the knob goes to 3 and the torch is lit; the steady request must bring the knob back
    // to 0, as a lit torch at 3 would go on blinking.
    QTest::newRow("torch while blinking: steady") << 3 << true << false;
    QTest::newRow("torch while in SOS: steady") << 7 << true << false;
    QTest::newRow("sos from off") << 0 << false << true;
    QTest::newRow("sos while lit") << 0 << true << true;
    // Knob turned but torch dark: the request has to both move the knob from 5 and light the
    // torch.
    QTest::newRow("sos while blinking, switched off") << 5 << false << true;
    QTest::newRow("sos while in SOS changes nothing") << 7 << true << true;
}

void TestTorchActions::switchOn()
{
    QFETCH(int, knobBefore);
    QFETCH(bool, litBefore);
    QFETCH(bool, sos);
    ControllersFixture f;
    // The knob is turned first, so a torch lit below starts in the row's pattern.
    f.turnKnobTo(knobBefore);
    if (litBefore)
        f.torch().toggleTorch();
    // Lets the earlier state run for 100 ms, so the request arrives in the middle of it and not at
    // its start.
    f.fake.clock.advance(100);
    f.torch().switchOn(sos);
    // The knob's place depends on the request only, wherever it stood before.
    QCOMPARE(f.torch().blinkPosition(), sos ? BlinkSequencer::SosPosition : 0);
    QCOMPARE(f.torch().lit(), true);
    if (!sos) {
        // The controller's lit() says the torch is on; the fake's flag is the LED itself, which a
        // pattern turns dark in between.
        QVERIFY(f.fake.torch->lit);
        f.fake.clock.advance(10000); // and stays lit
        QVERIFY(f.fake.torch->lit);
    } else {
        // The SOS pattern runs: the LED both lit and dark within one pass.
        bool lit = false, dark = false;
        // 300 samples, 50 ms apart. Each sets one of the two flags, so both end up true only if
        // the LED was seen in both states.
        for (int ms = 0; ms < 15000; ms += 50) {
            f.fake.clock.advance(50);
            (f.fake.torch->lit ? lit : dark) = true;
        }
        QVERIFY(lit && dark);
    }
    // Asked again: nothing changes.
    const int commands = f.fake.torch->commands.size();
    // The clock stands still from here to the comparison, so a running SOS pattern cannot change
    // the LED; a difference could come only from the second request.
    const bool litNow = f.fake.torch->lit;
    f.torch().switchOn(sos);
    QCOMPARE(f.fake.torch->commands.size(), commands);
    QCOMPARE(f.fake.torch->lit, litNow);
}

void TestTorchActions::noTorchIsLeftAlone()
{
    // Even without a torch the fake keeps its list of commands, which is how the test sees that
    // none was sent.
    ControllersFixture f(false);
    f.torch().switchOn(true);
    QVERIFY(!f.torch().lit());
    QVERIFY(f.fake.torch->commands.isEmpty());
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

void TestTorchActions::layoutShowsTheTorchLitBeforeIt()
{
    QFETCH(bool, sos);
    QFETCH(QString, rate);
    // Declared before the window, so it is destroyed after the window and the controllers made
    // from it.
    FakePlatform fake;
    auto controllers = std::make_unique<Controllers>(fake.make());
    // Must come before the move below, which leaves this pointer null.
    controllers->torch.switchOn(sos);
    QVERIFY(fake.torch->lit);
    // Counted after lighting and before the window is made, so the comparison covers just what
    // making the layout sends.
    const qsizetype commands = fake.torch->commands.size();
    const MainWindow main(std::move(controllers), QSize(320, 480));
    QCOMPARE(fake.torch->commands.size(), commands);
    const auto property = [&main](const char *item, const char *name) {
        // A missing item yields an invalid QVariant, so the text comparisons fail with a readable
        // message instead of following a null pointer.
        const auto *found = main.window()->findChild<QQuickItem *>(QLatin1String(item));
        return found ? found->property(name) : QVariant();
    };
    QCOMPARE(property("Bulb", "picture").toString(), QStringLiteral("on"));
    QCOMPARE(property("TorchLabel", "text").toString(), QStringLiteral("ON"));
    const int position = sos ? BlinkSequencer::SosPosition : 0;
    // The full turn is divided evenly among the positions; 360.0 keeps the division from dropping
    // the fraction.
    QCOMPARE(property("Knob", "rotation").toReal(), position * 360.0 / BlinkSequencer::Positions);
    QCOMPARE(property("RateLabel", "text").toString(), rate);
}

void TestTorchActions::actionNames()
{
    // Both ways are checked against each other: the name made from a request must lead back to the
    // same request.
    for (TorchRequest r : {TorchRequest::Steady, TorchRequest::Sos})
        QCOMPARE(torchRequestFromAction(actionName(r)), r);
    QCOMPARE(actionName(TorchRequest::None), QString());
    // An unknown name asks for nothing; it is not an error.
    QCOMPARE(torchRequestFromAction(QStringLiteral("disco")), TorchRequest::None);
}

void TestTorchActions::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The enums travel as int, so they need no registration as metatypes and a failed comparison
    // prints the numbers.
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("torch");
    QTest::addColumn<bool>("keepBrightness");
    using O = CommandLine::Outcome;
    using T = TorchRequest;
    QTest::newRow("nothing") << QStringList{} << int(O::Run) << int(T::None) << false;
    QTest::newRow("--torch") << QStringList{"--torch"} << int(O::Run) << int(T::Steady) << false;
    QTest::newRow("--sos --keep-brightness")
        << QStringList{"--sos", "--keep-brightness"} << int(O::Run) << int(T::Sos) << true;
    // "wayland" is the value of -platform and must not count as a stray argument, unlike "file"
    // below; --torch between Qt's options is still found.
    QTest::newRow("Qt's own options") << QStringList{"-platform", "wayland", "--torch", "-reverse"}
                                      << int(O::Run) << int(T::Steady) << false;
    QTest::newRow("-h") << QStringList{"-h"} << int(O::Help) << int(T::None) << false;
    QTest::newRow("--version") << QStringList{"--version"} << int(O::Version) << int(T::None)
                               << false;
    QTest::newRow("unknown") << QStringList{"--bogus"} << int(O::Error) << int(T::None) << false;
    // -hv is refused, not read as -h and -v together.
    QTest::newRow("compacted letters")
        << QStringList{"-hv"} << int(O::Error) << int(T::None) << false;
    QTest::newRow("stray") << QStringList{"file"} << int(O::Error) << int(T::None) << false;
    // The two requests exclude each other: neither wins, and the torch request stays None.
    QTest::newRow("both") << QStringList{"--torch", "--sos"} << int(O::Error) << int(T::None)
                          << false;
    QTest::newRow("a value where none is taken")
        << QStringList{"--torch=yes"} << int(O::Error) << int(T::None) << false;
}

void TestTorchActions::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, outcome);
    QFETCH(int, torch);
    QFETCH(bool, keepBrightness);
    // The first argument is the program's path, as in argv; the version is passed in, so the text
    // expected below does not change with releases.
    const CommandLine c =
        CommandLine::parse(QStringList{"/usr/bin/lumiko"} + arguments, QStringLiteral("9.9"));
    QCOMPARE(int(c.outcome), outcome);
    QCOMPARE(int(c.torch), torch);
    QCOMPARE(c.keepBrightness, keepBrightness);
    switch (c.outcome) {
    case CommandLine::Outcome::Run:
        // A normal start has nothing to print.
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
        // An error text holds the reason first, then the usage.
        QVERIFY2(c.text.startsWith(QStringLiteral("lumiko: ")), qPrintable(c.text));
        QVERIFY(c.text.contains(QStringLiteral("Usage: lumiko [options]")));
        break;
    }
}

// The help and the errors speak the interface language, Qt's own words in them too (from the
// system's Qt translations); without a translation, English.
void TestTorchActions::commandLineInTheInterfaceLanguage()
{
    const QStringList program{QStringLiteral("/usr/bin/lumiko")};
    {
        // The block bounds the translation's life: the English checks after it rely on its being
        // gone.
        const Translation polish(QStringLiteral("pl"));
        // Stops here if Polish was not found, before the texts below fail less clearly.
        QCOMPARE(polish.language(), QStringLiteral("pl"));
        const CommandLine help = CommandLine::parse(program + QStringList{"--help"}, "9.9");
        QVERIFY2(help.text.startsWith(QStringLiteral("Użycie: lumiko [opcje]")),
                 qPrintable(help.text));
        QVERIFY(help.text.contains(QStringLiteral("Uruchamia się z włączoną latarką.")));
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
    QVERIFY(CommandLine::parse(program + QStringList{"--help"}, "9.9")
                .text.contains(QStringLiteral("\nOptions:\n")));
}

// Help and version end with 0 only once they are written all the way; a full disk or a
// descriptor that takes no writing ends with 1 and says why on standard error. An error ends
// with 2 wherever its text goes.
void TestTorchActions::printedOrFailed_data()
{
    QTest::addColumn<QString>("argument");
    // "file", "read-only" and "closed" are keywords that the test turns into streams; "/dev/full"
    // is a real device on which every write fails for lack of space.
    QTest::addColumn<QString>("output"); // where standard output goes
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said"); // on standard error
    QTest::newRow("--help, written") << "--help"
                                     << "file" << 0 << "";
    QTest::newRow("--version, written") << "--version"
                                        << "file" << 0 << "";
    // The reason is built with strerror, so it matches in whatever language the system words it.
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
    QTest::newRow("--help, standard output closed")
        << "--help"
        << "closed" << 1
        << "lumiko: cannot write the output: " + QString::fromLocal8Bit(std::strerror(EBADF));
    // The failed output does not turn 2 into 1, and the reason for the error still reaches
    // standard error.
    QTest::newRow("a wrong option, disk full") << "--bogus"
                                               << "/dev/full" << 2 << "lumiko: Unknown option";
}

void TestTorchActions::printedOrFailed()
{
    QFETCH(QString, argument);
    QFETCH(QString, output);
    QFETCH(int, status);
    QFETCH(QString, said);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray file = QFile::encodeName(dir.filePath(QStringLiteral("out")));
    // Creates the file, closed again at the end of the statement: fopen with "r" below would fail
    // on a missing one.
    QVERIFY(QFile(dir.filePath(QStringLiteral("out"))).open(QIODevice::WriteOnly));
    const QByteArray path = output == QLatin1String("/dev/full") ? QByteArray("/dev/full") : file;
    // A null stream stands for a closed standard output. Opened with "r", the stream takes no
    // writing, so print fails with EBADF.
    std::FILE *out =
        output == QLatin1String("closed")
            ? nullptr
            : std::fopen(path.constData(), output == QLatin1String("read-only") ? "r" : "w");
    // Open for both writing and reading, so what print says can be read back from the same stream.
    std::FILE *err = std::tmpfile();
    // A null out is accepted only where the row asks for it; otherwise the fopen failed and the
    // row would test the wrong thing.
    QVERIFY(err && (out || output == QLatin1String("closed")));
    const CommandLine c = CommandLine::parse({QStringLiteral("lumiko"), argument}, "9.9");
    QCOMPARE(c.print(out, err), status);
    if (out)
        std::fclose(out);
    // Switching a stream from writing to reading needs a repositioning, and the text is wanted
    // from its start.
    std::rewind(err);
    char buffer[4096] = {};
    // fread fills the buffer while the arguments are evaluated, before fromLocal8Bit reads it; its
    // result is the length, at most 4095 bytes.
    const QString stderrText =
        QString::fromLocal8Bit(buffer, qsizetype(std::fread(buffer, 1, sizeof buffer - 1, err)));
    std::fclose(err);
    // Every string contains the empty one, so silence needs a check of its own.
    if (said.isEmpty())
        QVERIFY2(stderrText.isEmpty(), qPrintable(stderrText));
    else
        QVERIFY2(stderrText.contains(said), qPrintable(stderrText));
    // Status 0 alone would not show a cut text, so the whole file is compared with what was to be
    // printed.
    if (output == QLatin1String("file")) {
        QFile written(dir.filePath(QStringLiteral("out")));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLocal8Bit(written.readAll()), c.text);
    }
}

// Makes a GUI application object before the tests run, which the window in the layout test needs.
QTEST_MAIN(TestTorchActions)
#include "tst_torchactions.moc"
