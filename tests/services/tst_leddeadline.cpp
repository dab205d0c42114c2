// The auto-off deadline the LED's guard keeps, the program running, stopped or gone.

#include "LedFixture.h"
#include "LightGuard.h"
#include "TimeNamespace.h"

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

class TestLedDeadline : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void guardPutsTheLedOutAtTheDeadline_data();
    void guardPutsTheLedOutAtTheDeadline();
    void aStoppedProgramsLedGoesOutAtTheDeadline();
    void guardFollowsTheDeadline_data();
    void guardFollowsTheDeadline();
    void aLedLitElsewhereAfterTheDeadlineStays();
    void theDeadlineIsOnTheBootClock();
};

// The guard knows the auto-off deadline: past it, a LED still armed goes out by the guard's
// hand while the program runs but does not act (hung on its display, say), and the guard
// stays to guard. One dark by then, or a deadline taken back, is left alone.
void TestLedDeadline::guardPutsTheLedOutAtTheDeadline_data()
{
    QTest::addColumn<bool>("lit");
    QTest::addColumn<bool>("takenBack");
    QTest::newRow("lit") << true << false;
    QTest::newRow("dark") << false << false;
    QTest::newRow("lit, the deadline taken back") << true << true;
}

void TestLedDeadline::guardPutsTheLedOutAtTheDeadline()
{
    QFETCH(bool, lit);
    QFETCH(bool, takenBack);
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    const LinuxLedTorchOptions options = guardedOptionsFor(tree.path());
    GuardedLed torch(options);
    QVERIFY(torch.setTorchMode(TorchMode::On));
    if (!lit) {
        QVERIFY(torch.setTorchMode(TorchMode::Off));
        // Lit by something else meanwhile: not the guard's to put out.
        tree.write(QStringLiteral("white:flash/brightness"), "255\n");
    }
    const auto deadline = BootClock::now() + std::chrono::milliseconds(300);
    torch.setDeadline(deadline);
    if (takenBack)
        torch.setDeadline(std::nullopt);
    const pid_t guard = torch.lightGuard().pid();
    // The program does nothing from here on: only the guard can act.
    const qint64 dark = msUntilDark(tree, deadline, 1500);
    if (lit && !takenBack) {
        QVERIFY2(dark >= 0, "still lit 1.5 s after the deadline");
        QVERIFY2(dark <= 500,
                 qPrintable(QStringLiteral("dark %1 ms after the deadline").arg(dark)));
        qInfo("dark %lld ms after the deadline", dark);
    } else {
        QCOMPARE(dark, qint64(-1));
    }
    // Still guarding.
    QCOMPARE(::kill(guard, 0), 0);
    QCOMPARE(torch.lightGuard().pid(), guard);
}

// The program stopped (SIGSTOP, as a debugger or a frozen desktop does) with the LED lit: the
// guard puts it out at the deadline, and once the program is killed it has nothing more to do.
void TestLedDeadline::aStoppedProgramsLedGoesOutAtTheDeadline()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    const LinuxLedTorchOptions options = guardedOptionsFor(tree.path());
    int pipeFds[2];
    QCOMPARE(::pipe(pipeFds), 0);
    const pid_t child = forkChild(10, [&] {
        ::close(pipeFds[0]);
        GuardedLed torch(options);
        if (!torch.setTorchMode(TorchMode::On))
            ::_exit(1);
        // The boot clock reads the same in every process of the machine.
        const BootClock::time_point deadline = BootClock::now() + std::chrono::milliseconds(300);
        torch.setDeadline(deadline);
        [[maybe_unused]] const ssize_t written = ::write(pipeFds[1], &deadline, sizeof deadline);
        ::raise(SIGSTOP);
    });
    QVERIFY(child >= 0);
    ::close(pipeFds[1]);
    BootClock::time_point deadline;
    const ssize_t got = ::read(pipeFds[0], &deadline, sizeof deadline);
    ::close(pipeFds[0]);
    QCOMPARE(got, ssize_t(sizeof deadline));
    int status = 0;
    QCOMPARE(::waitpid(child, &status, WUNTRACED), child);
    QVERIFY(WIFSTOPPED(status));
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("255"));
    const qint64 dark = msUntilDark(tree, deadline, 1500);
    ::kill(child, SIGKILL);
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(dark >= 0, "still lit 1.5 s after the deadline");
    QVERIFY2(dark <= 500, qPrintable(QStringLiteral("dark %1 ms after the deadline").arg(dark)));
    qInfo("dark %lld ms after the deadline, the program stopped", dark);
}

