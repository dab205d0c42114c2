#include "CommandLine.h"
#include "ControllersFixture.h"
#include "Translation.h"

#include <QTest>
#include <QTranslator>

using namespace lumiko;

// The torch as --torch, --sos and the desktop's actions ask for it, on the torch's controller
// over a fake torch and a virtual clock; and the option and action names.
class TestTorchActions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void switchOn_data();
    void switchOn();
    void noTorchIsLeftAlone();
    void actionNames();
    void commandLine_data();
    void commandLine();
    void commandLineInTheInterfaceLanguage();
};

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

void TestTorchActions::switchOn()
{
    QFETCH(int, knobBefore);
    QFETCH(bool, litBefore);
    QFETCH(bool, sos);
    ControllersFixture f;
    f.turnKnobTo(knobBefore);
    if (litBefore)
        f.torch().toggleTorch();
    f.fake.clock.advance(100);
    f.torch().switchOn(sos);
    QCOMPARE(f.torch().blinkPosition(), sos ? BlinkSequencer::SosPosition : 0);
    QCOMPARE(f.torch().lit(), true);
    if (!sos) {
        QVERIFY(f.fake.torch->lit);
        f.fake.clock.advance(10000); // and stays lit
        QVERIFY(f.fake.torch->lit);
    } else {
        // The SOS pattern runs: the LED both lit and dark within one pass.
        bool lit = false, dark = false;
        for (int ms = 0; ms < 15000; ms += 50) {
            f.fake.clock.advance(50);
            (f.fake.torch->lit ? lit : dark) = true;
        }
        QVERIFY(lit && dark);
    }
    // Asked again: nothing changes.
    const int commands = f.fake.torch->commands.size();
    const bool litNow = f.fake.torch->lit;
    f.torch().switchOn(sos);
    QCOMPARE(f.fake.torch->commands.size(), commands);
    QCOMPARE(f.fake.torch->lit, litNow);
}

void TestTorchActions::noTorchIsLeftAlone()
{
    ControllersFixture f(false);
    f.torch().switchOn(true);
    QVERIFY(!f.torch().lit());
    QVERIFY(f.fake.torch->commands.isEmpty());
}

void TestTorchActions::actionNames()
{
    for (TorchRequest r : {TorchRequest::Steady, TorchRequest::Sos})
        QCOMPARE(torchRequestFromAction(actionName(r)), r);
    QCOMPARE(actionName(TorchRequest::None), QString());
    QCOMPARE(torchRequestFromAction(QStringLiteral("disco")), TorchRequest::None);
}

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
    QTest::newRow("Qt's own options") << QStringList{"-platform", "wayland", "--torch", "-reverse"}
                                      << int(O::Run) << int(T::Steady) << false;
    QTest::newRow("-h") << QStringList{"-h"} << int(O::Help) << int(T::None) << false;
    QTest::newRow("--version") << QStringList{"--version"} << int(O::Version) << int(T::None)
                               << false;
    QTest::newRow("unknown") << QStringList{"--bogus"} << int(O::Error) << int(T::None) << false;
    QTest::newRow("compacted letters")
        << QStringList{"-hv"} << int(O::Error) << int(T::None) << false;
    QTest::newRow("stray") << QStringList{"file"} << int(O::Error) << int(T::None) << false;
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

// Read before the application object exists, the help and the errors come from the
// translation handed in.
void TestTorchActions::commandLineInTheInterfaceLanguage()
{
    QTranslator polish;
    QVERIFY(Translation::load(polish, QStringLiteral("pl")));
    const QStringList program{QStringLiteral("/usr/bin/lumiko")};
    const CommandLine help =
        CommandLine::parse(program + QStringList{"--help"}, QStringLiteral("9.9"), &polish);
    QVERIFY2(help.text.startsWith(QStringLiteral("Użycie: lumiko [opcje]")), qPrintable(help.text));
    QVERIFY(help.text.contains(QStringLiteral("Uruchamia się z włączoną latarką.")));
    const CommandLine stray =
        CommandLine::parse(program + QStringList{"now"}, QStringLiteral("9.9"), &polish);
    QVERIFY2(stray.text.startsWith(QStringLiteral("lumiko: Nieoczekiwany argument „now”.")),
             qPrintable(stray.text));
    // Without one, English.
    const CommandLine english = CommandLine::parse(program + QStringList{"now"}, "9.9");
    QVERIFY(english.text.startsWith(QStringLiteral("lumiko: Unexpected argument 'now'.")));
}

QTEST_GUILESS_MAIN(TestTorchActions)
#include "tst_torchactions.moc"
