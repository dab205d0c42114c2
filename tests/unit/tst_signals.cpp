#include "BlinkSequencer.h"
#include "FakePlatform.h"
#include "MorseCode.h"
#include "Signal.h"
#include "TorchSwitch.h"

#include <QTest>
#include <set>

using namespace lumiko;

// Signals as timed patterns: the knob's positions, the strobe and Morse from text, played by
// the sequencer on a virtual clock against a fake torch that records every command.
class TestSignals : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void knobPositionsAsSignals();
    void knobSosStartedLitHasAWholeFirstDot();
    void strobeEdgesFromTheStart_data();
    void strobeEdgesFromTheStart();
    void strobeFirstFlashWhole_data();
    void strobeFirstFlashWhole();
    void playWhileLitStartsWithAGap();
    void playWhileDarkStartsAtOnce();
    void litSinceLongAgoEndsTheFirstStepAtOnce();
    void switchedOffTheSignalWaits();
    void morseTableIsWhole();
    void morseCodesDecodeBack();
    void morseLettersOfEitherCase();
    void morseRunsOfSpacesAreOneGap_data();
    void morseRunsOfSpacesAreOneGap();
    void morseReportsWhatItCannotSend();
    void morseRoundTripOnTheTorch_data();
    void morseRoundTripOnTheTorch();
    void morseParisLengths();
    void morseAtEverySpeedDoesNotDrift_data();
    void morseAtEverySpeedDoesNotDrift();
    void morseTellsTheCharacterBeingSent();
    void morseRepeatedWithALongGap();
    void emptySignalPutsTheTorchOut();
};

namespace {
struct Torches {
    Torches() : torch(true, &clock)
    {
        blinkTimer->setOnTimeout([this] { blink.tick(); });
    }

    VirtualClock clock;
    FakeTorch torch;
    std::unique_ptr<Timer> blinkTimer = clock.createTimer();
    TorchSwitch torchSwitch{torch};
    BlinkSequencer blink{*blinkTimer, torch, torchSwitch};
};

// The ideal time of an edge `units` into a signal that started at 0, in ms, exactly.
double idealMs(const Signal &s, qint64 units)
{
    return double(units) * double(s.unitNumerator) / double(s.unitDenominator);
}

// Lit and dark spans from the recorded commands, from the first on: (lit, ms) each.
QList<std::pair<bool, qint64>> spans(const QList<FakeTorch::Command> &c)
{
    QList<std::pair<bool, qint64>> out;
    for (qsizetype i = 0; i + 1 < c.size(); ++i)
        out.append({c[i].mode == TorchMode::On, c[i + 1].atMs - c[i].atMs});
    return out;
}

// Reads Morse back from the spans of the torch, each a whole number of dots: 1 or 3 lit; 1,
// 3 or 7 dark. Fails on any other length.
QString decodeMorse(const QList<std::pair<bool, qint64>> &spans, qint64 dotMs)
{
    QString text;
    std::string code;
    const auto endLetter = [&] {
        const char32_t c = morseCharacterFor(code);
        if (c == 0)
            return false;
        text += QString::fromUcs4(&c, 1);
        code.clear();
        return true;
    };
    for (const auto &[lit, ms] : spans) {
        if (ms % dotMs != 0)
            return QStringLiteral("<%1 ms is no whole number of dots>").arg(ms);
        const qint64 dots = ms / dotMs;
        if (lit) {
            if (dots != 1 && dots != kMorseDashDots)
                return QStringLiteral("<lit for %1 dots>").arg(dots);
            code += dots == 1 ? '.' : '-';
        } else if (dots == kMorseLetterGapDots || dots == kMorseWordGapDots) {
            if (!endLetter())
                return QStringLiteral("<no character %1>").arg(QString::fromStdString(code));
            if (dots == kMorseWordGapDots)
                text += u' ';
        } else if (dots != kMorseSymbolGapDots) {
            return QStringLiteral("<dark for %1 dots>").arg(dots);
        }
    }
    if (!code.empty() && !endLetter())
        return QStringLiteral("<no character %1>").arg(QString::fromStdString(code));
    return text;
}
} // namespace