// A deadline brought forward wakes the guard at once; one put back keeps the LED lit until
// the later one.
void TestLedDeadline::guardFollowsTheDeadline_data()
{
    QTest::addColumn<int>("firstMs");
    QTest::addColumn<int>("thenMs");
    QTest::newRow("brought forward") << 10000 << 300;
    QTest::newRow("put back") << 300 << 1200;
    QTest::newRow("after one that passed") << 1 << 600;
}

void TestLedDeadline::guardFollowsTheDeadline()
{
    QFETCH(int, firstMs);
    QFETCH(int, thenMs);
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    const LinuxLedTorchOptions options = guardedOptionsFor(tree.path());
    GuardedLed torch(options);
    QVERIFY(torch.setTorchMode(TorchMode::Off));
    torch.setDeadline(BootClock::now() + std::chrono::milliseconds(firstMs));
    // The first passes while dark: nothing to put out.
    if (firstMs < 100)
        QTest::qWait(firstMs + 300);
    QVERIFY(torch.setTorchMode(TorchMode::On));
    const auto deadline = BootClock::now() + std::chrono::milliseconds(thenMs);
    torch.setDeadline(deadline);
    if (firstMs < thenMs && firstMs >= 100) {
        // Past the first, the LED stays lit.
        QTest::qWait(firstMs + 400);
        QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("255"));
    }
    const qint64 dark = msUntilDark(tree, deadline, 1500);
    QVERIFY2(dark >= 0, "still lit 1.5 s after the deadline");
    QVERIFY2(dark <= 500, qPrintable(QStringLiteral("dark %1 ms after the deadline").arg(dark)));
}

// Put out at the deadline, then lit by something else: the program's end leaves it lit. One
// the program lit again since is its own again, put out at its end.
void TestLedDeadline::aLedLitElsewhereAfterTheDeadlineStays()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    const GuardOrder order = GuardOrder::ledFiles({tree.ledPath(QStringLiteral("white:flash"))});
    for (const bool relit : {false, true}) {
        {
            LightGuard guard(QStringLiteral("the LED"));
            guard.setProgram(QStringLiteral(LUMIKO_LIGHT_GUARD), [order] { return order; });
            guard.arm();
            tree.write(QStringLiteral("white:flash/brightness"), "255\n");
            const auto deadline = BootClock::now() + std::chrono::milliseconds(100);
            guard.setDeadline(deadline);
            QVERIFY(msUntilDark(tree, deadline, 1500) >= 0);
            guard.setDeadline(std::nullopt);
            if (relit)
                guard.arm();
            tree.write(QStringLiteral("white:flash/brightness"), "255\n");
        }
        QTRY_COMPARE(tree.brightness(QStringLiteral("white:flash")),
                     QByteArray(relit ? "0" : "255"));
        if (!relit) {
            // Nothing comes after it that would show the write that must not come.
            QTest::qWait(200);
            QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("255"));
        }
    }
}

QTEST_GUILESS_MAIN(TestLedDeadline)
// As after an hour asleep: in a time namespace whose boot clock is an hour ahead of the
// monotonic one, a deadline a second ahead on the boot clock is kept by the guard within the
// second, the program doing nothing meanwhile. A guard that read or waited on the monotonic
// clock would keep the LED lit for an hour more.
void TestLedDeadline::theDeadlineIsOnTheBootClock()
{
    if (!timens::inside()) {
        const int status = timens::runAgainInside("theDeadlineIsOnTheBootClock", 3600);
        if (status == timens::kCannot)
            QSKIP("no time namespace can be made here");
        QCOMPARE(status, 0);
        return;
    }
    QVERIFY2(timens::bootAheadMs() >= 3600 * 1000 - 50, "the boot clock was not moved");
    QVERIFY(qAbs(std::chrono::duration_cast<std::chrono::milliseconds>(
                     BootClock::now().time_since_epoch())
                     .count() -
                 timens::readMs(CLOCK_BOOTTIME)) < 50);
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    const LinuxLedTorchOptions options = guardedOptionsFor(tree.path());
    GuardedLed torch(options);
    QVERIFY(torch.setTorchMode(TorchMode::On));
    // A deadline far off first: the one a second ahead comes forward, as a restart brings it.
    torch.setDeadline(BootClock::now() + std::chrono::hours(2));
    QTest::qWait(100);
    const auto deadline = BootClock::now() + std::chrono::seconds(1);
    torch.setDeadline(deadline);
    const qint64 dark = msUntilDark(tree, deadline, 2000);
    QVERIFY2(dark >= 0, "still lit 2 s after the deadline");
    QVERIFY2(dark <= 500, qPrintable(QStringLiteral("dark %1 ms after the deadline").arg(dark)));
    qInfo("dark %lld ms after a deadline on the boot clock, an hour ahead", dark);
}

#include "tst_leddeadline.moc"
