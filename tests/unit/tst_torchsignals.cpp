// The torch's strobe and Morse through TorchController, and how a launch asks for them: the
// command line's options and the platform data a later launch hands over.
#include "CommandLine.h"
#include "ControllersFixture.h"
#include "LaunchRequest.h"

#include <QSignalSpy>
#include <QTest>

using namespace lumiko;

// QTest calls a slot once per row where a function of the same name ending in _data fills a table.
// The controller tests build their ControllersFixture inside the slot, so a row starts with a
// virtual clock at 0 and no commands sent. A recorded command reads mode@milliseconds: on@100 is
// the LED lit at 100 ms. The command line tests need no fixture and compare parsed values.
class TestTorchSignals : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void strobeEdges_data();
    void strobeEdges();
    void strobeRateSteps_data();
    void strobeRateSteps();
    void knobEndsASignal();
    void morseOnce();
    void morseRepeats();
    void morseUnsendable();
    void sosFirstDotWhole();
    void handlersAreUserActs();
    void commandLine_data();
    void commandLine();
    void handedOver_data();
    void handedOver();
};

// Edges fall at 100 ms plus multiples of half a period, 500 / hz, rounded to the millisecond. At 3
// Hz that is 266.67, 433.33 and 600, so 267, 433 and 600; adding a rounded 167 each time would
// drift to 434 and 601.
void TestTorchSignals::strobeEdges_data()
{
    QTest::addColumn<int>("hz");
    QTest::addColumn<QStringList>("edges"); // the first four commands
    QTest::newRow("1 Hz") << 1 << QStringList{"on@100", "off@600", "on@1100", "off@1600"};
    QTest::newRow("3 Hz") << 3 << QStringList{"on@100", "off@267", "on@433", "off@600"};
    QTest::newRow("10 Hz") << 10 << QStringList{"on@100", "off@150", "on@200", "off@250"};
    QTest::newRow("20 Hz") << 20 << QStringList{"on@100", "off@125", "on@150", "off@175"};
}

// From off, the strobe's first flash starts as the LED lights and lasts half a period.
void TestTorchSignals::strobeEdges()
{
    QFETCH(int, hz);
    QFETCH(QStringList, edges);
    ControllersFixture f;
    // The strobe starts at 100, so edges reckoned from the clock's zero would show: at 1 Hz the
    // first off would come at 500, not 600.
    f.fake.clock.advance(100);
    f.torch().setStrobeHz(hz);
    QCOMPARE(f.torch().strobeHz(), hz);
    QCOMPARE(f.torch().strobeRate(), hz);
    QCOMPARE(f.torch().signalText(), QStringLiteral("%1 Hz").arg(hz));
    QCOMPARE(f.torch().signalDescription(), QStringLiteral("Strobe, %1 Hz").arg(hz));
    QVERIFY(f.torch().lit());
    // Runs to 1700 ms to take in the slowest row's fourth edge, off@1600. Faster rows have sent
    // more by then, hence the first four.
    f.fake.clock.advance(1600);
    QCOMPARE(f.commands().mid(0, 4), edges);
    // Rate 0 ends the strobe but leaves the torch on. At 1 Hz and 3 Hz the clock stands in a dark
    // half here, so the LED itself has to be lit again.
    f.torch().setStrobeHz(0);
    QCOMPARE(f.torch().strobeHz(), 0);
    QCOMPARE(f.torch().signalText(), QString());
    QVERIFY(f.torch().lit()); // the knob's steady light again
    QVERIFY(f.fake.torch->lit);
}

void TestTorchSignals::strobeRateSteps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("rate");
    QTest::newRow("up one") << 10 << 1 << 11;
    QTest::newRow("down one") << 10 << -1 << 9;
    QTest::newRow("above 20") << 19 << 5 << 20;
    QTest::newRow("below 1") << 2 << -5 << 1;
    // 10 plus the largest int does not fit in an int, so the step has to be limited without
    // overflowing. A wrapped, negative sum would end at 1 instead of 20.
    QTest::newRow("huge") << 10 << std::numeric_limits<int>::max() << 20;
    QTest::newRow("huge down") << 10 << std::numeric_limits<int>::min() << 1;
}

