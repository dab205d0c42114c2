// The torch's level: what each level writes, by the file and through logind, chosen lit or dark,
// and while blinking.

#include "BlinkSequencer.h"
#include "LedFixture.h"
#include "PrivateBus.h"
#include "TorchSwitch.h"
#include "VirtualClock.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <climits>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lumiko;

class TestLedLevels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void levelToLedBrightness_data();
    void levelToLedBrightness();
    void shinesAtTheChosenLevel_data();
    void shinesAtTheChosenLevel();
    void aLevelChosenWhileLitAppliesAtOnce_data();
    void aLevelChosenWhileLitAppliesAtOnce();
    void levelsFollowTheMaximum_data();
    void levelsFollowTheMaximum();
    void aLevelChosenWhileDarkWaitsForTheSwitchOn_data();
    void aLevelChosenWhileDarkWaitsForTheSwitchOn();
    void blinkingAndSosShineAtTheLevel_data();
    void blinkingAndSosShineAtTheLevel();

private:
    PrivateBus m_privateBus;
    QString m_busAddress;
    QThread m_serviceThread;
    std::optional<QDBusConnection> m_client;
};

void TestLedLevels::initTestCase()
{
    // A bus of our own: the machine's system bus may lack logind, and a test must not set
    // the brightness of a real LED.
    // Ends with the test even if the test crashes.
    m_busAddress = m_privateBus.start();
    QVERIFY2(!m_busAddress.isEmpty(), "no private dbus-daemon (Debian package dbus)");
    m_client = m_privateBus.connect();
    QVERIFY2(m_client->isConnected(), qPrintable(m_client->lastError().message()));
    m_serviceThread.start();
}

void TestLedLevels::cleanupTestCase()
{
    m_client.reset();
    m_serviceThread.quit();
    m_serviceThread.wait();
}

void TestLedLevels::levelToLedBrightness_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<quint32>("maximum");
    QTest::addColumn<quint32>("expected");

    for (const MenuBrightness &row : kMenuBrightness)
        for (std::size_t i = 0; i < std::size(kMenuLevels); ++i)
            QTest::addRow("%d %% of %u", kMenuLevels[i], row.maximum)
                << kMenuLevels[i] << row.maximum << row.values[i];
    const struct {
        int percent;
        quint32 maximum;
        quint32 expected;
    } edges[] = {
        // The dimmest level still lights.
        {1, 1, 1},
        {1, 3, 1},
        {1, 255, 3},
        {1, 4095, 41},
        {99, 255, 253},
        // Out of range: clamped to 1..100.
        {0, 255, 3},
        {-40, 4095, 41},
        {INT_MIN, 3, 1},
        {101, 255, 255},
        {1000, 4095, 4095},
        {INT_MAX, 1, 1},
        // The widest maximum the kernel gives, without overflow.
        {1, 4294967295U, 42949673},
        {50, 4294967295U, 2147483648U},
        {100, 4294967295U, 4294967295U},
        // A LED that cannot light.
        {100, 0, 0},
    };
    for (const auto &row : edges)
        QTest::addRow("%d %% of %u", row.percent, row.maximum)
            << row.percent << row.maximum << row.expected;
}

void TestLedLevels::levelToLedBrightness()
{
    QFETCH(int, percent);
    QFETCH(quint32, maximum);
    QFETCH(quint32, expected);
    QCOMPARE(ledBrightnessFor(percent, maximum), expected);
}

void TestLedLevels::shinesAtTheChosenLevel_data()
{
    QTest::addColumn<bool>("throughLogind");
    QTest::addColumn<QByteArray>("maximum");
    QTest::addColumn<QList<qint64>>("atMenuLevels");

    for (const bool logind : {false, true})
        for (const MenuBrightness &row : kMenuBrightness)
            QTest::addRow("%s, max %u", logind ? "logind" : "file", row.maximum)
                << logind << QByteArray::number(row.maximum)
                << QList<qint64>(row.values.begin(), row.values.end());
}