void TestSignals::knobPositionsAsSignals()
{
    QVERIFY(BlinkSequencer::knobSignal(0).steps.isEmpty());
    const int halfPeriods[] = {500, 1000, 2000, 3000, 4000, 5000};
    for (int p = 1; p <= 6; ++p) {
        const Signal s = BlinkSequencer::knobSignal(p);
        QVERIFY(s.repeats);
        QCOMPARE(s.msAfterUnits(1), 1);
        const int h = halfPeriods[p - 1];
        QCOMPARE(s.steps, (QList<SignalStep>{{true, h}, {false, h}}));
    }
    const Signal sos = BlinkSequencer::knobSignal(BlinkSequencer::SosPosition);
    QVERIFY(sos.repeats);
    QCOMPARE(sos.steps.size(), 2 * qsizetype(BlinkSequencer::SosPattern.size()));
    QList<int> lit, dark;
    for (qsizetype i = 0; i < sos.steps.size(); ++i) {
        QCOMPARE(sos.steps[i].lit, i % 2 == 0);
        (i % 2 == 0 ? lit : dark).append(int(sos.msAfterUnits(sos.steps[i].units)));
    }
    QCOMPARE(lit, (QList<int>{500, 500, 500, 1200, 1200, 1200, 500, 500, 500}));
    QCOMPARE(dark, (QList<int>{500, 500, 500, 500, 500, 500, 500, 500, 1200}));
}

// The LED lit at the start, the window ready 200 ms later: the SOS taken up as lit since the
// start ends its first dot 500 ms after it, not 500 ms after a dot of its own.
void TestSignals::knobSosStartedLitHasAWholeFirstDot()
{
    Torches t;
    t.torchSwitch.click(); // lit at 0
    t.clock.advance(200);
    t.blink.playLitSince(BlinkSequencer::knobSignal(BlinkSequencer::SosPosition), 0);
    QCOMPARE(t.blink.patternPosition(), 1);
    QVERIFY(t.blink.ledExpectedLit());
    t.clock.advance(11800 - 200);
    const auto s = spans(t.torch.commands);
    QCOMPARE(s.size(), 18);
    QCOMPARE(s[0], std::pair(true, qint64(500)));
    QCOMPARE(s[1], std::pair(false, qint64(500)));
    QCOMPARE(s[6], std::pair(true, qint64(1200)));
    QCOMPARE(t.torch.commands.last().atMs, 11800); // the next pass's first dot
    QCOMPARE(t.torch.commands.last().mode, TorchMode::On);
}

void TestSignals::strobeEdgesFromTheStart_data()
{
    QTest::addColumn<int>("hz");
    for (int hz = Signal::MinStrobeHz; hz <= Signal::MaxStrobeHz; ++hz)
        QTest::addRow("%d Hz", hz) << hz;
}

// A minute of strobe: edge k at k half-periods from the start, rounded on its own, so after
// the minute the light is exactly where it started, with no drift.
void TestSignals::strobeEdgesFromTheStart()
{
    QFETCH(int, hz);
    Torches t;
    t.clock.advance(1234);
    t.torchSwitch.click();
    const Signal strobe = Signal::strobe(hz);
    const qint64 start = t.clock.now();
    t.blink.playLitSince(strobe, start); // lit by the click: the first flash from it
    t.clock.advance(60000);
    const auto &c = t.torch.commands;
    QCOMPARE(c.size(), 2 * hz * 60 + 1);
    for (qsizetype k = 0; k < c.size(); ++k) {
        QCOMPARE(c[k].mode, k % 2 == 0 ? TorchMode::On : TorchMode::Off);
        const double error = double(c[k].atMs - start) - idealMs(strobe, k);
        QVERIFY2(error > -0.5 && error <= 0.5,
                 qPrintable(QStringLiteral("edge %1 off by %2 ms").arg(k).arg(error)));
    }
    QCOMPARE(c.last().atMs - start, 60000);
    if (hz == 20) {
        for (const auto &[lit, ms] : spans(c))
            QCOMPARE(ms, 25);
    }
    if (hz == 3) // 166.67 ms halves: 167, 166, 167 ...
        QCOMPARE(
            spans(c).mid(0, 6),
            (QList<std::pair<bool, qint64>>{
                {true, 167}, {false, 166}, {true, 167}, {false, 167}, {true, 166}, {false, 167}}));
}