// A step changes the stored rate and announces it as chosen, held to 1 to 20: 19 + 5 gives 20, 2 -
// 5 gives 1. strobeHz(), the rate now running, stays 0.
void TestTorchSignals::strobeRateSteps()
{
    QFETCH(int, start);
    QFETCH(int, delta);
    QFETCH(int, rate);
    ControllersFixture f;
    f.torch().setStrobeRate(start);
    QSignalSpy chosen(&f.torch(), &TorchController::strobeRateChosen);
    f.torch().stepStrobeRate(delta);
    QCOMPARE(f.torch().strobeRate(), rate);
    QCOMPARE(f.torch().strobeRateText(), QStringLiteral("%1 Hz").arg(rate));
    QCOMPARE(chosen.size(), rate != start ? 1 : 0);
    QCOMPARE(f.torch().strobeHz(), 0); // choosing a rate starts nothing
}

// One turn of the knob both ends the running signal and moves on a position, so 2 becomes 3 after
// the strobe and 4 after the Morse.
void TestTorchSignals::knobEndsASignal()
{
    ControllersFixture f;
    f.turnKnobTo(2);
    f.torch().startStrobe();
    QCOMPARE(f.torch().strobeHz(), 10);
    QCOMPARE(f.torch().blinkPosition(), 2); // kept meanwhile
    f.torch().nextBlinkRate();
    QCOMPARE(f.torch().strobeHz(), 0);
    QCOMPARE(f.torch().blinkPosition(), 3);
    f.torch().setMorseMessage(QStringLiteral("E"));
    // The clock is not advanced after this, so the E's single dot is still being sent when the
    // knob turns.
    f.torch().sendMorse();
    QVERIFY(f.torch().sendingMorse());
    f.torch().nextBlinkRate();
    QVERIFY(!f.torch().sendingMorse());
    QCOMPARE(f.torch().blinkPosition(), 4);
}

// "SOS" once at 12 WPM: 100 ms dots, 300 ms dashes, then the torch dark and the bulb off.
void TestTorchSignals::morseOnce()
{
    ControllersFixture f;
    // A dot lasts 1200 / WPM ms, which makes it 100 ms here.
    f.torch().setMorseWpm(12);
    // The space counts as a character: S is index 0, O is index 2, and the descriptions say "of
    // 3".
    f.torch().setMorseMessage(QStringLiteral("S O"));
    QSignalSpy finished(&f.torch(), &TorchController::litChanged);
    f.torch().sendMorse();
    QCOMPARE(f.torch().morseCharacterIndex(), 0);
    QCOMPARE(f.torch().signalText(), QStringLiteral("S"));
    QCOMPARE(f.torch().signalDescription(), QStringLiteral("Sending S, 1 of 3"));
    f.fake.clock.advance(500);                     // the S: 5 dots
    QCOMPARE(f.torch().morseCharacterIndex(), -1); // in the word gap
    QCOMPARE(f.torch().signalText(), QString());
    // The description keeps the last character through the gap, while the index and the short text
    // are already cleared.
    QCOMPARE(f.torch().signalDescription(), QStringLiteral("Sending S, 1 of 3"));
    // The gap between words is 7 dots, 700 ms, so the O begins at 1200.
    f.fake.clock.advance(700);
    QCOMPARE(f.torch().morseCharacterIndex(), 2);
    QCOMPARE(f.torch().signalDescription(), QStringLiteral("Sending O, 3 of 3"));
    f.fake.clock.advance(1100); // the O: 3 dashes and 2 gaps
    // 1200 + 1100 = 2300 ends the last dash. The second off@2300 is the torch being switched off
    // once the message is over.
    QCOMPARE(f.commands(),
             (QStringList{"on@0", "off@100", "on@200", "off@300", "on@400", "off@500", "on@1200",
                          "off@1500", "on@1600", "off@1900", "on@2000", "off@2300", "off@2300"}));
    QVERIFY(!f.torch().lit());
    QVERIFY(!f.torch().sendingMorse());
    QVERIFY(!f.fake.torch->lit);
}

