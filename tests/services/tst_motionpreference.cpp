#include "PortalMotionPreference.h"
#include "PrivateBus.h"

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

// The stand-in settings portal (tests/helpers/standin_portal.cpp) on the private bus.
class StandInPortal {
public:
    StandInPortal(const QString &address, const QStringList &settings)
    {
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_process.start(QStringLiteral(LUMIKO_STANDIN_PORTAL), QStringList{address} + settings);
        m_process.waitForStarted(5000);
        waitFor("ready\n");
    }
    ~StandInPortal()
    {
        m_process.closeWriteChannel();
        m_process.terminate();
        m_process.waitForFinished(5000);
    }
    bool ready() const { return m_output.contains("ready\n"); }
    // Changes a setting and waits until the portal has sent SettingChanged.
    bool set(const QByteArray &line)
    {
        m_process.write(line + '\n');
        return waitFor("set " + line + '\n');
    }

private:
    bool waitFor(const QByteArray &text)
    {
        while (!m_output.contains(text) && m_process.waitForReadyRead(5000))
            m_output += m_process.readAllStandardOutput();
        return m_output.contains(text);
    }
    QProcess m_process;
    QByteArray m_output;
};

} // namespace

// The desktop's wish for less animation, from a stand-in settings portal on a private bus.
class TestMotionPreference : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void readAtStart_data();
    void readAtStart();
    void followsSettingChanged();

private:
    // Returns once the answers to every call sent on the test's connection before now, and the
    // signals that reached it before them, have been handled here: a Read of the test's own on
    // that connection, which the portal (or the bus, when there is none) answers after those
    // calls, and whose answer is handled here after theirs.
    bool settled() const
    {
        QDBusMessage read = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.portal.Desktop"),
            QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
        read << QStringLiteral("org.example.none") << QStringLiteral("none");
        QDBusPendingCallWatcher answer(m_client->asyncCall(read));
        QSignalSpy answered(&answer, &QDBusPendingCallWatcher::finished);
        return answered.wait(5000);
    }
    PortalMotionPreferenceOptions options() const
    {
        PortalMotionPreferenceOptions o;
        o.bus = *m_client;
        return o;
    }

    PrivateBus m_privateBus;
    QString m_address;
    std::optional<QDBusConnection> m_client;
};

void TestMotionPreference::initTestCase()
{
    m_address = m_privateBus.start();
    QVERIFY2(!m_address.isEmpty(), "no private dbus-daemon (Debian package dbus)");
    m_client = m_privateBus.connect();
    QVERIFY(m_client->isConnected());
}

void TestMotionPreference::cleanupTestCase()
{
    m_client.reset();
}

void TestMotionPreference::readAtStart_data()
{
    QTest::addColumn<bool>("portal");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<bool>("reduced");
    QTest::newRow("no portal") << false << QStringList{} << false;
    QTest::newRow("a portal without the settings") << true << QStringList{} << false;
    QTest::newRow("GNOME animating") << true << QStringList{"gnome", "true"} << false;
    QTest::newRow("GNOME without animations") << true << QStringList{"gnome", "false"} << true;
    QTest::newRow("KDE at speed 1") << true << QStringList{"kde", "1"} << false;
    QTest::newRow("KDE slowed") << true << QStringList{"kde", "0.5"} << false;
    QTest::newRow("KDE without animations") << true << QStringList{"kde", "0"} << true;
    QTest::newRow("either is enough") << true << QStringList{"gnome", "true", "kde", "0"} << true;
}

void TestMotionPreference::readAtStart()
{
    QFETCH(bool, portal);
    QFETCH(QStringList, settings);
    QFETCH(bool, reduced);
    std::unique_ptr<StandInPortal> standIn;
    if (portal) {
        standIn = std::make_unique<StandInPortal>(m_address, settings);
        QVERIFY(standIn->ready());
    }
    PortalMotionPreference preference(options());
    QList<bool> announced;
    preference.setOnChange([&](bool r) { announced << r; });
    QVERIFY(!preference.reduced()); // nothing known before the portal answers
    if (reduced) {
        QTRY_VERIFY(preference.reduced());
        QCOMPARE(announced, QList<bool>{true});
    } else {
        QVERIFY(settled());
        QVERIFY(!preference.reduced());
        QCOMPARE(announced, QList<bool>{});
    }
}

void TestMotionPreference::followsSettingChanged()
{
    StandInPortal portal(m_address, {"gnome", "true"});
    QVERIFY(portal.ready());
    PortalMotionPreference preference(options());
    QList<bool> announced;
    preference.setOnChange([&](bool r) { announced << r; });
    QVERIFY(settled()); // the first answer is in
    QVERIFY(portal.set("gnome false"));
    QTRY_COMPARE(announced, QList<bool>{true});
    // Another setting, or the same value again, announces nothing.
    QVERIFY(portal.set("kde 1"));
    QVERIFY(portal.set("gnome false"));
    QVERIFY(portal.set("kde 0"));
    QVERIFY(portal.set("gnome true")); // KDE's still asks for it
    QVERIFY(settled());
    QCOMPARE(announced, QList<bool>{true});
    QVERIFY(portal.set("kde 1"));
    QTRY_COMPARE(announced, (QList<bool>{true, false}));
    QVERIFY(!preference.reduced());
}

QTEST_GUILESS_MAIN(TestMotionPreference)
#include "tst_motionpreference.moc"
