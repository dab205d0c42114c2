#include "BlinkSequencer.h"
#include "GuardRun.h"
#include "LightGuard.h"
#include "LinuxLedTorch.h"
#include "PrivateBus.h"
#include "TimeNamespace.h"
#include "TorchSwitch.h"
#include "VirtualClock.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVirtualObject>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <array>
#include <chrono>
#include <climits>
#include <csignal>
#include <memory>
#include <optional>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lumiko;

namespace {

// A LED class directory of the shape the kernel gives it, in a temporary directory.
class LedTree {
public:
    QString path() const { return m_dir.path(); }
    QString ledPath(const QString &name) const { return m_dir.filePath(name); }

    // row: "name|colour|max_brightness"; an empty colour or maximum leaves that file out.
    void add(const QString &row, bool brightnessWritable = true) const
    {
        const QStringList parts = row.split(QLatin1Char('|'));
        const QString name = parts.value(0);
        QVERIFY(QDir(path()).mkpath(name));
        if (!parts.value(1).isEmpty())
            write(name + QStringLiteral("/color"), parts.value(1).toUtf8() + '\n');
        if (!parts.value(2).isEmpty())
            write(name + QStringLiteral("/max_brightness"), parts.value(2).toUtf8() + '\n');
        // The tests run as root, whom no mode bits stop: a directory in the file's place is
        // what cannot be opened for writing whoever asks.
        if (brightnessWritable)
            write(name + QStringLiteral("/brightness"), "0\n");
        else
            QVERIFY(QDir(path()).mkpath(name + QStringLiteral("/brightness")));
    }

    void write(const QString &relative, const QByteArray &content) const
    {
        QFile file(m_dir.filePath(relative));
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
        file.write(content);
    }

    // The brightness file's first line, or "missing". The torch never truncates (sysfs takes
    // each write whole): a shorter value leaves the tail of a longer one after its line.
    QByteArray brightness(const QString &name) const
    {
        QFile file(m_dir.filePath(name + QStringLiteral("/brightness")));
        if (!file.open(QIODevice::ReadOnly))
            return "missing";
        return file.readLine().trimmed();
    }

private:
    QTemporaryDir m_dir;
};

LinuxLedTorchOptions optionsFor(const QString &dir)
{
    LinuxLedTorchOptions options;
    options.ledDir = dir;
    // No guard but where a test asks for it: these run the torch in this process alone.
    options.guardProgram = QString();
    return options;
}

// Stands in for logind's session object: records each call and answers it, or, when told
// to, never answers. Lives in its own thread, so it answers even while the test's thread
// waits in a blocking call. A delay before recording tells a caller that waited for the
// answer from one that did not.
class StandInSession final : public QDBusVirtualObject {
public:
    struct Call {
        QString path, interface, member, signature;
        QVariantList arguments;
    };

    StandInSession(bool answers, int delayMs) : m_answers(answers), m_delayMs(delayMs) {}

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        QThread::msleep(m_delayMs);
        {
            QMutexLocker lock(&m_mutex);
            m_calls.append({message.path(), message.interface(), message.member(),
                            message.signature(), message.arguments()});
        }
        if (m_answers)
            connection.send(message.createReply());
        return true;
    }

    QList<Call> calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }

    // The brightness values of the recorded calls; -1 marks a call of another shape.
    QList<qint64> values() const
    {
        QList<qint64> result;
        for (const Call &call : calls()) {
            const bool shaped = call.interface == QLatin1String("org.freedesktop.login1.Session") &&
                                call.member == QLatin1String("SetBrightness") &&
                                call.signature == QLatin1String("ssu") &&
                                call.arguments.value(0).toString() == QLatin1String("leds");
            result.append(shaped ? qint64(call.arguments.value(2).toUInt()) : -1);
        }
        return result;
    }

private:
    const bool m_answers;
    const unsigned long m_delayMs;
    mutable QMutex m_mutex;
    QList<Call> m_calls;
};

// The stand-in registered on its own connection to the private bus, under logind's name
// when `ownsName` (a bus where logind does not run otherwise).
class StandInLogind {
public:
    StandInLogind(const QString &address, QThread *thread, bool answers, bool ownsName = true,
                  int delayMs = 0)
        : session(std::make_unique<StandInSession>(answers, delayMs)),
          m_connectionName(QStringLiteral("standin-%1").arg(++s_count)),
          m_bus(QDBusConnection::connectToBus(address, m_connectionName))
    {
        session->moveToThread(thread);
        m_registered =
            m_bus.registerVirtualObject(QStringLiteral("/org/freedesktop/login1/session/auto"),
                                        session.get(), QDBusConnection::SingleNode);
        if (ownsName)
            m_registered =
                m_registered && m_bus.registerService(QStringLiteral("org.freedesktop.login1"));
    }
    ~StandInLogind()
    {
        m_bus.unregisterService(QStringLiteral("org.freedesktop.login1"));
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/login1/session/auto"));
        QDBusConnection::disconnectFromBus(m_connectionName);
        // Goes in its own thread, after any call still queued for it.
        session.release()->deleteLater();
    }
    bool ready() const { return m_bus.isConnected() && m_registered; }
    // The stand-in's own address on the bus, which reaches it with or without logind's name.
    QString uniqueName() const { return m_bus.baseService(); }

    std::unique_ptr<StandInSession> session;

private:
    static inline int s_count = 0;
    QString m_connectionName;
    QDBusConnection m_bus;
    bool m_registered = false;
};