void TestTorchSignals::morseRepeats()
{
    ControllersFixture f;
    f.torch().setMorseWpm(12);
    f.torch().setMorseRepeats(true);
    f.torch().setMorseMessage(QStringLiteral("E"));
    f.torch().sendMorse();
    // The dot ends at 100, 14 dots of dark follow, twice the gap between words, and the second dot
    // runs from 1500 to 1600.
    f.fake.clock.advance(100 + 1400 + 100);
    QCOMPARE(f.commands(), (QStringList{"on@0", "off@100", "on@1500", "off@1600"}));
    // The LED went dark at 1600, yet lit() holds: it tells that the torch is on, not the signal's
    // present phase.
    QVERIFY(f.torch().lit());
    QVERIFY(f.torch().sendingMorse());
}

void TestTorchSignals::morseUnsendable()
{
    ControllersFixture f;
    f.torch().setMorseMessage(QStringLiteral("Grüß ü€"));
    // A character without a sign is listed once, where it first appears, so the second ü adds
    // nothing. The space is not listed.
    QCOMPARE(f.torch().morseUnsendable(), QStringLiteral("üß€"));
    f.torch().setMorseMessage(QStringLiteral("€"));
    f.torch().sendMorse(); // nothing to send: nothing changes
    QVERIFY(!f.torch().sendingMorse());
    QVERIFY(!f.torch().lit());
    QVERIFY(f.fake.torch->commands.isEmpty());
}

// --sos from off: the first dot lasts 500 ms from the moment the LED lit.
void TestTorchSignals::sosFirstDotWhole()
{
    ControllersFixture f;
    // Starting at 100 tells the two timings apart: from the switch-on the dot ends at 600, from
    // the clock's zero it would end at 500, 100 ms short.
    f.fake.clock.advance(100);
    f.torch().switchOn(true);
    f.fake.clock.advance(2000);
    QCOMPARE(f.commands().mid(0, 4), (QStringList{"on@100", "off@600", "on@1100", "off@1600"}));
}

// Ten calls must give at least ten announcements. The count is a lower bound, so a call may emit
// userActed more than once.
void TestTorchSignals::handlersAreUserActs()
{
    ControllersFixture f;
    QSignalSpy acted(&f.torch(), &TorchController::userActed);
    f.torch().setStrobeRate(4);
    f.torch().stepStrobeRate(1);
    f.torch().startStrobe();
    f.torch().stopSignal();
    f.torch().setStrobeHz(7);
    f.torch().setMorseMessage(QStringLiteral("A"));
    f.torch().setMorseWpm(20);
    f.torch().stepMorseWpm(-1);
    f.torch().setMorseRepeats(true);
    f.torch().sendMorse();
    QVERIFY(acted.size() >= 10);
    QCOMPARE(f.torch().morseWpm(), 19);
}