void TestLedLevels::shinesAtTheChosenLevel()
{
    QFETCH(bool, throughLogind);
    QFETCH(QByteArray, maximum);
    QFETCH(QList<qint64>, atMenuLevels);
    DrivenLed led(throughLogind, maximum, m_busAddress, &m_serviceThread, *m_client);
    QVERIFY(led.ready());
    GuardedLed &torch = led.torch();
    QCOMPARE(torch.hasLevels(), maximum != "1");

    // None chosen: full, as ever.
    QCOMPARE(torch.level(), 100);
    QVERIFY(torch.setTorchMode(TorchMode::On));
    QList<qint64> expected{maximum.toLongLong()};
    QTRY_COMPARE(led.written(), expected);
    QVERIFY(torch.setTorchMode(TorchMode::Off));
    expected << 0;
    QTRY_COMPARE(led.written(), expected);

    for (std::size_t i = 0; i < std::size(kMenuLevels); ++i) {
        QVERIFY(torch.setLevel(kMenuLevels[i]));
        QCOMPARE(torch.level(), kMenuLevels[i]);
        QCOMPARE(led.written(), expected); // dark: nothing yet
        QVERIFY(torch.setTorchMode(TorchMode::On));
        expected << atMenuLevels.at(qsizetype(i));
        QTRY_COMPARE(led.written(), expected);
        QVERIFY(torch.isLit());
        QVERIFY(torch.setTorchMode(TorchMode::Off));
        expected << 0;
        QTRY_COMPARE(led.written(), expected);
        QVERIFY(!torch.isLit());
    }
}

void TestLedLevels::aLevelChosenWhileLitAppliesAtOnce_data()
{
    QTest::addColumn<bool>("throughLogind");
    QTest::newRow("file") << false;
    QTest::newRow("logind") << true;
}

void TestLedLevels::aLevelChosenWhileLitAppliesAtOnce()
{
    QFETCH(bool, throughLogind);
    DrivenLed led(throughLogind, "255", m_busAddress, &m_serviceThread, *m_client);
    QVERIFY(led.ready());
    GuardedLed &torch = led.torch();
    QVERIFY(torch.setTorchMode(TorchMode::On));
    QList<qint64> expected{255};
    QTRY_COMPARE(led.written(), expected);

    const struct {
        int percent;
        int level;
        qint64 value;
    } choices[] = {{50, 50, 128}, {1, 1, 3}, {1000, 100, 255}, {-3, 1, 3}, {75, 75, 192}};
    for (const auto &choice : choices) {
        QVERIFY(torch.setLevel(choice.percent));
        QCOMPARE(torch.level(), choice.level);
        expected << choice.value;
        QTRY_COMPARE(led.written(), expected);
        QVERIFY(torch.isLit());
    }

    // A hot LED whose driver lowered the maximum: the level is a share of the one it has now.
    led.tree().write(QStringLiteral("white:flash/max_brightness"), "100\n");
    QVERIFY(torch.setLevel(50));
    expected << 50;
    QTRY_COMPARE(led.written(), expected);

    QVERIFY(torch.setTorchMode(TorchMode::Off));
    expected << 0;
    QTRY_COMPARE(led.written(), expected);
}

// A driver that raises max_brightness from 1 to 255 while the program runs, and lowers it
// back: whether the LED has levels is read again at a switch-on and when asked; a maximum that
// cannot be read leaves the last one.
void TestLedLevels::levelsFollowTheMaximum_data()
{
    aLevelChosenWhileLitAppliesAtOnce_data();
}

void TestLedLevels::levelsFollowTheMaximum()
{
    QFETCH(bool, throughLogind);
    DrivenLed led(throughLogind, "1", m_busAddress, &m_serviceThread, *m_client);
    QVERIFY(led.ready());
    GuardedLed &torch = led.torch();
    const QString maximum = QStringLiteral("white:flash/max_brightness");
    QVERIFY(!torch.hasLevels());
    led.tree().write(maximum, "255\n");
    QVERIFY(!torch.hasLevels()); // not polled
    torch.followLevels();
    QVERIFY(torch.hasLevels());
    QVERIFY(torch.setLevel(50));
    led.tree().write(maximum, "1\n");
    QVERIFY(torch.setTorchMode(TorchMode::On));
    QVERIFY(!torch.hasLevels());
    QTRY_COMPARE(led.written().value(0), 1);
    QVERIFY(torch.setTorchMode(TorchMode::Off));
    QTRY_COMPARE(led.written().constLast(), 0);
    led.tree().write(maximum, "255\n");
    QVERIFY(torch.setTorchMode(TorchMode::On));
    QVERIFY(torch.hasLevels());
    QTRY_COMPARE(led.written().constLast(), 128);
    led.tree().write(maximum, "nonsense\n");
    torch.followLevels();
    QVERIFY(torch.hasLevels());
    QVERIFY(torch.setTorchMode(TorchMode::Off));
}

void TestLedLevels::aLevelChosenWhileDarkWaitsForTheSwitchOn_data()
{
    aLevelChosenWhileLitAppliesAtOnce_data();
}