void TestSignals::strobeFirstFlashWhole_data()
{
    QTest::addColumn<int>("hz");
    QTest::addColumn<int>("litAgoMs");
    QTest::addColumn<int>("firstFlashMs");
    QTest::newRow("20 Hz, lit 10 ms ago") << 20 << 10 << 25;
    QTest::newRow("5 Hz, lit 60 ms ago") << 5 << 60 << 100;
    QTest::newRow("1 Hz, lit just now") << 1 << 0 << 500;
    QTest::newRow("3 Hz, lit 100 ms ago") << 3 << 100 << 167;
}

void TestSignals::strobeFirstFlashWhole()
{
    QFETCH(int, hz);
    QFETCH(int, litAgoMs);
    QFETCH(int, firstFlashMs);
    Torches t;
    t.torchSwitch.click(); // lit at 0
    t.clock.advance(litAgoMs);
    t.blink.playLitSince(Signal::strobe(hz), 0);
    t.clock.advance(3000);
    const auto &c = t.torch.commands;
    QCOMPARE(c[0].atMs, 0);
    QCOMPARE(c[1].mode, TorchMode::Off);
    QCOMPARE(c[1].atMs, firstFlashMs);
    QCOMPARE(c[2].atMs, Signal::strobe(hz).msAfterUnits(2));
}

// Lit already, with no time given: a gap first, then the first flash whole.
void TestSignals::playWhileLitStartsWithAGap()
{
    Torches t;
    t.torchSwitch.click();
    t.clock.advance(300);
    t.blink.play(Signal::strobe(10));
    QCOMPARE(t.blink.stepIndex(), -1);
    QVERIFY(!t.blink.ledExpectedLit());
    t.clock.advance(50 + 200);
    QCOMPARE(spans(t.torch.commands),
             (QList<std::pair<bool, qint64>>{
                 {true, 300}, {false, 50}, {true, 50}, {false, 50}, {true, 50}, {false, 50}}));
    QCOMPARE(t.torch.commands.last().atMs, 550);
    QCOMPARE(t.torch.commands.last().mode, TorchMode::On);
}

void TestSignals::playWhileDarkStartsAtOnce()
{
    Torches t;
    t.torchSwitch.click();
    t.blink.turnKnob(); // 0.5 s, dark until 500
    t.clock.advance(100);
    t.blink.play(Signal::strobe(4));
    QCOMPARE(t.blink.stepIndex(), 0);
    t.clock.advance(500);
    QStringList got;
    for (const auto &c : std::as_const(t.torch.commands))
        got << QStringLiteral("%1@%2").arg(c.mode == TorchMode::On ? "on" : "off").arg(c.atMs);
    QCOMPARE(got, (QStringList{"on@0", "on@100", "off@225", "on@350", "off@475", "on@600"}));
}

// Lit for longer than the first step by the time the sequencer takes it up: the step ends at
// once, and the rest counts from then.
void TestSignals::litSinceLongAgoEndsTheFirstStepAtOnce()
{
    Torches t;
    t.torchSwitch.click();
    t.clock.advance(900);
    t.blink.playLitSince(BlinkSequencer::knobSignal(BlinkSequencer::SosPosition), 0);
    QCOMPARE(t.torch.commands.last().mode, TorchMode::Off);
    QCOMPARE(t.torch.commands.last().atMs, 900);
    t.clock.advance(1000);
    QCOMPARE(spans(t.torch.commands).mid(1),
             (QList<std::pair<bool, qint64>>{{false, 500}, {true, 500}}));
}