// The levels the menu offers, and what they write to an on/off LED, one of a few steps, and
// 8- and 12-bit ones.
constexpr int kMenuLevels[] = {25, 50, 75, 100};
struct MenuBrightness {
    quint32 maximum;
    std::array<quint32, std::size(kMenuLevels)> values;
};
constexpr MenuBrightness kMenuBrightness[] = {
    {1, {1, 1, 1, 1}},
    {3, {1, 2, 3, 3}},
    {255, {64, 128, 192, 255}},
    {4095, {1024, 2048, 3072, 4095}},
};

// A white flash LED of the given maximum and a torch driving it: by its file, or, with the
// file out of reach, through a stand-in logind. Keeps every value that reaches the LED.
class DrivenLed {
public:
    DrivenLed(bool throughLogind, const QByteArray &maximum, const QString &busAddress,
              QThread *serviceThread, const QDBusConnection &client)
        : m_throughLogind(throughLogind)
    {
        m_tree.add(QStringLiteral("white:flash|white|") + QString::fromLatin1(maximum),
                   !throughLogind);
        LinuxLedTorchOptions options = optionsFor(m_tree.path());
        if (throughLogind) {
            m_logind.emplace(busAddress, serviceThread, true);
            options.bus = client;
        }
        m_torch.emplace(options);
        // Watched from now on: finding the route opened the file for writing too.
        m_watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (!throughLogind && m_watch >= 0 &&
            ::inotify_add_watch(m_watch, QFile::encodeName(brightnessPath()).constData(),
                                IN_CLOSE_WRITE) < 0) {
            ::close(m_watch);
            m_watch = -1;
        }
    }
    ~DrivenLed()
    {
        if (m_watch >= 0)
            ::close(m_watch);
    }

    bool ready() const
    {
        return m_torch->hasFlash() && m_torch->usesLogind() == m_throughLogind &&
               (m_throughLogind ? m_logind->ready() : m_watch >= 0);
    }

    LinuxLedTorch &torch() { return *m_torch; }
    const LedTree &tree() const { return m_tree; }

    // The values set on the LED so far, in order. Through logind, each call as it arrived;
    // by the file, the value each write left, seen when this is called. inotify merges
    // writes not read yet, so this is called after every command that may write.
    QList<qint64> written()
    {
        if (m_throughLogind)
            return m_logind->session->values();
        alignas(inotify_event) char events[4096];
        ssize_t count;
        while ((count = ::read(m_watch, events, sizeof events)) > 0) {
            for (ssize_t at = 0; at < count;) {
                const auto *event = reinterpret_cast<const inotify_event *>(events + at);
                bool number = false;
                const qint64 value =
                    m_tree.brightness(QStringLiteral("white:flash")).toLongLong(&number);
                m_fileWrites.append(number ? value : -1);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return m_fileWrites;
    }

private:
    QString brightnessPath() const
    {
        return m_tree.ledPath(QStringLiteral("white:flash/brightness"));
    }

    bool m_throughLogind;
    LedTree m_tree;
    std::optional<StandInLogind> m_logind;
    std::optional<LinuxLedTorch> m_torch; // goes first: its last call still finds logind
    int m_watch = -1;
    QList<qint64> m_fileWrites;
};

} // namespace

class TestLedTorch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void picksTheFlashLed_data();
    void picksTheFlashLed();
    void noFlashWithoutASuitableLed_data();
    void noFlashWithoutASuitableLed();
    void writesMaxBrightnessAndZero_data();
    void writesMaxBrightnessAndZero();
    void everyCommandWrites();
    void survivesTheLedVanishing();
    void switchesOffAtTheEnd_data();
    void switchesOffAtTheEnd();
    void oddBrightnessFilesAreNoTorch_data();
    void oddBrightnessFilesAreNoTorch();
    void oneDriverPerLed();
    void lockCoversTheLedThatCameBack();
    void failedCommandLeavesTheLedAsItWas();
    void readsTheLedBack();
    void takesOverALedLeftLit();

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

    void logindCarriesTheCommands();
    void logindSwitchesOffAtTheEnd_data();
    void logindSwitchesOffAtTheEnd();
    void noFlashWithoutLogind_data();
    void noFlashWithoutLogind();
    void silentLogindDoesNotHang();

    void neverFollowsNorTruncates_data();
    void neverFollowsNorTruncates();
    void readsTheMaximumAtEachSwitchOn();
    void guardActsOnlyWhenLeftLit_data();
    void guardActsOnlyWhenLeftLit();
    void guardSwitchesOffThroughLogind();
    void guardSwitchesOffAfterAKill();
    void aDimmedLedIsDarkAfterTheEnd();
    void aGuardThatEndsIsReplaced();
    void aStoppedGuardStallsNothing();
    void guardPutsTheLedOutAtTheDeadline_data();
    void guardPutsTheLedOutAtTheDeadline();
    void aStoppedProgramsLedGoesOutAtTheDeadline();
    void guardFollowsTheDeadline_data();
    void guardFollowsTheDeadline();
    void aLedLitElsewhereAfterTheDeadlineStays();
    void theDeadlineIsOnTheBootClock();
    void guardsEndedWhileDarkCostNothing();

private:
    PrivateBus m_privateBus;
    QString m_busAddress;
    QThread m_serviceThread;
    std::optional<QDBusConnection> m_client;
};

void TestLedTorch::initTestCase()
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

void TestLedTorch::cleanupTestCase()
{
    m_client.reset();
    m_serviceThread.quit();
    m_serviceThread.wait();
}

