#include "GuardedTorch.h"
#include "LinuxLedTorch.h"
#include "QuitOnSignal.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <unistd.h>

using namespace lumiko;

namespace {

// Started as a child of the test with this set to a LED directory, the test program plays
// the part of Lumiko's main(): it lights the torch and runs until told to stop.
const char kChildLedDir[] = "LUMIKO_TEST_CHILD_LED_DIR";
const char kChildUnhandled[] = "LUMIKO_TEST_CHILD_UNHANDLED";
// Set as well, the event loop gets stuck as the quit comes (a thread waited for that never
// started).
const char kChildStuck[] = "LUMIKO_TEST_CHILD_STUCK";
// The way out a stuck child is given: shorter than the program's, which would show as an end
// that came too late.
constexpr std::chrono::seconds kStuckWayOut{1};
// Set as well, the way out takes a moment, as Lumiko's window takes one to go down before the
// torch does: time for a repeated signal to arrive while the program is on its way out.
const char kChildSlowWayOut[] = "LUMIKO_TEST_CHILD_SLOW_WAY_OUT";
// Set as well, the child ends through exit() from inside its event loop, as Qt ends a program
// whose display server went away: "lit" with the torch lit, "destroyed" after the torch went
// down normally and something else set the LED to 7.
const char kChildExit[] = "LUMIKO_TEST_CHILD_EXIT";

[[noreturn]] void exitFromEventLoop(const QString &ledDir)
{
    LinuxLedTorchOptions options;
    options.ledDir = ledDir;
    options.guardProgram = QString();
    std::optional<GuardedTorch> torch;
    torch.emplace(std::make_unique<LinuxLedTorch>(options), options);
    if (!torch->setTorchMode(TorchMode::On))
        std::_Exit(5);
    if (qEnvironmentVariable(kChildExit) == QLatin1String("destroyed")) {
        torch.reset();
        QFile file(ledDir + QStringLiteral("/white:flash/brightness"));
        if (!file.open(QIODevice::WriteOnly) || file.write("7\n") != 2)
            std::_Exit(3);
    }
    QTimer::singleShot(0, [] { std::exit(1); });
    QCoreApplication::exec();
    std::_Exit(4);
}

int runChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChildExit))
        exitFromEventLoop(qEnvironmentVariable(kChildLedDir));
    std::optional<QuitOnSignal> quitOnSignal;
    if (qEnvironmentVariableIsSet(kChildStuck))
        quitOnSignal.emplace(QuitOnSignal::endingSignals(), kStuckWayOut);
    else if (!qEnvironmentVariableIsSet(kChildUnhandled))
        quitOnSignal.emplace();
    LinuxLedTorchOptions options;
    options.ledDir = qEnvironmentVariable(kChildLedDir);
    // The program's own handling, without the guard that stands behind it.
    options.guardProgram = QString();
    GuardedTorch torch(std::make_unique<LinuxLedTorch>(options), options);
    if (!torch.setTorchMode(TorchMode::On))
        return 5;
    if (quitOnSignal) {
        QObject::connect(&*quitOnSignal, &QuitOnSignal::received, &app, [] {
            std::puts("quitting");
            std::fflush(stdout);
            while (qEnvironmentVariableIsSet(kChildStuck))
                ::pause();
        });
    }
    std::puts("lit");
    std::fflush(stdout);
    const int status = QCoreApplication::exec();
    if (qEnvironmentVariableIsSet(kChildSlowWayOut))
        QThread::msleep(300);
    return status;
}

// The application's event loop, as main() runs it. Should the signal not get through, it
// still ends, with another code.
int runEventLoop()
{
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, &fallback, [] { QCoreApplication::exit(99); });
    fallback.start(5000);
    return QCoreApplication::exec();
}

struct sigaction currentAction(int signalNumber)
{
    struct sigaction action = {};
    sigaction(signalNumber, nullptr, &action);
    return action;
}

} // namespace