void TestSignals::switchedOffTheSignalWaits()
{
    Torches t;
    t.torchSwitch.click();
    const MorseEncoding m = encodeMorse(QStringLiteral("TE"), 12); // 100 ms dots
    t.blink.playLitSince(m.signal, 0);
    t.clock.advance(150);
    t.torchSwitch.click(); // off in the dash
    const qsizetype sent = t.torch.commands.size();
    t.clock.advance(5000);
    QCOMPARE(t.torch.commands.size(), sent);
    QCOMPARE(t.blink.stepIndex(), 0);
    QVERIFY(t.blink.isPlaying());
}

void TestSignals::morseTableIsWhole()
{
    const QString wanted =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,:?'-/()\"=+\u00D7@");
    std::set<char32_t> seen;
    for (const MorseSymbol &symbol : kMorseTable) {
        QVERIFY2(seen.insert(symbol.character).second, "a character twice");
        QVERIFY(!symbol.code.empty());
        QVERIFY(symbol.code.find_first_not_of(".-") == std::string_view::npos);
    }
    for (const QChar c : wanted)
        QVERIFY2(!morseCodeFor(c.unicode()).empty(), qPrintable(QString(c)));
    const auto code = [](char32_t c) {
        const std::string_view v = morseCodeFor(c);
        return QByteArray(v.data(), qsizetype(v.size()));
    };
    QCOMPARE(code(U'S'), "...");
    QCOMPARE(code(U's'), "...");
    QCOMPARE(code(U'0'), "-----");
    QCOMPARE(code(U'@'), ".--.-.");
    QCOMPARE(code(U'/'), "-..-.");
    QCOMPARE(code(U'\u00D7'), code(U'X'));
    QVERIFY(morseCodeFor(U'#').empty());
    QVERIFY(morseCodeFor(U'\u00FC').empty());
}

void TestSignals::morseCodesDecodeBack()
{
    for (const MorseSymbol &symbol : kMorseTable) {
        const char32_t back = morseCharacterFor(symbol.code);
        // The multiplication sign is the letter X; typographic quotes the plain ones.
        const char32_t plain =
            symbol.character == U'\u00D7'                                    ? U'X'
            : symbol.character == U'\u2018' || symbol.character == U'\u2019' ? U'\''
            : symbol.character >= U'\u201C' && symbol.character <= U'\u201E' ? U'"'
                                                                             : symbol.character;
        QCOMPARE(uint(back), uint(plain));
    }
    QCOMPARE(uint(morseCharacterFor("........")), 0u);
}

void TestSignals::morseLettersOfEitherCase()
{
    const MorseEncoding lower = encodeMorse(QStringLiteral("sos help"), 20);
    const MorseEncoding upper = encodeMorse(QStringLiteral("SOS HELP"), 20);
    QVERIFY(lower.unsendable.isEmpty());
    QCOMPARE(lower.signal.steps, upper.signal.steps);
    QCOMPARE(lower.signal.characterOfStep, upper.signal.characterOfStep);
}

void TestSignals::morseRunsOfSpacesAreOneGap_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("three spaces") << QStringLiteral("E   T");
    QTest::newRow("tab and newline") << QStringLiteral("E\t\nT");
    QTest::newRow("spaces around") << QStringLiteral("  E T  ");
}

void TestSignals::morseRunsOfSpacesAreOneGap()
{
    QFETCH(QString, text);
    const Signal s = encodeMorse(text, 20).signal;
    QCOMPARE(s.steps, (QList<SignalStep>{{true, 1}, {false, kMorseWordGapDots}, {true, 3}}));
    QCOMPARE(s.steps, encodeMorse(QStringLiteral("E T"), 20).signal.steps);
}