void TestLedTorch::picksTheFlashLed_data()
{
    QTest::addColumn<QStringList>("leds");
    QTest::addColumn<QString>("expected");

    QTest::newRow("white flash over a red torch sorted first")
        << QStringList{"red:torch|red|1", "white:flash|white|255"} << "white:flash";
    QTest::newRow("white torch over an amber flash sorted first")
        << QStringList{"amber:flash|amber|255", "white:torch|white|15"} << "white:torch";
    QTest::newRow("no colour files: first in sorted order")
        << QStringList{"led2:flash||255", "led1:torch||255"} << "led1:torch";
    QTest::newRow("no colour files: white by its name")
        << QStringList{"amber:flash||255", "white:torch||255"} << "white:torch";
    QTest::newRow("no white one: first in sorted order")
        << QStringList{"red:torch|red|1", "blue:flash|blue|1"} << "blue:flash";
    QTest::newRow("two white ones: first in sorted order")
        << QStringList{"white:torch|white|1", "main:flash|white|1"} << "main:flash";
    QTest::newRow("other LEDs around it")
        << QStringList{"input0::capslock||1", "white:status|white|255", "rgb:torch||3", "mmc0::||1"}
        << "rgb:torch";
    QTest::newRow("one without max_brightness or at 0 cannot light")
        << QStringList{"a:flash|white|", "b:flash|white|0", "c:torch||7"} << "c:torch";
    QTest::newRow("spaces around the maximum") << QStringList{"a:flash|| 9 "} << "a:flash";
}

void TestLedTorch::picksTheFlashLed()
{
    QFETCH(QStringList, leds);
    QFETCH(QString, expected);
    LedTree tree;
    for (const QString &led : std::as_const(leds))
        tree.add(led);

    QCOMPARE(LinuxLedTorch::findLed(tree.path()), expected);
    const LinuxLedTorch torch(optionsFor(tree.path()));
    QCOMPARE(torch.ledName(), expected);
    QVERIFY(torch.hasFlash());
    QVERIFY(!torch.usesLogind());
}

void TestLedTorch::noFlashWithoutASuitableLed_data()
{
    QTest::addColumn<QStringList>("leds");
    QTest::addColumn<bool>("dirExists");

    QTest::newRow("empty directory") << QStringList{} << true;
    QTest::newRow("missing directory") << QStringList{} << false;
    QTest::newRow("only other LEDs")
        << QStringList{"input0::capslock||1", "platform::mute||1", "white:status|white|255"}
        << true;
    QTest::newRow("names that only look alike")
        << QStringList{"white:flashlight|white|255", "torch||255", "flash:white|white|255",
                       "white:torch:0||255"}
        << true;
    QTest::newRow("a flash that cannot light") << QStringList{"white:flash|white|0"} << true;
    QTest::newRow("maximum not a number") << QStringList{"white:flash|white|bright"} << true;
    QTest::newRow("negative maximum") << QStringList{"white:flash|white|-255"} << true;
    QTest::newRow("maximum beyond the kernel's type")
        << QStringList{"white:flash|white|99999999999"} << true;
    QTest::newRow("spaces inside the maximum") << QStringList{"white:flash|white|2 55"} << true;
}

void TestLedTorch::noFlashWithoutASuitableLed()
{
    QFETCH(QStringList, leds);
    QFETCH(bool, dirExists);
    LedTree tree;
    for (const QString &led : std::as_const(leds))
        tree.add(led);
    // A plain file named like a flash LED is no LED.
    tree.write(QStringLiteral("white:torch"), "0\n");
    const QString dir = dirExists ? tree.path() : tree.path() + QStringLiteral("/absent");

    LinuxLedTorch torch(optionsFor(dir));
    QVERIFY(!torch.hasFlash());
    QCOMPARE(torch.ledName(), QString());
    torch.setTorchMode(TorchMode::On);
    torch.setTorchMode(TorchMode::Off);
    QCOMPARE(QDir(dir).exists(), dirExists);
    for (const QString &led : std::as_const(leds))
        QCOMPARE(tree.brightness(led.section(QLatin1Char('|'), 0, 0)), QByteArray("0"));
}

void TestLedTorch::writesMaxBrightnessAndZero_data()
{
    QTest::addColumn<QByteArray>("maxBrightness");
    QTest::newRow("255") << QByteArray("255");
    QTest::newRow("on/off LED") << QByteArray("1");
    QTest::newRow("wide range") << QByteArray("4294967295");
}

void TestLedTorch::writesMaxBrightnessAndZero()
{
    QFETCH(QByteArray, maxBrightness);
    LedTree tree;
    tree.add(QStringLiteral("red:torch|red|1"));
    tree.add(QStringLiteral("white:flash|white|") + QString::fromLatin1(maxBrightness));
    LinuxLedTorch torch(optionsFor(tree.path()));
    QVERIFY(torch.hasFlash());

    torch.setTorchMode(TorchMode::On);
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), maxBrightness);
    torch.setTorchMode(TorchMode::Off);
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("0"));
    torch.setTorchMode(TorchMode::On);
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), maxBrightness);
    // The other LED is never touched.
    QCOMPARE(tree.brightness(QStringLiteral("red:torch")), QByteArray("0"));
}