// A flash LED's class directory, dark, in a temporary directory.
class FakeFlash {
public:
    FakeFlash()
    {
        QDir(m_leds.path()).mkpath(QStringLiteral("white:flash"));
        write(QStringLiteral("max_brightness"), "255\n");
        write(QStringLiteral("brightness"), "0\n");
    }
    QString path() const { return m_leds.path(); }
    QByteArray brightness() const
    {
        QFile file(m_leds.filePath(QStringLiteral("white:flash/brightness")));
        // The first line: the torch never truncates, as sysfs takes each write whole.
        return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray();
    }

private:
    void write(const QString &name, const QByteArray &content) const
    {
        QFile file(m_leds.filePath(QStringLiteral("white:flash/") + name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    QTemporaryDir m_leds;
};

// Starts this test program as the child that plays main(), on that LED, with these variables
// set as well; its output comes to the test, its errors go to the test's.
using ChildVariables = QList<std::pair<const char *, QString>>;
void startChild(QProcess &child, const FakeFlash &led, const ChildVariables &extra)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildLedDir), led.path());
    for (const auto &[name, value] : extra)
        environment.insert(QString::fromLatin1(name), value);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
}

class TestQuitOnSignal : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void quitsTheEventLoop_data();
    void quitsTheEventLoop();
    void restoresTheHandlersBefore();
    void oneInstanceAtATime();
    void torchGoesOffWhenTheProgramIsStopped_data();
    void torchGoesOffWhenTheProgramIsStopped();
    void stuckWayOutStillEnds();
    void torchGoesOffAtExit_data();
    void torchGoesOffAtExit();
};

void TestQuitOnSignal::quitsTheEventLoop_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestQuitOnSignal::quitsTheEventLoop()
{
    QFETCH(int, signalNumber);
    {
        QuitOnSignal quitOnSignal;
        QVERIFY(quitOnSignal.isActive());
        QSignalSpy received(&quitOnSignal, &QuitOnSignal::received);

        QTimer::singleShot(0, this, [signalNumber] { std::raise(signalNumber); });
        QCOMPARE(runEventLoop(), 0);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).toInt(), signalNumber);
        // The handler stays: a repeat asks for the quit again instead of ending the program.
        QVERIFY(currentAction(signalNumber).sa_handler != SIG_DFL);
        QTimer::singleShot(0, this, [signalNumber] {
            std::raise(signalNumber);
            std::raise(signalNumber);
        });
        QCOMPARE(runEventLoop(), 0);
        QVERIFY(received.size() >= 2);
    }
    // On the way out after a signal, the rest of the teardown ignores repeats, of each kind.
    for (const int handled : {SIGINT, SIGTERM, SIGHUP}) {
        QVERIFY(currentAction(handled).sa_handler == SIG_IGN);
        std::signal(handled, SIG_DFL);
    }
}

void TestQuitOnSignal::restoresTheHandlersBefore()
{
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous = {};
    QCOMPARE(sigaction(SIGTERM, &ignore, &previous), 0);
    {
        QuitOnSignal quitOnSignal({SIGTERM});
        QVERIFY(currentAction(SIGTERM).sa_handler != SIG_IGN);
    }
    QVERIFY(currentAction(SIGTERM).sa_handler == SIG_IGN);
    sigaction(SIGTERM, &previous, nullptr);
}

void TestQuitOnSignal::oneInstanceAtATime()
{
    QuitOnSignal first({SIGUSR1});
    QTest::ignoreMessage(QtWarningMsg, "Signal handling is already installed");
    {
        const auto before = currentAction(SIGUSR2).sa_handler;
        QuitOnSignal second({SIGUSR2});
        QVERIFY(!second.isActive());
        QVERIFY(currentAction(SIGUSR2).sa_handler == before);
    }
    // The second going away leaves the first working.
    QSignalSpy received(&first, &QuitOnSignal::received);
    QTimer::singleShot(0, this, [] { std::raise(SIGUSR1); });
    QCOMPARE(runEventLoop(), 0);
    QCOMPARE(received.size(), 1);
}

void TestQuitOnSignal::torchGoesOffWhenTheProgramIsStopped_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<QByteArray>("brightnessAfter");

    QTest::newRow("SIGINT") << SIGINT << 1 << true << QByteArray("0");
    QTest::newRow("SIGTERM") << SIGTERM << 1 << true << QByteArray("0");
    QTest::newRow("SIGHUP") << SIGHUP << 1 << true << QByteArray("0");
    // The second arrives while the program is on its way out.
    QTest::newRow("SIGTERM twice") << SIGTERM << 2 << true << QByteArray("0");
    QTest::newRow("SIGINT twice") << SIGINT << 2 << true << QByteArray("0");
    // The others that would end the program at once: Ctrl+\\, signals no one handles, a
    // limit reached, a reader gone.
    QTest::newRow("SIGQUIT") << SIGQUIT << 1 << true << QByteArray("0");
    QTest::newRow("SIGUSR1") << SIGUSR1 << 1 << true << QByteArray("0");
    QTest::newRow("SIGALRM") << SIGALRM << 1 << true << QByteArray("0");
    QTest::newRow("SIGPIPE") << SIGPIPE << 1 << true << QByteArray("0");
    QTest::newRow("SIGXCPU") << SIGXCPU << 1 << true << QByteArray("0");
    QTest::newRow("real-time signal") << SIGRTMIN + 3 << 1 << true << QByteArray("0");
    // Without the handler the program dies with the LED lit: what the handling is for.
    QTest::newRow("SIGTERM unhandled") << SIGTERM << 1 << false << QByteArray("255");
}

