/*
 * Runs a fake UPower process on a private D-Bus daemon and checks what a battery object reads from
 * it and how often it announces a change. Each case that needs UPower starts the process, waits
 * for its ready line, then builds the battery on the shared client connection. Commands go to the
 * process over standard input, and their echo on standard output shows they were handled. The
 * battery learns of changes through the Qt event loop, so expected changes are polled for, and the
 * absence of a change is checked only after a round trip on the same connection.
 */
#include "PrivateBus.h"
#include "UPowerBattery.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <memory>
#include <optional>
#include <sys/prctl.h>

using namespace lumiko;

namespace {

// The stand-in UPower (tests/helpers/standin_upower.cpp) on the private bus.
class StandInUPower {
public:
    // Blocks until the process prints its ready line or the wait fails. The outcome is not
    // returned, so callers check ready() before they build on it.
    StandInUPower(const QString &address, const QStringList &properties)
    {
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_process.start(QStringLiteral(LUMIKO_STANDIN_UPOWER), QStringList{address} + properties);
        m_process.waitForStarted(5000);
        waitFor("ready\n");
    }
    ~StandInUPower() { stop(); }
    bool ready() const { return m_output.contains("ready\n"); }
    // Sends a line ("set Percentage 40") and waits until the stand-in has sent its signal.
    bool send(const QByteArray &line)
    {
        m_process.write(line + '\n');
        return waitFor(line + '\n');
    }
    // UPower gone, as when it is stopped or crashes.
    void stop()
    {
        // Ends the standard input first, then sends SIGTERM, and waits up to 5 seconds for the
        // exit, so that the process is normally off the bus when this returns.
        m_process.closeWriteChannel();
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

private:
    bool waitFor(const QByteArray &text)
    {
        // The text is looked for before waiting, since it may have arrived along with earlier
        // output. The 5 seconds count for each wait, not for the whole loop, and a timeout or an
        // ended process gives false.
        while (!m_output.contains(text) && m_process.waitForReadyRead(5000))
            m_output += m_process.readAllStandardOutput();
        return m_output.contains(text);
    }
    QProcess m_process;
    // All output since the start, never cleared: a text split over two reads is still found, and
    // ready() stays true once it has been.
    QByteArray m_output;
};

// What a battery tells, in one line: "absent" or "57.5% discharging".
QString reading(const Battery &battery)
{
    if (!battery.isPresent())
        return QStringLiteral("absent");
    // Indexed by the numeric value of BatteryState, so the order must follow the enum and the
    // value must be 0 to 6. State=2 from UPower is expected as "discharging".
    static const char *const states[] = {
        "unknown",       "charging",       "discharging",      "empty",
        "fully charged", "pending charge", "pending discharge"};
    return QStringLiteral("%1% %2")
        .arg(battery.percentage())
        .arg(QLatin1String(states[int(battery.state())]));
}

} // namespace

// The battery from a stand-in UPower's DisplayDevice on a private bus: read at the start,
// followed through its changes, gone and back with UPower, and none where there is none.
class TestBattery : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void readAtStart_data();
    void readAtStart();
    void followsChanges();
    void aDeviceNotPresentTellsNothing();
    void upowerGoneAndBack();
    void upowerStartedLater();
    void noBatteryIsAbsent();

private:
    // Returns once every answer and signal that reached the test's connection before now has
    // been handled: a call of the test's own to UPower on that connection, answered after them
    // (by the bus, when UPower is not on it).
    bool settled() const
    {
        QDBusMessage get = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.UPower"),
            QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
        get << QStringLiteral("org.freedesktop.UPower.Device");
        // An asynchronous call, because the event loop has to run for the signals queued before
        // the answer to be delivered. An error reply finishes the watcher as well, so this also
        // works without UPower.
        QDBusPendingCallWatcher answer(m_client->asyncCall(get));
        QSignalSpy answered(&answer, &QDBusPendingCallWatcher::finished);
        return answered.wait(5000);
    }
    UPowerBatteryOptions options() const
    {
        UPowerBatteryOptions o;
        o.bus = *m_client;
        return o;
    }