void TestLedTorch::everyCommandWrites()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    LinuxLedTorch torch(optionsFor(tree.path()));

    // Something else changes the LED between two commands of the same kind.
    torch.setTorchMode(TorchMode::On);
    tree.write(QStringLiteral("white:flash/brightness"), "0\n");
    torch.setTorchMode(TorchMode::On);
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("255"));

    torch.setTorchMode(TorchMode::Off);
    tree.write(QStringLiteral("white:flash/brightness"), "37\n");
    torch.setTorchMode(TorchMode::Off);
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("0"));
}

void TestLedTorch::survivesTheLedVanishing()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    LinuxLedTorch torch(optionsFor(tree.path()));
    torch.setTorchMode(TorchMode::On);
    const QRegularExpression failure(QStringLiteral("brightness of white:flash failed"));

    // Gone: the commands fail quietly after one warning, and recreate nothing.
    QVERIFY(QDir(tree.ledPath(QStringLiteral("white:flash"))).removeRecursively());
    QTest::ignoreMessage(QtWarningMsg, failure);
    QTest::failOnWarning(failure);
    torch.setTorchMode(TorchMode::Off);
    torch.setTorchMode(TorchMode::On);
    torch.setTorchMode(TorchMode::Off);
    QVERIFY(!QFileInfo::exists(tree.ledPath(QStringLiteral("white:flash"))));

    // Back (a driver reloaded): the next command writes again.
    tree.add(QStringLiteral("white:flash|white|255"));
    torch.setTorchMode(TorchMode::On);
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("255"));

    // Only the brightness file gone: still no plain file in its place.
    QVERIFY(QFile::remove(tree.ledPath(QStringLiteral("white:flash/brightness"))));
    QTest::ignoreMessage(QtWarningMsg, failure);
    torch.setTorchMode(TorchMode::Off);
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("missing"));
}

void TestLedTorch::switchesOffAtTheEnd_data()
{
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QByteArray>("afterEnd");

    // Before the end, something else sets the LED to 42; only a LED this torch lit is
    // switched off.
    QTest::newRow("lit") << "on" << QByteArray("0");
    QTest::newRow("lit twice") << "on,on" << QByteArray("0");
    QTest::newRow("lit, then switched off") << "on,off" << QByteArray("42");
    QTest::newRow("only switched off") << "off" << QByteArray("42");
    QTest::newRow("never commanded") << "" << QByteArray("42");
}

void TestLedTorch::switchesOffAtTheEnd()
{
    QFETCH(QString, commands);
    QFETCH(QByteArray, afterEnd);
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    {
        LinuxLedTorch torch(optionsFor(tree.path()));
        for (const QString &command : commands.split(QLatin1Char(','), Qt::SkipEmptyParts))
            torch.setTorchMode(command == QLatin1String("on") ? TorchMode::On : TorchMode::Off);
        tree.write(QStringLiteral("white:flash/brightness"), "42\n");
    }
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), afterEnd);
}

void TestLedTorch::oddBrightnessFilesAreNoTorch_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("directory") << "directory";
    QTest::newRow("link to /dev/full") << "full";
}

void TestLedTorch::oddBrightnessFilesAreNoTorch()
{
    QFETCH(QString, kind);
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    const QString brightness = tree.ledPath(QStringLiteral("white:flash/brightness"));
    QVERIFY(QFile::remove(brightness));
    const QByteArray path = QFile::encodeName(brightness);
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(path.constData(), 0644), 0);
    else if (kind == QLatin1String("directory"))
        QVERIFY(QDir().mkpath(brightness));
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), brightness));

    LinuxLedTorchOptions options = optionsFor(tree.path());
    options.bus = QDBusConnection(QStringLiteral("never-connected"));
    QElapsedTimer clock;
    clock.start();
    LinuxLedTorch torch(options);
    QVERIFY(!torch.hasFlash());
    QVERIFY(!torch.setTorchMode(TorchMode::On));
    QVERIFY(!torch.isLit());
    // Nothing in the LED's place holds the program up.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
}

void TestLedTorch::oneDriverPerLed()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    auto first = std::make_unique<LinuxLedTorch>(optionsFor(tree.path()));
    QVERIFY(first->hasFlash());
    QVERIFY(first->setTorchMode(TorchMode::On));
    {
        // The second finds the LED taken: no torch, and its end leaves the first one's lit.
        QTest::ignoreMessage(QtInfoMsg, "white:flash is driven by another program: no torch");
        LinuxLedTorch second(optionsFor(tree.path()));
        QVERIFY(!second.hasFlash());
        QVERIFY(!second.setTorchMode(TorchMode::Off));
    }
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("255"));

    // The claim goes with its holder.
    first.reset();
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("0"));
    LinuxLedTorch third(optionsFor(tree.path()));
    QVERIFY(third.hasFlash());
}

void TestLedTorch::lockCoversTheLedThatCameBack()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    LinuxLedTorch torch(optionsFor(tree.path()));
    QVERIFY(torch.setTorchMode(TorchMode::On));
    const QString led = tree.ledPath(QStringLiteral("white:flash"));

    // Gone and back: a new file, which this torch claims on its next command.
    QVERIFY(QDir(led).removeRecursively());
    tree.add(QStringLiteral("white:flash|white|255"));
    QVERIFY(torch.setTorchMode(TorchMode::On));
    {
        QTest::ignoreMessage(QtInfoMsg, "white:flash is driven by another program: no torch");
        LinuxLedTorch other(optionsFor(tree.path()));
        QVERIFY(!other.hasFlash());
    }

    // Gone and back while another program started and took it: this one keeps off it.
    QVERIFY(QDir(led).removeRecursively());
    tree.add(QStringLiteral("white:flash|white|255"));
    LinuxLedTorch other(optionsFor(tree.path()));
    QVERIFY(other.hasFlash());
    QVERIFY(other.setTorchMode(TorchMode::On));
    QTest::ignoreMessage(QtWarningMsg,
                         "Setting the brightness of white:flash failed: driven by another program");
    QVERIFY(!torch.setTorchMode(TorchMode::Off));
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("255"));
}

