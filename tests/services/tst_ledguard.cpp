// The LED's light guard: what it does at the end, after a kill, when it ends itself or is stopped,
// and how often it is replaced.

#include "GuardRun.h"
#include "LedFixture.h"
#include "LightGuard.h"
#include "PrivateBus.h"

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

class TestLedGuard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void guardActsOnlyWhenLeftLit_data();
    void guardActsOnlyWhenLeftLit();
    void guardSwitchesOffThroughLogind();
    void guardSwitchesOffAfterAKill();
    void aDimmedLedIsDarkAfterTheEnd();
    void aGuardThatEndsIsReplaced();
    void aStoppedGuardStallsNothing();
    void guardsEndedWhileDarkCostNothing();

private:
    PrivateBus m_privateBus;
    QString m_busAddress;
    QThread m_serviceThread;
    std::optional<QDBusConnection> m_client;
};

void TestLedGuard::initTestCase()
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

void TestLedGuard::cleanupTestCase()
{
    m_client.reset();
    m_serviceThread.quit();
    m_serviceThread.wait();
}

// The guard as Lumiko runs it, told through its page what Lumiko did last: it switches the
// LED off at the end of its socket only when the last word was "lit"; a LED something else lit
// after Lumiko switched it off stays as it is.
void TestLedGuard::guardActsOnlyWhenLeftLit_data()
{
    QTest::addColumn<QByteArray>("said"); // a: armed, d: disarmed
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("lit") << QByteArray("a") << QByteArray("0");
    QTest::newRow("lit, dark, lit") << QByteArray("ada") << QByteArray("0");
    QTest::newRow("lit, then dark: lit elsewhere since") << QByteArray("ad") << QByteArray("255");
    QTest::newRow("never lit") << QByteArray() << QByteArray("255");
}

void TestLedGuard::guardActsOnlyWhenLeftLit()
{
    QFETCH(QByteArray, said);
    QFETCH(QByteArray, after);
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    tree.write(QStringLiteral("white:flash/brightness"), "255\n");
    pid_t pid = -1;
    {
        LightGuard guard(QStringLiteral("the LED"));
        const GuardOrder order =
            GuardOrder::ledFiles({tree.ledPath(QStringLiteral("white:flash"))});
        guard.setProgram(QStringLiteral(LUMIKO_LIGHT_GUARD), [order] { return order; });
        guard.arm(); // started by the first word, as the torch does
        for (char word : said) {
            if (word == 'a')
                guard.arm();
            else
                guard.disarm();
        }
        if (said.isEmpty())
            guard.disarm();
        pid = guard.pid();
        // Still there while its socket is open, whatever it was told. Nothing the guard does
        // comes after what it must not do here (end, or touch the LED): watched for a while.
        QTest::qWait(200);
        QCOMPARE(::kill(pid, 0), 0);
        QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("255"));
    }
    QTRY_COMPARE(tree.brightness(QStringLiteral("white:flash")), after);
    QTRY_COMPARE(::kill(pid, 0), -1);
}

void TestLedGuard::guardSwitchesOffThroughLogind()
{
    StandInLogind logind(m_busAddress, &m_serviceThread, true);
    QVERIFY(logind.ready());
    QCOMPARE(runLightGuard(
                 {QStringLiteral("led-logind"), QStringLiteral("white:flash"), m_busAddress}, true),
             0);
    QCOMPARE(logind.session->values(), (QList<qint64>{0}));
    QCOMPARE(logind.session->calls().value(0).arguments.value(1).toString(),
             QStringLiteral("white:flash"));
}

// A process that lit the LED is killed: its guard, started with the torch, switches the LED
// off at once. One that ended properly leaves no guard behind.
void TestLedGuard::guardSwitchesOffAfterAKill()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    const LinuxLedTorchOptions options = guardedOptionsFor(tree.path());
    auto torch = std::make_unique<GuardedLed>(options);
    QVERIFY(!torch->lightGuard().isRunning()); // not before the torch first lights
    QVERIFY(torch->setTorchMode(TorchMode::On));
    QVERIFY(torch->lightGuard().isRunning());
    const pid_t guard = torch->lightGuard().pid();
    QVERIFY(torch->setTorchMode(TorchMode::Off));
    QVERIFY(torch->setTorchMode(TorchMode::On));
    torch.reset();
    // Gone with the object that started it, and the LED dark by the object's own hand.
    QCOMPARE(::kill(guard, 0), -1);
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("0"));

    const pid_t child = forkChild(5, [&] {
        GuardedLed lit(options);
        // Killed only once the LED is lit.
        if (lit.setTorchMode(TorchMode::On) &&
            tree.brightness(QStringLiteral("white:flash")) == "255")
            ::kill(::getpid(), SIGKILL);
    });
    QVERIFY(child >= 0);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    QElapsedTimer clock;
    clock.start();
    QTRY_COMPARE_WITH_TIMEOUT(tree.brightness(QStringLiteral("white:flash")), QByteArray("0"), 500);
    qInfo("dark %lld ms after the kill", qint64(clock.elapsed()));
}

// Lit below its maximum, the LED goes dark at the end all the same: by the torch's own hand,
// or by the guard's after a kill.
void TestLedGuard::aDimmedLedIsDarkAfterTheEnd()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    const LinuxLedTorchOptions options = guardedOptionsFor(tree.path());
    {
        GuardedLed torch(options);
        QVERIFY(torch.setLevel(25));
        QVERIFY(torch.setTorchMode(TorchMode::On));
        QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("64"));
        QVERIFY(torch.isLit());
    }
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("0"));

    const pid_t child = forkChild(5, [&] {
        GuardedLed lit(options);
        // Dimmed once lit: the guard was armed at full and stays armed.
        if (lit.setTorchMode(TorchMode::On) && lit.setLevel(1) &&
            tree.brightness(QStringLiteral("white:flash")) == "3")
            ::kill(::getpid(), SIGKILL);
    });
    QVERIFY(child >= 0);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    QTRY_COMPARE_WITH_TIMEOUT(tree.brightness(QStringLiteral("white:flash")), QByteArray("0"), 500);
}