void TestSignals::morseReportsWhatItCannotSend()
{
    const QString text = QStringLiteral("Hi #1 \u00FC\U0001F600 x\u00D7!");
    const MorseEncoding m = encodeMorse(text, 15);
    QCOMPARE(m.unsendable,
             (QList<MorseUnsendable>{{3, U'#'}, {6, U'\u00FC'}, {7, U'\U0001F600'}, {12, U'!'}}));
    // Left out as though they were not there.
    QCOMPARE(m.signal.steps, encodeMorse(QStringLiteral("HI 1 XX"), 15).signal.steps);
    // The characters sent keep their places in the text.
    std::set<qsizetype> sent(m.signal.characterOfStep.cbegin(), m.signal.characterOfStep.cend());
    QCOMPARE(sent, (std::set<qsizetype>{-1, 0, 1, 4, 10, 11}));
    QVERIFY(encodeMorse(QStringLiteral("###"), 20).signal.steps.isEmpty());
}

void TestSignals::morseRoundTripOnTheTorch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("wpm");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("SOS HELP 73, 20 wpm")
        << QStringLiteral("SOS HELP 73") << 20 << QStringLiteral("SOS HELP 73");
    QTest::newRow("5 wpm") << QStringLiteral("sos help 73") << 5 << QStringLiteral("SOS HELP 73");
    QTest::newRow("30 wpm") << QStringLiteral("SOS HELP 73") << 30 << QStringLiteral("SOS HELP 73");
    QTest::newRow("punctuation") << QStringLiteral("a.b, c:d? 'e'-f/(g) \"h\" =+@ 2\u00D73") << 24
                                 << QStringLiteral("A.B, C:D? 'E'-F/(G) \"H\" =+@ 2X3");
}

// Played on the torch from its first symbol, lit since the start: the recorded edges read back
// as the text, every span an exact whole number of dots, and then the torch dark.
void TestSignals::morseRoundTripOnTheTorch()
{
    QFETCH(QString, text);
    QFETCH(int, wpm);
    QFETCH(QString, decoded);
    QVERIFY(1200 % wpm == 0); // whole ms dots, for exact ratios
    const qint64 dotMs = 1200 / wpm;
    const MorseEncoding m = encodeMorse(text, wpm);
    QVERIFY(m.unsendable.isEmpty());
    Torches t;
    int finished = 0;
    t.blink.setOnFinished([&finished] { ++finished; });
    t.clock.advance(777);
    t.torchSwitch.click();
    t.blink.playLitSince(m.signal, t.clock.now());
    t.clock.advance(m.signal.msAfterUnits(m.signal.totalUnits()) + 60000);
    QCOMPARE(finished, 1);
    QVERIFY(t.blink.isFinished());
    QVERIFY(!t.blink.ledExpectedLit());
    QVERIFY(!t.blinkTimer->isActive());
    QCOMPARE(t.torch.commands.last().mode, TorchMode::Off);
    QVERIFY(!t.torch.lit);
    QCOMPARE(decodeMorse(spans(t.torch.commands), dotMs), decoded);
    QCOMPARE(t.torch.commands.last().atMs - t.torch.commands.first().atMs,
             m.signal.totalUnits() * dotMs);
}

// PARIS is 50 dots with the word gap after it: 43 sent, 7 of gap.
void TestSignals::morseParisLengths()
{
    const Signal once = encodeMorse(QStringLiteral("PARIS"), 20).signal;
    QCOMPARE(once.totalUnits(), 43);
    QCOMPARE(once.msAfterUnits(50), 3000); // 20 words a minute: 3 s a word
    QCOMPARE(encodeMorse(QStringLiteral("PARIS PARIS"), 20).signal.totalUnits(), 50 + 43);
    const Signal again = encodeMorse(QStringLiteral("PARIS"), 20, MorseRepeat::Repeated).signal;
    QVERIFY(again.repeats);
    QCOMPARE(again.totalUnits(), 43 + kMorseRepeatGapDots);
    QCOMPARE(again.steps.last(), (SignalStep{false, kMorseRepeatGapDots}));
    QCOMPARE(encodeMorse(QStringLiteral("E"), 1).signal.msAfterUnits(1), 1200 / kMinMorseWpm);
    QCOMPARE(encodeMorse(QStringLiteral("E"), 99).signal.msAfterUnits(1), 1200 / kMaxMorseWpm);
}