void TestLedTorch::failedCommandLeavesTheLedAsItWas()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    const QString brightness = tree.ledPath(QStringLiteral("white:flash/brightness"));
    const QRegularExpression failure(QStringLiteral("brightness of white:flash failed"));
    {
        LinuxLedTorch torch(optionsFor(tree.path()));
        QVERIFY(torch.setTorchMode(TorchMode::On));
        QVERIFY(torch.isLit());

        // Out of reach while lit (root ignores mode bits; a directory stops anyone): the off
        // command fails, one warning for the run, and the LED counts as still lit.
        QVERIFY(QFile::remove(brightness));
        QVERIFY(QDir().mkpath(brightness));
        QTest::ignoreMessage(QtWarningMsg, failure);
        QTest::failOnWarning(failure);
        for (int i = 0; i < 5; ++i) {
            QVERIFY(!torch.setTorchMode(TorchMode::Off));
            QVERIFY(torch.isLit());
        }

        // Back, still lit, before the end: the end switches it off.
        QVERIFY(QDir().rmdir(brightness));
        tree.write(QStringLiteral("white:flash/brightness"), "255\n");
    }
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("0"));
}

void TestLedTorch::readsTheLedBack()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    LinuxLedTorch torch(optionsFor(tree.path()));
    QVERIFY(!torch.isLit());
    tree.write(QStringLiteral("white:flash/brightness"), "37\n");
    QVERIFY(torch.isLit());
    QVERIFY(torch.setTorchMode(TorchMode::Off));
    QVERIFY(!torch.isLit());
    QVERIFY(torch.setTorchMode(TorchMode::On));
    QVERIFY(torch.isLit());
    // A LED whose driver went away is dark.
    QVERIFY(QDir(tree.ledPath(QStringLiteral("white:flash"))).removeRecursively());
    QVERIFY(!torch.isLit());
}

void TestLedTorch::takesOverALedLeftLit()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    // Lit, and no program holds it: one that lit it was killed.
    tree.write(QStringLiteral("white:flash/brightness"), "255\n");
    {
        LinuxLedTorch torch(optionsFor(tree.path()));
        QVERIFY(torch.hasFlash());
        QVERIFY(torch.isLit());
    }
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("0"));
}

void TestLedTorch::levelToLedBrightness_data()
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

void TestLedTorch::levelToLedBrightness()
{
    QFETCH(int, percent);
    QFETCH(quint32, maximum);
    QFETCH(quint32, expected);
    QCOMPARE(ledBrightnessFor(percent, maximum), expected);
}

void TestLedTorch::shinesAtTheChosenLevel_data()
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