    PrivateBus m_privateBus;
    QString m_address;
    // Optional because a QDBusConnection cannot be built empty, and there is no bus to connect to
    // until initTestCase() has started one.
    std::optional<QDBusConnection> m_client;
};

void TestBattery::initTestCase()
{
    m_address = m_privateBus.start();
    QVERIFY2(!m_address.isEmpty(), "no private dbus-daemon (Debian package dbus)");
    m_client = m_privateBus.connect();
    QVERIFY(m_client->isConnected());
}

void TestBattery::cleanupTestCase()
{
    m_client.reset();
}

void TestBattery::readAtStart_data()
{
    QTest::addColumn<bool>("upower");
    QTest::addColumn<QStringList>("properties");
    QTest::addColumn<QString>("reading");
    QTest::newRow("no UPower") << false << QStringList{} << "absent";
    QTest::newRow("discharging") << true
                                 << QStringList{"IsPresent=true", "Percentage=57.5", "State=2"}
                                 << "57.5% discharging";
    QTest::newRow("charging") << true << QStringList{"IsPresent=true", "Percentage=12", "State=1"}
                              << "12% charging";
    QTest::newRow("full") << true << QStringList{"IsPresent=true", "Percentage=100", "State=4"}
                          << "100% fully charged";
    QTest::newRow("a state of a later UPower")
        << true << QStringList{"IsPresent=true", "Percentage=40", "State=9"} << "40% unknown";
    // The percentage is held to 100 while the state beside it is still taken: 104 with State=1
    // gives "100% charging".
    QTest::newRow("a percentage out of range")
        << true << QStringList{"IsPresent=true", "Percentage=104", "State=1"} << "100% charging";
    QTest::newRow("a desktop: no battery")
        << true << QStringList{"Type=0", "IsPresent=false", "Percentage=0", "State=0"} << "absent";
    // The percentage and state look usable here, so IsPresent=false alone must hide them.
    QTest::newRow("a battery not in its place")
        << true << QStringList{"IsPresent=false", "Percentage=80", "State=2"} << "absent";
}

void TestBattery::readAtStart()
{
    QFETCH(bool, upower);
    QFETCH(QStringList, properties);
    // Named after its column, this hides the function of the same name, hence ::reading below.
    QFETCH(QString, reading);
    std::unique_ptr<StandInUPower> standIn;
    if (upower) {
        standIn = std::make_unique<StandInUPower>(m_address, properties);
        QVERIFY(standIn->ready());
    }
    UPowerBattery battery(options());
    int announced = 0;
    battery.setOnChange([&] { ++announced; });
    QCOMPARE(::reading(battery), QStringLiteral("absent")); // nothing known before the answer
    if (reading != QLatin1String("absent")) {
        QTRY_COMPARE(::reading(battery), reading);
        // Presence, percentage and state come in one answer and must make one announcement, not
        // three.
        QCOMPARE(announced, 1);
    } else {
        // Staying absent gives no change to poll for, so the round trip marks the point by which
        // an announcement would have come.
        QVERIFY(settled());
        QCOMPARE(::reading(battery), reading);
        QCOMPARE(battery.percentage(), 0.0);
        QCOMPARE(battery.state(), BatteryState::Unknown);
        QCOMPARE(announced, 0);
    }
}

void TestBattery::followsChanges()
{
    StandInUPower upower(m_address, {"IsPresent=true", "Percentage=80", "State=2"});
    QVERIFY(upower.ready());
    UPowerBattery battery(options());
    QStringList announced;
    battery.setOnChange([&] { announced << reading(battery); });
    QTRY_COMPARE(reading(battery), QStringLiteral("80% discharging"));
    // The list compared next holds one reading per announcement, so an extra or repeated one fails
    // as surely as a missing one.
    QVERIFY(upower.send("set Percentage 79"));
    QTRY_COMPARE(announced, (QStringList{"80% discharging", "79% discharging"}));
    QVERIFY(upower.send("set State 1"));
    QTRY_COMPARE(announced.size(), 3);
    QCOMPARE(announced.last(), QStringLiteral("79% charging"));
    // The same value again, or a property this does not follow, announces nothing.
    QVERIFY(upower.send("set State 1"));
    QVERIFY(upower.send("set Type 2"));
    // Without this the count could be compared before an unwanted announcement had been delivered.
    QVERIFY(settled());
    QCOMPARE(announced.size(), 3);
    // A property said to have changed without its value is read again.
    QVERIFY(upower.send("invalidate Percentage 64.25"));
    QTRY_COMPARE(announced.size(), 4);
    QCOMPARE(announced.last(), QStringLiteral("64.25% charging"));
    QVERIFY(drainsBattery(BatteryState::Discharging));
    QVERIFY(!drainsBattery(battery.state()));
}

