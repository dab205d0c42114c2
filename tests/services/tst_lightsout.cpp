// Lights-out around a torch backend of this test's own: a LED file it writes and nothing
// more. Wrapped, it is put out after a kill, at exit() and at its end, and at the deadline,
// with no code of its own for any of it.

#include "GuardedTorch.h"
#include "TorchBackend.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

using namespace lumiko;

namespace {

// A LED's folder with a brightness file, lit at 1 and dark at 0, and a log of what the
// backend was asked to do at the end.
class PlainLed final : public TorchBackend {
public:
    explicit PlainLed(QString folder) : m_folder(std::move(folder)) {}

    bool hasFlash() const override { return true; }
    bool setTorchMode(TorchMode mode) override { return write(mode == TorchMode::On ? "1" : "0"); }
    bool isLit() const override { return brightness(m_folder) == "1"; }
    bool hasLevels() const override { return false; }
    bool setLevel(int) override { return false; }
    int level() const override { return kFullTorchLevel; }
    void switchOff() override
    {
        QFile log(m_folder + QStringLiteral("/ended"));
        if (log.open(QIODevice::Append))
            log.write("switchOff\n");
        write("0");
    }
    GuardOrder guardOrder() const override { return GuardOrder::ledFiles({m_folder}); }

    static QByteArray brightness(const QString &folder)
    {
        QFile file(folder + QStringLiteral("/brightness"));
        return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : "missing";
    }
    static QByteArray ended(const QString &folder)
    {
        QFile file(folder + QStringLiteral("/ended"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    bool write(const char *value) const
    {
        QFile file(m_folder + QStringLiteral("/brightness"));
        return file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly) &&
               file.write(value) == qint64(qstrlen(value)) && file.write("\n") == 1;
    }

    QString m_folder;
};

LightOptions withGuard(bool guarded)
{
    LightOptions options;
    options.guardProgram = guarded ? QStringLiteral(LUMIKO_LIGHT_GUARD) : QString();
    return options;
}

std::unique_ptr<GuardedTorch> wrapped(const QString &folder, bool guarded)
{
    return std::make_unique<GuardedTorch>(std::make_unique<PlainLed>(folder), withGuard(guarded));
}

// How long after `from` the LED read 0, polled every 5 ms for up to `limitMs`; -1: not by then.
qint64 msUntilDark(const QString &folder, const QElapsedTimer &from, qint64 limitMs)
{
    while (PlainLed::brightness(folder) != "0") {
        if (from.elapsed() > limitMs)
            return -1;
        QThread::msleep(5);
    }
    return from.elapsed();
}

} // namespace

class TestLightsOut : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void aKilledProgramsLightGoesOut();
    void putOutAtTheEnd();
    void putOutAtExit();
    void putOutAtTheDeadline();
    void aLightFoundLitIsTakenOver();
    void withoutAGuardItSaysSo();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_led;
};

void TestLightsOut::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_led = m_dir->filePath(QStringLiteral("white:flash"));
    QVERIFY(QDir().mkpath(m_led));
    QFile file(m_led + QStringLiteral("/brightness"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("0\n"), 2);
}

// Lit through the wrapper, then SIGKILLed: the guard the wrapper started puts it out.
void TestLightsOut::aKilledProgramsLightGoesOut()
{
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::alarm(5);
        const auto torch = wrapped(m_led, true);
        if (torch->setTorchMode(TorchMode::On) && PlainLed::brightness(m_led) == "1" &&
            torch->lightGuard().isRunning())
            ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "not lit, or not guarded");
    QElapsedTimer clock;
    clock.start();
    const qint64 dark = msUntilDark(m_led, clock, 1000);
    QVERIFY2(dark >= 0, "still lit 1 s after the kill");
    qInfo("dark %lld ms after the kill", dark);
    // The guard's doing: the backend was never asked to end.
    QCOMPARE(PlainLed::ended(m_led), QByteArray());
}