void TestLedTorch::shinesAtTheChosenLevel()
{
    QFETCH(bool, throughLogind);
    QFETCH(QByteArray, maximum);
    QFETCH(QList<qint64>, atMenuLevels);
    DrivenLed led(throughLogind, maximum, m_busAddress, &m_serviceThread, *m_client);
    QVERIFY(led.ready());
    LinuxLedTorch &torch = led.torch();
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

void TestLedTorch::aLevelChosenWhileLitAppliesAtOnce_data()
{
    QTest::addColumn<bool>("throughLogind");
    QTest::newRow("file") << false;
    QTest::newRow("logind") << true;
}

void TestLedTorch::aLevelChosenWhileLitAppliesAtOnce()
{
    QFETCH(bool, throughLogind);
    DrivenLed led(throughLogind, "255", m_busAddress, &m_serviceThread, *m_client);
    QVERIFY(led.ready());
    LinuxLedTorch &torch = led.torch();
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
void TestLedTorch::levelsFollowTheMaximum_data()
{
    aLevelChosenWhileLitAppliesAtOnce_data();
}

void TestLedTorch::levelsFollowTheMaximum()
{
    QFETCH(bool, throughLogind);
    DrivenLed led(throughLogind, "1", m_busAddress, &m_serviceThread, *m_client);
    QVERIFY(led.ready());
    LinuxLedTorch &torch = led.torch();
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

void TestLedTorch::aLevelChosenWhileDarkWaitsForTheSwitchOn_data()
{
    aLevelChosenWhileLitAppliesAtOnce_data();
}

void TestLedTorch::aLevelChosenWhileDarkWaitsForTheSwitchOn()
{
    QFETCH(bool, throughLogind);
    DrivenLed led(throughLogind, "4095", m_busAddress, &m_serviceThread, *m_client);
    QVERIFY(led.ready());
    LinuxLedTorch &torch = led.torch();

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

void TestLedTorch::blinkingAndSosShineAtTheLevel_data()
{
    aLevelChosenWhileLitAppliesAtOnce_data();
}

// The blink knob knows nothing of levels: every switch-on it makes shines at the one chosen.
void TestLedTorch::blinkingAndSosShineAtTheLevel()
{
    QFETCH(bool, throughLogind);
    DrivenLed led(throughLogind, "4095", m_busAddress, &m_serviceThread, *m_client);
    QVERIFY(led.ready());
    LinuxLedTorch &torch = led.torch();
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

void TestLedTorch::logindCarriesTheCommands()
{
    StandInLogind logind(m_busAddress, &m_serviceThread, true);
    QVERIFY(logind.ready());
    LedTree tree;
    tree.add(QStringLiteral("red:torch|red|1"));
    tree.add(QStringLiteral("white:flash|white|255"), false);
    LinuxLedTorchOptions options = optionsFor(tree.path());
    options.bus = *m_client;
    LinuxLedTorch torch(options);
    QVERIFY(torch.hasFlash());
    QVERIFY(torch.usesLogind());

    torch.setTorchMode(TorchMode::On);
    torch.setTorchMode(TorchMode::Off);
    torch.setTorchMode(TorchMode::Off);
    QTRY_COMPARE(logind.session->calls().size(), 3);
    QCOMPARE(logind.session->values(), (QList<qint64>{255, 0, 0}));
    for (const StandInSession::Call &call : logind.session->calls()) {
        QCOMPARE(call.path, QStringLiteral("/org/freedesktop/login1/session/auto"));
        QCOMPARE(call.arguments.value(1).toString(), QStringLiteral("white:flash"));
        QCOMPARE(call.arguments.value(2).metaType(), QMetaType::fromType<uint>());
    }
    // The writable red LED next to it stays untouched.
    QCOMPARE(tree.brightness(QStringLiteral("red:torch")), QByteArray("0"));
}

void TestLedTorch::logindSwitchesOffAtTheEnd_data()
{
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QList<qint64>>("calls");

    QTest::newRow("lit") << "on" << QList<qint64>{255, 0};
    QTest::newRow("lit, then switched off") << "on,off" << QList<qint64>{255, 0};
    QTest::newRow("never commanded") << "" << QList<qint64>{};
}

void TestLedTorch::logindSwitchesOffAtTheEnd()
{
    QFETCH(QString, commands);
    QFETCH(QList<qint64>, calls);
    // Answers late, though within the torch's patience.
    StandInLogind logind(m_busAddress, &m_serviceThread, true, true, 100);
    QVERIFY(logind.ready());
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"), false);
    {
        LinuxLedTorchOptions options = optionsFor(tree.path());
        options.bus = *m_client;
        LinuxLedTorch torch(options);
        QVERIFY(torch.usesLogind());
        const QStringList list = commands.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &command : list)
            torch.setTorchMode(command == QLatin1String("on") ? TorchMode::On : TorchMode::Off);
        QTRY_COMPARE(logind.session->calls().size(), list.size());
    }
    // The last call is waited for at the end, so it is in by now.
    QCOMPARE(logind.session->values(), calls);
}

void TestLedTorch::noFlashWithoutLogind_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("logind not on the bus") << true;
    QTest::newRow("no bus") << false;
}

void TestLedTorch::noFlashWithoutLogind()
{
    QFETCH(bool, connected);
    // Registered at logind's path but not under its name: nothing reaches it.
    StandInLogind logind(m_busAddress, &m_serviceThread, true, false);
    QVERIFY(logind.ready());
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"), false);
    LinuxLedTorchOptions options = optionsFor(tree.path());
    options.bus = connected ? *m_client : QDBusConnection(QStringLiteral("never-connected"));

    LinuxLedTorch torch(options);
    QVERIFY(!torch.hasFlash());
    QVERIFY(!torch.usesLogind());
    torch.setTorchMode(TorchMode::On);
    // A call of the test's own to the stand-in, on the connection the torch was given and after
    // anything the torch sent: the stand-in takes a connection's calls in their order, so once
    // it has this one, it has had all it will have.
    m_client->asyncCall(QDBusMessage::createMethodCall(
        logind.uniqueName(), QStringLiteral("/org/freedesktop/login1/session/auto"),
        QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Sync")));
    const auto members = [&logind] {
        QStringList out;
        for (const StandInSession::Call &call : logind.session->calls())
            out << call.member;
        return out;
    };
    QTRY_COMPARE(members(), QStringList{QStringLiteral("Sync")});
}

void TestLedTorch::silentLogindDoesNotHang()
{
    StandInLogind logind(m_busAddress, &m_serviceThread, false);
    QVERIFY(logind.ready());
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"), false);
    LinuxLedTorchOptions options = optionsFor(tree.path());
    options.bus = *m_client;
    auto torch = std::make_unique<LinuxLedTorch>(options);
    QVERIFY(torch->usesLogind());

    QElapsedTimer clock;
    clock.start();
    torch->setTorchMode(TorchMode::On);
    torch->setTorchMode(TorchMode::Off);
    torch->setTorchMode(TorchMode::On);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    // Each command went out, none waiting for the one before.
    QTRY_COMPARE(logind.session->values(), (QList<qint64>{255, 0, 255}));

    // The end waits for an answer, but not for long.
    clock.restart();
    torch.reset();
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QTRY_COMPARE(logind.session->values(), (QList<qint64>{255, 0, 255, 0}));
}

// Something put in the brightness file's place while the torch is lit: a link to another
// file, or a second name of one. The torch writes none of them, and what they lead to keeps
// its content; the guard, run over the same LED, neither.
void TestLedTorch::neverFollowsNorTruncates_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("symbolic link to another file") << "symlink";
    QTest::newRow("hard link to another file") << "hardlink";
    QTest::newRow("symbolic link to a file beside it") << "symlink-beside";
}

void TestLedTorch::neverFollowsNorTruncates()
{
    QFETCH(QString, kind);
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    QTemporaryDir elsewhere;
    const QString led = tree.ledPath(QStringLiteral("white:flash"));
    const QString target = kind == QLatin1String("symlink-beside")
                               ? led + QStringLiteral("/max_brightness")
                               : elsewhere.filePath(QStringLiteral("precious"));
    if (kind != QLatin1String("symlink-beside")) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("precious data\n");
    }
    QFile original(target);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();
    {
        LinuxLedTorch torch(optionsFor(tree.path()));
        QVERIFY(torch.setTorchMode(TorchMode::On));
        const QString brightness = led + QStringLiteral("/brightness");
        QVERIFY(QFile::remove(brightness));
        if (kind == QLatin1String("hardlink"))
            QCOMPARE(::link(QFile::encodeName(target).constData(),
                            QFile::encodeName(brightness).constData()),
                     0);
        else
            QVERIFY(QFile::link(target, brightness));
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("brightness of white:flash failed")));
        QVERIFY(!torch.setTorchMode(TorchMode::Off));
        QVERIFY(!torch.setTorchMode(TorchMode::On));
        // The guard, were the program to end now, keeps off it too.
        QCOMPARE(runLightGuard({QStringLiteral("led-file"), led}, true), 1);
    }
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), before);
}