// Rows with an error expect None, so a refused command line asks for no torch even where one of
// its options was valid by itself. Strobe rates are tried just outside both limits, 0 and 21; the
// speed at its top, 30, and just below its lowest, 4.
void TestTorchSignals::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("torch");
    QTest::addColumn<QString>("error"); // the line after "lumiko: ", or empty
    using T = TorchRequest;
    QTest::newRow("--strobe 10") << QStringList{"--strobe", "10"} << int(T::Strobe) << QString();
    QTest::newRow("--strobe 0") << QStringList{"--strobe", "0"} << int(T::None)
                                << "--strobe takes a whole number from 1 to 20, not '0'.";
    QTest::newRow("--strobe 21") << QStringList{"--strobe", "21"} << int(T::None)
                                 << "--strobe takes a whole number from 1 to 20, not '21'.";
    QTest::newRow("--strobe x") << QStringList{"--strobe", "x"} << int(T::None)
                                << "--strobe takes a whole number from 1 to 20, not 'x'.";
    QTest::newRow("--kept-strobe") << QStringList{"--kept-strobe"} << int(T::Strobe) << QString();
    QTest::newRow("--morse") << QStringList{"--morse", "SOS HELP 73"} << int(T::Morse) << QString();
    // Positions count from 1, so ü is at 3. One character without a sign refuses the whole text,
    // though G and r could be sent.
    QTest::newRow("--morse unsendable")
        << QStringList{"--morse", "Grü"} << int(T::None)
        << QString::fromUtf8("Morse code has no sign for \"ü\" (at 3).");
    QTest::newRow("--morse empty")
        << QStringList{"--morse", " "} << int(T::None) << "--morse needs a text to send.";
    QTest::newRow("--wpm 30") << QStringList{"--morse", "E", "--wpm", "30"} << int(T::Morse)
                              << QString();
    QTest::newRow("--wpm 4") << QStringList{"--morse", "E", "--wpm", "4"} << int(T::None)
                             << "--wpm takes a whole number from 5 to 30, not '4'.";
    QTest::newRow("--wpm alone") << QStringList{"--wpm", "20"} << int(T::None)
                                 << "--wpm and --morse-repeat go with --morse, which is not given.";
    QTest::newRow("--morse-repeat alone")
        << QStringList{"--morse-repeat"} << int(T::None)
        << "--wpm and --morse-repeat go with --morse, which is not given.";
    const QString onlyOne = QStringLiteral(
        "Only one of --torch, --sos, --strobe, --kept-strobe and --morse can be given.");
    QTest::newRow("strobe and sos")
        << QStringList{"--strobe", "5", "--sos"} << int(T::None) << onlyOne;
    QTest::newRow("morse and torch")
        << QStringList{"--morse", "A", "--torch"} << int(T::None) << onlyOne;
    QTest::newRow("strobe and morse")
        << QStringList{"--strobe", "5", "--morse", "A"} << int(T::None) << onlyOne;
}

void TestTorchSignals::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, torch);
    QFETCH(QString, error);
    const CommandLine c = CommandLine::parse(QStringList{"lumiko"} + arguments, "1");
    QCOMPARE(int(c.torch), torch);
    if (error.isEmpty()) {
        QCOMPARE(int(c.outcome), int(CommandLine::Outcome::Run));
    } else {
        QCOMPARE(int(c.outcome), int(CommandLine::Outcome::Error));
        // The first line alone is compared, so the text may go on after the message.
        QCOMPARE(c.text.section(QLatin1Char('\n'), 0, 0), QStringLiteral("lumiko: ") + error);
    }
}

// What is left out matters too: the kept strobe names no rate and the last row no speed, and the
// request must arrive equal to one without them.
void TestTorchSignals::handedOver_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("strobe") << QStringList{"--strobe", "17", "--level", "50"};
    QTest::newRow("kept strobe") << QStringList{"--kept-strobe"};
    QTest::newRow("morse") << QStringList{"--morse", "CQ de 73", "--wpm", "25", "--morse-repeat"};
    QTest::newRow("morse, kept speed") << QStringList{"--morse", "A", "--off-after", "5"};
}

// What a later launch asks arrives as it was asked.
void TestTorchSignals::handedOver()
{
    QFETCH(QStringList, arguments);
    const CommandLine c = CommandLine::parse(QStringList{"lumiko"} + arguments, "1");
    QVariantMap data;
    // The map carries the request's values, while the kind of signal travels apart as the action's
    // name; handedOver() gets both to rebuild the request.
    c.request().addTo(data);
    QCOMPARE(LaunchRequest::handedOver(actionName(c.torch), data), c.request());
    // A text Morse cannot send, or a rate out of range, is not taken.
    QVariantMap wrong = data;
    // insert() replaces a value already there and adds a missing one, so the same two bad values
    // serve all rows.
    wrong.insert(QStringLiteral("lumiko-morse-text"), QStringLiteral("ß"));
    wrong.insert(QStringLiteral("lumiko-strobe-hz"), 21);
    const LaunchRequest taken = LaunchRequest::handedOver(actionName(c.torch), wrong);
    QVERIFY(!taken.strobeHz);
    // Without a text to send nothing is left of a Morse request, so no torch is asked for at all.
    if (c.torch == TorchRequest::Morse)
        QCOMPARE(int(taken.torch), int(TorchRequest::None));
}

// Runs on a QCoreApplication, so no display is needed. The .moc is included because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestTorchSignals)
#include "tst_torchsignals.moc"