void TestBattery::aDeviceNotPresentTellsNothing()
{
    StandInUPower upower(m_address, {"IsPresent=false", "Percentage=0", "State=0"});
    QVERIFY(upower.ready());
    UPowerBattery battery(options());
    int announced = 0;
    battery.setOnChange([&] { ++announced; });
    QVERIFY(settled());
    // What changes behind a battery that is not there is nothing to tell.
    QVERIFY(upower.send("set Percentage 55"));
    QVERIFY(upower.send("set State 2"));
    QVERIFY(settled());
    QCOMPARE(reading(battery), QStringLiteral("absent"));
    QCOMPARE(battery.percentage(), 0.0);
    QCOMPARE(announced, 0);
    // The 55 and the state 2 set while the battery was absent have to appear together with it, as
    // one announcement.
    QVERIFY(upower.send("set IsPresent true"));
    QTRY_COMPARE(reading(battery), QStringLiteral("55% discharging"));
    QCOMPARE(announced, 1);
    QVERIFY(upower.send("set IsPresent false"));
    QTRY_COMPARE(reading(battery), QStringLiteral("absent"));
    QCOMPARE(announced, 2);
}

void TestBattery::upowerGoneAndBack()
{
    auto upower = std::make_unique<StandInUPower>(
        m_address, QStringList{"IsPresent=true", "Percentage=30", "State=2"});
    QVERIFY(upower->ready());
    UPowerBattery battery(options());
    QStringList announced;
    battery.setOnChange([&] { announced << reading(battery); });
    QTRY_COMPARE(reading(battery), QStringLiteral("30% discharging"));
    upower.reset();
    QTRY_COMPARE(reading(battery), QStringLiteral("absent"));
    // Both values differ from the first run's 30 and 2, so a reading left over from before could
    // not pass.
    upower = std::make_unique<StandInUPower>(
        m_address, QStringList{"IsPresent=true", "Percentage=31", "State=1"});
    QVERIFY(upower->ready());
    QTRY_COMPARE(reading(battery), QStringLiteral("31% charging"));
    QCOMPARE(announced, (QStringList{"30% discharging", "absent", "31% charging"}));
    // Followed as before.
    QVERIFY(upower->send("set Percentage 32"));
    QTRY_COMPARE(reading(battery), QStringLiteral("32% charging"));
}

void TestBattery::upowerStartedLater()
{
    UPowerBattery battery(options());
    int announced = 0;
    battery.setOnChange([&] { ++announced; });
    // Lets the battery meet a bus without UPower first; the same object must then pick up the
    // service when it appears.
    QVERIFY(settled());
    QCOMPARE(reading(battery), QStringLiteral("absent"));
    StandInUPower upower(m_address, {"IsPresent=true", "Percentage=90", "State=4"});
    QVERIFY(upower.ready());
    QTRY_COMPARE(reading(battery), QStringLiteral("90% fully charged"));
    QCOMPARE(announced, 1);
}

void TestBattery::noBatteryIsAbsent()
{
    NoBattery none;
    int announced = 0;
    // A callback can be set on this one as on the other, and the count shows that setting it
    // announces nothing.
    none.setOnChange([&] { ++announced; });
    QCOMPARE(reading(none), QStringLiteral("absent"));
    QCOMPARE(none.percentage(), 0.0);
    QCOMPARE(announced, 0);
}

// Gives the test a QCoreApplication, whose event loop the D-Bus calls need, without asking for a
// display.
QTEST_GUILESS_MAIN(TestBattery)
#include "tst_battery.moc"