// A driver may lower the maximum while the torch is on (a hot LED, a low battery): each
// switch-on writes the maximum it reads then; one that cannot light any more fails.
void TestLedTorch::readsTheMaximumAtEachSwitchOn()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    LinuxLedTorch torch(optionsFor(tree.path()));
    QVERIFY(torch.setTorchMode(TorchMode::On));
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("255"));
    tree.write(QStringLiteral("white:flash/max_brightness"), "100\n");
    QVERIFY(torch.setTorchMode(TorchMode::On));
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("100"));
    QVERIFY(torch.setTorchMode(TorchMode::Off));
    tree.write(QStringLiteral("white:flash/max_brightness"), "0\n");
    QTest::ignoreMessage(QtWarningMsg,
                         "Setting the brightness of white:flash failed: no max_brightness");
    QVERIFY(!torch.setTorchMode(TorchMode::On));
    QVERIFY(!torch.isLit());
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("0"));
}

// The guard as Lumiko runs it, told through its page what Lumiko did last: it switches the
// LED off at the end of its socket only when the last word was "lit"; a LED something else lit
// after Lumiko switched it off stays as it is.
void TestLedTorch::guardActsOnlyWhenLeftLit_data()
{
    QTest::addColumn<QByteArray>("said"); // a: armed, d: disarmed
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("lit") << QByteArray("a") << QByteArray("0");
    QTest::newRow("lit, dark, lit") << QByteArray("ada") << QByteArray("0");
    QTest::newRow("lit, then dark: lit elsewhere since") << QByteArray("ad") << QByteArray("255");
    QTest::newRow("never lit") << QByteArray() << QByteArray("255");
}

void TestLedTorch::guardActsOnlyWhenLeftLit()
{
    QFETCH(QByteArray, said);
    QFETCH(QByteArray, after);
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    tree.write(QStringLiteral("white:flash/brightness"), "255\n");
    pid_t pid = -1;
    {
        LightGuard guard(QStringLiteral("the LED"));
        guard.setProgram(QStringLiteral(LUMIKO_LIGHT_GUARD),
                         {QStringLiteral("led-file"), tree.ledPath(QStringLiteral("white:flash"))});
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

void TestLedTorch::guardSwitchesOffThroughLogind()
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
void TestLedTorch::guardSwitchesOffAfterAKill()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    LinuxLedTorchOptions options = optionsFor(tree.path());
    options.guardProgram = QStringLiteral(LUMIKO_LIGHT_GUARD);
    auto torch = std::make_unique<LinuxLedTorch>(options);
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

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::alarm(5);
        LinuxLedTorch lit(options);
        // Killed only once the LED is lit.
        if (lit.setTorchMode(TorchMode::On) &&
            tree.brightness(QStringLiteral("white:flash")) == "255")
            ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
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
void TestLedTorch::aDimmedLedIsDarkAfterTheEnd()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    LinuxLedTorchOptions options = optionsFor(tree.path());
    options.guardProgram = QStringLiteral(LUMIKO_LIGHT_GUARD);
    {
        LinuxLedTorch torch(options);
        QVERIFY(torch.setLevel(25));
        QVERIFY(torch.setTorchMode(TorchMode::On));
        QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("64"));
        QVERIFY(torch.isLit());
    }
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("0"));

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::alarm(5);
        LinuxLedTorch lit(options);
        // Dimmed once lit: the guard was armed at full and stays armed.
        if (lit.setTorchMode(TorchMode::On) && lit.setLevel(1) &&
            tree.brightness(QStringLiteral("white:flash")) == "3")
            ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    QTRY_COMPARE_WITH_TIMEOUT(tree.brightness(QStringLiteral("white:flash")), QByteArray("0"), 500);
}