void TestLedLevels::aLevelChosenWhileDarkWaitsForTheSwitchOn()
{
    QFETCH(bool, throughLogind);
    DrivenLed led(throughLogind, "4095", m_busAddress, &m_serviceThread, *m_client);
    QVERIFY(led.ready());
    GuardedLed &torch = led.torch();

    // What a level chosen in the dark must not do is checked twice: at once, for the file,
    // which is written before setLevel() returns (and read before a later write merges with
    // it); and behind a switch-off, which writes 0 after anything setLevel() sent, for logind,
    // which carries a connection's calls out in their order.

    // Never lit yet.
    QVERIFY(torch.setLevel(25));
    QCOMPARE(led.written(), QList<qint64>());
    QVERIFY(torch.setTorchMode(TorchMode::Off));
    QTRY_COMPARE(led.written(), (QList<qint64>{0}));
    QVERIFY(torch.setTorchMode(TorchMode::On));
    QTRY_COMPARE(led.written(), (QList<qint64>{0, 1024}));
    QVERIFY(torch.setTorchMode(TorchMode::Off));
    QTRY_COMPARE(led.written(), (QList<qint64>{0, 1024, 0}));

    // Lit before, dark now.
    QVERIFY(torch.setLevel(75));
    QCOMPARE(torch.level(), 75);
    QCOMPARE(led.written(), (QList<qint64>{0, 1024, 0}));
    QVERIFY(torch.setTorchMode(TorchMode::Off));
    QTRY_COMPARE(led.written(), (QList<qint64>{0, 1024, 0, 0}));
    QVERIFY(torch.setTorchMode(TorchMode::On));
    QTRY_COMPARE(led.written(), (QList<qint64>{0, 1024, 0, 0, 3072}));
}

void TestLedLevels::blinkingAndSosShineAtTheLevel_data()
{
    aLevelChosenWhileLitAppliesAtOnce_data();
}

// The blink knob knows nothing of levels: every switch-on it makes shines at the one chosen.
void TestLedLevels::blinkingAndSosShineAtTheLevel()
{
    QFETCH(bool, throughLogind);
    DrivenLed led(throughLogind, "4095", m_busAddress, &m_serviceThread, *m_client);
    QVERIFY(led.ready());
    GuardedLed &torch = led.torch();
    QVERIFY(torch.setLevel(25));
    QCOMPARE(led.written(), QList<qint64>());
    VirtualClock clock;
    const std::unique_ptr<Timer> blinkTimer = clock.createTimer();
    TorchSwitch torchSwitch(torch);
    BlinkSequencer blink(*blinkTimer, torch, torchSwitch);
    blinkTimer->setOnTimeout([&blink] { blink.tick(); });

    QVERIFY(torchSwitch.click());
    QList<qint64> expected{1024};
    QTRY_COMPARE(led.written(), expected);
    blink.turnKnob(); // every 0.5 s
    for (const qint64 value : {1024, 0, 1024}) {
        clock.advance(500);
        expected << value;
        QTRY_COMPARE(led.written(), expected);
    }
    // Chosen in a lit phase: at once; in a dark one: at the next lit one.
    QCOMPARE(blink.phase(), BlinkPhase::Lit);
    QVERIFY(torch.setLevel(75));
    expected << 3072;
    QTRY_COMPARE(led.written(), expected);
    clock.advance(500);
    expected << 0;
    QTRY_COMPARE(led.written(), expected);
    QVERIFY(torch.setLevel(50));
    QCOMPARE(led.written(), expected);
    clock.advance(500);
    expected << 2048;
    QTRY_COMPARE(led.written(), expected);

    // SOS from a lit phase: dark, then the nine symbols, each lit at the level and dark after.
    while (blink.knobPosition() != BlinkSequencer::SosPosition)
        blink.turnKnob();
    expected << 0;
    for (int symbol = 0; symbol < int(BlinkSequencer::SosPattern.size()); ++symbol)
        expected << 2048 << 0;
    // Steps shorter than any phase: one write at most each, which the file shows after it.
    for (int step = 0;
         step < 200 && (blink.patternPosition() < int(BlinkSequencer::SosPattern.size()) ||
                        blink.phase() == BlinkPhase::Lit);
         ++step) {
        clock.advance(100);
        led.written();
    }
    QTRY_COMPARE(led.written(), expected);
}

QTEST_GUILESS_MAIN(TestLedLevels)
#include "tst_ledlevels.moc"