void TestLightsOut::putOutAtTheEnd()
{
    pid_t guard = -1;
    {
        const auto torch = wrapped(m_led, true);
        QVERIFY(!torch->lightGuard().isRunning()); // none before the light first goes on
        QVERIFY(torch->setTorchMode(TorchMode::On));
        QCOMPARE(PlainLed::brightness(m_led), QByteArray("1"));
        guard = torch->lightGuard().pid();
        QVERIFY(guard > 0);
    }
    QCOMPARE(PlainLed::brightness(m_led), QByteArray("0"));
    QCOMPARE(PlainLed::ended(m_led), QByteArray("switchOff\n"));
    QCOMPARE(::kill(guard, 0), -1); // gone with the wrapper

    // Put out by the program itself before its end: nothing more to do then.
    {
        const auto torch = wrapped(m_led, true);
        QVERIFY(torch->setTorchMode(TorchMode::On));
        QVERIFY(torch->setTorchMode(TorchMode::Off));
    }
    QCOMPARE(PlainLed::ended(m_led), QByteArray("switchOff\n"));
}

// exit() destroys nothing on the stack: the wrapper's handler puts the light out all the same.
// No guard, so nothing else could.
void TestLightsOut::putOutAtExit()
{
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::alarm(5);
        const auto torch = wrapped(m_led, false);
        // Said by a file: exit()'s status is the leak checker's to change in a sanitizer build.
        if (torch->setTorchMode(TorchMode::On) && PlainLed::brightness(m_led) == "1" &&
            QFile(m_led + QStringLiteral("/lit")).open(QIODevice::WriteOnly))
            std::exit(0);
        ::_exit(1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(QFile::exists(m_led + QStringLiteral("/lit")), "not lit");
    QVERIFY(WIFEXITED(status));
    QCOMPARE(PlainLed::brightness(m_led), QByteArray("0"));
    QCOMPARE(PlainLed::ended(m_led), QByteArray("switchOff\n"));
}

// The deadline goes to the guard, which puts the light out while the program does nothing.
void TestLightsOut::putOutAtTheDeadline()
{
    const auto torch = wrapped(m_led, true);
    QVERIFY(torch->setTorchMode(TorchMode::On));
    QElapsedTimer clock;
    clock.start();
    torch->setDeadline(BootClock::now() + std::chrono::milliseconds(300));
    const qint64 dark = msUntilDark(m_led, clock, 1500);
    QVERIFY2(dark >= 300, qPrintable(QStringLiteral("dark after %1 ms").arg(dark)));
    QVERIFY2(dark <= 800, qPrintable(QStringLiteral("dark after %1 ms").arg(dark)));
    QCOMPARE(PlainLed::ended(m_led), QByteArray());
}

// Lit with no program holding it (one that was killed before its guard acted): the wrapper's
// to put out at its end.
void TestLightsOut::aLightFoundLitIsTakenOver()
{
    QFile file(m_led + QStringLiteral("/brightness"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("1\n"), 2);
    file.close();
    {
        const auto torch = wrapped(m_led, true);
        QVERIFY(torch->isLit());
        QVERIFY(torch->lightGuard().isArmed());
    }
    QCOMPARE(PlainLed::brightness(m_led), QByteArray("0"));
    QCOMPARE(PlainLed::ended(m_led), QByteArray("switchOff\n"));
}

// No guard to start: told once, at the first switch-on, and the light still works.
void TestLightsOut::withoutAGuardItSaysSo()
{
    const auto torch = wrapped(m_led, false);
    int told = 0;
    torch->setOnUnguarded([&told] { ++told; });
    QVERIFY(!torch->isUnguarded());
    QTest::ignoreMessage(QtInfoMsg,
                         "No light guard installed: a killed program leaves the LED as it is");
    QVERIFY(torch->setTorchMode(TorchMode::On));
    QVERIFY(torch->isUnguarded());
    QCOMPARE(told, 1);
    QVERIFY(torch->setTorchMode(TorchMode::Off));
    QVERIFY(torch->setTorchMode(TorchMode::On));
    QCOMPARE(told, 1);
    QCOMPARE(PlainLed::brightness(m_led), QByteArray("1"));
}

QTEST_GUILESS_MAIN(TestLightsOut)
#include "tst_lightsout.moc"