// A guard that ends while the LED is lit (killed, say) is replaced at once and reaped; one that
// ends while the LED is dark is replaced at the next switch-on.
void TestLedTorch::aGuardThatEndsIsReplaced()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    LinuxLedTorchOptions options = optionsFor(tree.path());
    options.guardProgram = QStringLiteral(LUMIKO_LIGHT_GUARD);
    LinuxLedTorch torch(options);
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
void TestLedTorch::aStoppedGuardStallsNothing()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    LinuxLedTorchOptions options = optionsFor(tree.path());
    options.guardProgram = QStringLiteral(LUMIKO_LIGHT_GUARD);
    int pipeFds[2];
    QCOMPARE(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::alarm(20);
        ::close(pipeFds[0]);
        LinuxLedTorch torch(options);
        if (!torch.setTorchMode(TorchMode::On))
            ::_exit(1);
        pid_t guard = torch.lightGuard().pid();
        ::kill(guard, SIGSTOP);
        // Ends lit: an odd number of switches.
        for (int i = 0; i < 1001; ++i)
            torch.setTorchMode(i % 2 == 0 ? TorchMode::Off : TorchMode::On);
        if (tree.brightness(QStringLiteral("white:flash")) != "0" ||
            torch.lightGuard().pid() != guard)
            ::_exit(1);
        torch.setTorchMode(TorchMode::On);
        [[maybe_unused]] const ssize_t written = ::write(pipeFds[1], &guard, sizeof guard);
        ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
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

namespace {

// How long after `from` the LED read 0, polled every 5 ms for up to `limitMs`; -1: not by then.
qint64 msUntilDark(const LedTree &tree, BootClock::time_point from, int limitMs)
{
    for (;;) {
        const auto now = BootClock::now();
        if (tree.brightness(QStringLiteral("white:flash")) == "0")
            return std::chrono::duration_cast<std::chrono::milliseconds>(now - from).count();
        if (now - from > std::chrono::milliseconds(limitMs))
            return -1;
        QThread::msleep(5);
    }
}

} // namespace

// The guard knows the auto-off deadline: past it, a LED still armed goes out by the guard's
// hand while the program runs but does not act (hung on its display, say), and the guard
// stays to guard. One dark by then, or a deadline taken back, is left alone.
void TestLedTorch::guardPutsTheLedOutAtTheDeadline_data()
{
    QTest::addColumn<bool>("lit");
    QTest::addColumn<bool>("takenBack");
    QTest::newRow("lit") << true << false;
    QTest::newRow("dark") << false << false;
    QTest::newRow("lit, the deadline taken back") << true << true;
}

void TestLedTorch::guardPutsTheLedOutAtTheDeadline()
{
    QFETCH(bool, lit);
    QFETCH(bool, takenBack);
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    LinuxLedTorchOptions options = optionsFor(tree.path());
    options.guardProgram = QStringLiteral(LUMIKO_LIGHT_GUARD);
    LinuxLedTorch torch(options);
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
void TestLedTorch::aStoppedProgramsLedGoesOutAtTheDeadline()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    LinuxLedTorchOptions options = optionsFor(tree.path());
    options.guardProgram = QStringLiteral(LUMIKO_LIGHT_GUARD);
    int pipeFds[2];
    QCOMPARE(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::alarm(10);
        ::close(pipeFds[0]);
        LinuxLedTorch torch(options);
        if (!torch.setTorchMode(TorchMode::On))
            ::_exit(1);
        // The boot clock reads the same in every process of the machine.
        const BootClock::time_point deadline = BootClock::now() + std::chrono::milliseconds(300);
        torch.setDeadline(deadline);
        [[maybe_unused]] const ssize_t written = ::write(pipeFds[1], &deadline, sizeof deadline);
        ::raise(SIGSTOP);
        ::_exit(1);
    }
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
void TestLedTorch::guardFollowsTheDeadline_data()
{
    QTest::addColumn<int>("firstMs");
    QTest::addColumn<int>("thenMs");
    QTest::newRow("brought forward") << 10000 << 300;
    QTest::newRow("put back") << 300 << 1200;
    QTest::newRow("after one that passed") << 1 << 600;
}

void TestLedTorch::guardFollowsTheDeadline()
{
    QFETCH(int, firstMs);
    QFETCH(int, thenMs);
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    LinuxLedTorchOptions options = optionsFor(tree.path());
    options.guardProgram = QStringLiteral(LUMIKO_LIGHT_GUARD);
    LinuxLedTorch torch(options);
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
void TestLedTorch::aLedLitElsewhereAfterTheDeadlineStays()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    const QStringList arguments{QStringLiteral("led-file"),
                                tree.ledPath(QStringLiteral("white:flash"))};
    for (const bool relit : {false, true}) {
        {
            LightGuard guard(QStringLiteral("the LED"));
            guard.setProgram(QStringLiteral(LUMIKO_LIGHT_GUARD), arguments);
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

// As after an hour asleep: in a time namespace whose boot clock is an hour ahead of the
// monotonic one, a deadline a second ahead on the boot clock is kept by the guard within the
// second, the program doing nothing meanwhile. A guard that read or waited on the monotonic
// clock would keep the LED lit for an hour more.
void TestLedTorch::theDeadlineIsOnTheBootClock()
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
    LinuxLedTorchOptions options = optionsFor(tree.path());
    options.guardProgram = QStringLiteral(LUMIKO_LIGHT_GUARD);
    LinuxLedTorch torch(options);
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

// Guards killed while the LED is dark do not use up the replacements: twenty-five of them,
// then twenty killed while lit are still replaced; the twenty-first lost while lit leaves the
// torch unguarded, and says so.
void TestLedTorch::guardsEndedWhileDarkCostNothing()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    LinuxLedTorchOptions options = optionsFor(tree.path());
    options.guardProgram = QStringLiteral(LUMIKO_LIGHT_GUARD);
    LinuxLedTorch torch(options);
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

QTEST_GUILESS_MAIN(TestLedTorch)
#include "tst_ledtorch.moc"