// A guard that ends while the LED is lit (killed, say) is replaced at once and reaped; one that
// ends while the LED is dark is replaced at the next switch-on.
void TestLedGuard::aGuardThatEndsIsReplaced()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    const LinuxLedTorchOptions options = guardedOptionsFor(tree.path());
    GuardedLed torch(options);
    QVERIFY(torch.setTorchMode(TorchMode::On));
    for (int round = 0; round < 3; ++round) {
        const pid_t killed = torch.lightGuard().pid();
        QCOMPARE(::kill(killed, SIGKILL), 0);
        QTRY_VERIFY(torch.lightGuard().isRunning() && torch.lightGuard().pid() != killed);
        QCOMPARE(::kill(killed, 0), -1); // reaped: no zombie left
    }
    QVERIFY(torch.setTorchMode(TorchMode::Off));
    const pid_t idle = torch.lightGuard().pid();
    QCOMPARE(::kill(idle, SIGKILL), 0);
    QTRY_VERIFY(!torch.lightGuard().isRunning());
    // Not replaced while dark: no event follows the one that must not come, so watched for a
    // while.
    QTest::qWait(100);
    QVERIFY(!torch.lightGuard().isRunning());
    QVERIFY(torch.setTorchMode(TorchMode::On));
    QVERIFY(torch.lightGuard().isRunning());
    QVERIFY(torch.lightGuard().pid() != idle);
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("255"));
}

// Telling the guard never waits on it: with the guard stopped, a thousand switches go through,
// and a process killed with the LED lit still leaves it dark once the guard runs again.
void TestLedGuard::aStoppedGuardStallsNothing()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    const LinuxLedTorchOptions options = guardedOptionsFor(tree.path());
    int pipeFds[2];
    QCOMPARE(::pipe(pipeFds), 0);
    const pid_t child = forkChild(20, [&] {
        ::close(pipeFds[0]);
        GuardedLed torch(options);
        if (!torch.setTorchMode(TorchMode::On))
            ::_exit(1);
        pid_t guard = torch.lightGuard().pid();
        ::kill(guard, SIGSTOP);
        // Ends lit: an odd number of switches.
        for (int i = 0; i < 1001; ++i)
            if (!torch.setTorchMode(i % 2 == 0 ? TorchMode::Off : TorchMode::On))
                ::_exit(1);
        if (tree.brightness(QStringLiteral("white:flash")) != "0" ||
            torch.lightGuard().pid() != guard)
            ::_exit(1);
        if (!torch.setTorchMode(TorchMode::On))
            ::_exit(1);
        [[maybe_unused]] const ssize_t written = ::write(pipeFds[1], &guard, sizeof guard);
        ::kill(::getpid(), SIGKILL);
    });
    QVERIFY(child >= 0);
    ::close(pipeFds[1]);
    pid_t guard = -1;
    const ssize_t got = ::read(pipeFds[0], &guard, sizeof guard);
    ::close(pipeFds[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the switches did not all go");
    QCOMPARE(got, ssize_t(sizeof guard));
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("255"));
    QCOMPARE(::kill(guard, SIGCONT), 0);
    QTRY_COMPARE_WITH_TIMEOUT(tree.brightness(QStringLiteral("white:flash")), QByteArray("0"), 500);
}

// Guards killed while the LED is dark do not use up the replacements: twenty-five of them,
// then twenty killed while lit are still replaced; the twenty-first lost while lit leaves the
// torch unguarded, and says so.
void TestLedGuard::guardsEndedWhileDarkCostNothing()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    const LinuxLedTorchOptions options = guardedOptionsFor(tree.path());
    GuardedLed torch(options);
    int told = 0;
    torch.setOnUnguarded([&told] { ++told; });
    for (int round = 0; round < 25; ++round) {
        QVERIFY(torch.setTorchMode(TorchMode::On));
        QVERIFY(torch.setTorchMode(TorchMode::Off));
        const pid_t guard = torch.lightGuard().pid();
        // Past the moments after its start, when an end counts whatever the LED does.
        QTest::qWait(300);
        QCOMPARE(::kill(guard, SIGKILL), 0);
        QTRY_VERIFY(!torch.lightGuard().isRunning());
    }
    QVERIFY(!torch.isUnguarded());
    QVERIFY(torch.setTorchMode(TorchMode::On));
    for (int round = 0; round < 20; ++round) {
        const pid_t guard = torch.lightGuard().pid();
        QCOMPARE(::kill(guard, SIGKILL), 0);
        QTRY_VERIFY(torch.lightGuard().isRunning() && torch.lightGuard().pid() != guard);
    }
    QVERIFY(!torch.isUnguarded());
    QCOMPARE(told, 0);
    QCOMPARE(::kill(torch.lightGuard().pid(), SIGKILL), 0);
    QTRY_VERIFY(torch.isUnguarded());
    QCOMPARE(told, 1);
    QVERIFY(!torch.lightGuard().isRunning());
    // The torch itself still works.
    QVERIFY(torch.setTorchMode(TorchMode::Off));
    QVERIFY(torch.setTorchMode(TorchMode::On));
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("255"));
}

QTEST_GUILESS_MAIN(TestLedGuard)
#include "tst_ledguard.moc"