void TestQuitOnSignal::torchGoesOffWhenTheProgramIsStopped()
{
    QFETCH(int, signalNumber);
    QFETCH(int, repeats);
    QFETCH(bool, handled);
    QFETCH(QByteArray, brightnessAfter);
    FakeFlash led;
    QProcess child;
    ChildVariables variables;
    if (!handled)
        variables.append({kChildUnhandled, QStringLiteral("1")});
    // A repeat arrives on the way out, which it takes its time for.
    if (repeats > 1)
        variables.append({kChildSlowWayOut, QStringLiteral("1")});
    startChild(child, led, variables);
    QVERIFY(child.waitForStarted(5000));
    QByteArray output;
    while (!output.contains('\n') && child.waitForReadyRead(5000))
        output += child.readAllStandardOutput();
    QCOMPARE(output.trimmed(), QByteArray("lit"));
    QCOMPARE(led.brightness(), QByteArray("255"));

    ::kill(pid_t(child.processId()), signalNumber);
    if (repeats > 1) {
        // Once the first is being acted on, a second one.
        while (!output.contains("quitting") && child.waitForReadyRead(5000))
            output += child.readAllStandardOutput();
        QVERIFY(output.contains("quitting"));
        ::kill(pid_t(child.processId()), signalNumber);
    }
    QVERIFY(child.waitForFinished(5000));
    QCOMPARE(child.exitStatus() == QProcess::NormalExit, handled);
    if (handled)
        QCOMPARE(child.exitCode(), 0);
    QCOMPARE(led.brightness(), brightnessAfter);
}

// Stuck on the way out: the program still ends, the way-out time after the signal (a short one
// here), however it got stuck; the light guard is there for the LED then.
void TestQuitOnSignal::stuckWayOutStillEnds()
{
    FakeFlash led;
    QProcess child;
    startChild(child, led, {{kChildStuck, QStringLiteral("1")}});
    QVERIFY(child.waitForStarted(5000));
    QByteArray output;
    while (!output.contains('\n') && child.waitForReadyRead(5000))
        output += child.readAllStandardOutput();
    QCOMPARE(output.trimmed(), QByteArray("lit"));
    QElapsedTimer clock;
    clock.start();
    ::kill(pid_t(child.processId()), SIGTERM);
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(child.exitCode(), SIGALRM);
    // At the way-out time (the alarm's timer may fire a little early), and well before the
    // program's own would have ended it.
    const qint64 wayOutMs = std::chrono::milliseconds(kStuckWayOut).count();
    const qint64 defaultMs = std::chrono::milliseconds(QuitOnSignal::defaultWayOut).count();
    QVERIFY2(clock.elapsed() >= wayOutMs * 9 / 10 && clock.elapsed() < defaultMs - 1000,
             qPrintable(QString::number(clock.elapsed())));
}

void TestQuitOnSignal::torchGoesOffAtExit_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QByteArray>("brightnessAfter");
    QTest::newRow("lit torch") << QStringLiteral("lit") << QByteArray("0");
    // A torch already gone has nothing left to do at exit, and no one to do it.
    QTest::newRow("torch destroyed before") << QStringLiteral("destroyed") << QByteArray("7");
}

void TestQuitOnSignal::torchGoesOffAtExit()
{
    QFETCH(QString, how);
    QFETCH(QByteArray, brightnessAfter);
    FakeFlash led;
    QProcess child;
    startChild(child, led, {{kChildExit, how}});
    QVERIFY(child.waitForFinished(5000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    QCOMPARE(led.brightness(), brightnessAfter);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kChildLedDir))
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestQuitOnSignal test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quitonsignal.moc"