void TestSignals::morseAtEverySpeedDoesNotDrift_data()
{
    QTest::addColumn<int>("wpm");
    for (int wpm = kMinMorseWpm; wpm <= kMaxMorseWpm; ++wpm)
        QTest::addRow("%d wpm", wpm) << wpm;
}

// Repeated for a minute at any speed, dots of a fraction of a ms included: each edge within
// half a ms of its ideal time from the start.
void TestSignals::morseAtEverySpeedDoesNotDrift()
{
    QFETCH(int, wpm);
    const Signal s = encodeMorse(QStringLiteral("SOS HELP 73"), wpm, MorseRepeat::Repeated).signal;
    Torches t;
    t.torchSwitch.click();
    t.blink.playLitSince(s, 0);
    t.clock.advance(60000);
    const auto &c = t.torch.commands;
    qint64 units = 0;
    qsizetype step = 0;
    for (qsizetype k = 0; k < c.size(); ++k) {
        const double error = double(c[k].atMs) - idealMs(s, units);
        QVERIFY2(error > -0.5 && error <= 0.5,
                 qPrintable(QStringLiteral("edge %1 off by %2 ms").arg(k).arg(error)));
        QCOMPARE(c[k].mode == TorchMode::On, s.steps[step].lit);
        units += s.steps[step].units;
        step = (step + 1) % s.steps.size();
    }
    QVERIFY(units * 1200 / wpm >= 60000);
}

void TestSignals::morseTellsTheCharacterBeingSent()
{
    // E at 0, T at 2: ". (7) -" at 100 ms dots.
    const Signal s = encodeMorse(QStringLiteral("E T"), 12).signal;
    Torches t;
    t.torchSwitch.click();
    t.blink.playLitSince(s, 0);
    QCOMPARE(t.blink.currentCharacter(), 0);
    t.clock.advance(150);
    QCOMPARE(t.blink.currentCharacter(), -1);
    t.clock.advance(700);
    QCOMPARE(t.blink.currentCharacter(), 2);
    QVERIFY(t.blink.ledExpectedLit());
    t.clock.advance(300);
    QCOMPARE(t.blink.currentCharacter(), -1);
    QVERIFY(t.blink.isFinished());
}

void TestSignals::morseRepeatedWithALongGap()
{
    const Signal s = encodeMorse(QStringLiteral("ET"), 12, MorseRepeat::Repeated).signal;
    Torches t;
    t.torchSwitch.click();
    t.blink.playLitSince(s, 0);
    t.clock.advance(3 * 100 * s.totalUnits() + 1);
    const auto got = spans(t.torch.commands);
    const QList<std::pair<bool, qint64>> pass = {
        {true, 100}, {false, 300}, {true, 300}, {false, 100 * kMorseRepeatGapDots}};
    QCOMPARE(got, pass + pass + pass);
    QVERIFY(t.blink.isPlaying());
    QCOMPARE(t.blink.currentCharacter(), 0);
}

void TestSignals::emptySignalPutsTheTorchOut()
{
    Torches t;
    int finished = 0;
    t.blink.setOnFinished([&finished] { ++finished; });
    t.torchSwitch.click();
    t.blink.play(encodeMorse(QStringLiteral("#"), 20).signal);
    QCOMPARE(finished, 1);
    QVERIFY(!t.torch.lit);
    QVERIFY(!t.blinkTimer->isActive());
    // The knob takes over again.
    t.blink.turnKnob();
    t.clock.advance(500);
    QVERIFY(t.torch.lit);
}

QTEST_GUILESS_MAIN(TestSignals)
#include "tst_signals.moc"
