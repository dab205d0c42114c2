#include "DBusSleepInhibitor.h"
#include "PrivateBus.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QMutex>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

using namespace lumiko;

namespace {

// A desktop service standing in on the private bus: records each call and answers it as
// told (or not at all). Lives in its own thread, so it answers while the test's thread waits.
class StandIn final : public QDBusVirtualObject {
public:
    struct Call {
        QString path, member;
        QVariantList arguments;
    };
    using Answer = std::function<std::optional<QVariantList>(const QDBusMessage &)>;

    StandIn(Answer answer, int delayMs) : m_answer(std::move(answer)), m_delayMs(delayMs) {}

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        QThread::msleep(m_delayMs);
        {
            QMutexLocker lock(&m_mutex);
            m_calls.append({message.path(), message.member(), message.arguments()});
        }
        if (const auto reply = m_answer(message))
            connection.send(message.createReply(*reply));
        return true;
    }

    QList<Call> calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }

    QStringList members() const
    {
        QStringList out;
        for (const Call &c : calls())
            out << c.member;
        return out;
    }

private:
    const Answer m_answer;
    const unsigned long m_delayMs;
    mutable QMutex m_mutex;
    QList<Call> m_calls;
};

// A stand-in registered under a service name on its own connection to the private bus.
class Service {
public:
    Service(const QString &address, QThread *thread, const QString &name, const QString &path,
            StandIn::Answer answer, int delayMs = 0)
        : object(std::make_unique<StandIn>(std::move(answer), delayMs)), m_name(name), m_path(path),
          m_connection(QStringLiteral("service-%1").arg(++s_count)),
          m_bus(QDBusConnection::connectToBus(address, m_connection))
    {
        m_ready = m_bus.registerVirtualObject(path, object.get(), QDBusConnection::SubPath) &&
                  m_bus.registerService(name);
        object->moveToThread(thread);
    }
    ~Service()
    {
        m_bus.unregisterService(m_name);
        m_bus.unregisterObject(m_path);
        QDBusConnection::disconnectFromBus(m_connection);
        object.release()->deleteLater();
    }
    bool ready() const { return m_ready; }

    std::unique_ptr<StandIn> object;

private:
    static inline int s_count = 0;
    QString m_name, m_path, m_connection;
    QDBusConnection m_bus;
    bool m_ready = false;
};

const QString kRequest = QStringLiteral("/org/freedesktop/portal/desktop/request/1_7/lumiko1");
constexpr uint kCookie = 42;

// The portal answers Inhibit with its request handle, Close with nothing.
std::optional<QVariantList> portalAnswer(const QDBusMessage &m)
{
    if (m.member() == QLatin1String("Inhibit"))
        return QVariantList{QVariant::fromValue(QDBusObjectPath(kRequest))};
    return QVariantList{};
}

// The screen saver answers Inhibit with a cookie, UnInhibit with nothing.
std::optional<QVariantList> screenSaverAnswer(const QDBusMessage &m)
{
    if (m.member() == QLatin1String("Inhibit"))
        return QVariantList{kCookie};
    return QVariantList{};
}

} // namespace

// Keeping the display awake through the desktop's services, on a private D-Bus daemon with
// stand-in portal and screen-saver services.
class TestSleepInhibitor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void portalTakenAndReleased();
    void screenSaverWithoutAPortal();
    void neitherServiceIsQuiet();
    void releasedWhileTheAnswerIsOnItsWay();
    void silentPortalNeitherBlocksNorStopsTheFallback();
    void endingReleases();
    void restartedServiceIsAskedAfresh();

private:
    Service portal(int delayMs = 0, StandIn::Answer answer = portalAnswer) const
    {
        return {m_address,
                &m_thread,
                QStringLiteral("org.freedesktop.portal.Desktop"),
                QStringLiteral("/org/freedesktop/portal/desktop"),
                std::move(answer),
                delayMs};
    }
    Service screenSaver() const
    {
        return {m_address, &m_thread, QStringLiteral("org.freedesktop.ScreenSaver"),
                QStringLiteral("/org/freedesktop/ScreenSaver"), screenSaverAnswer};
    }
    DBusSleepInhibitorOptions options(int timeoutMs = 2000) const
    {
        DBusSleepInhibitorOptions o;
        o.bus = *m_client;
        o.timeoutMs = timeoutMs;
        return o;
    }

    PrivateBus m_privateBus;
    QString m_address;
    mutable QThread m_thread;
    std::optional<QDBusConnection> m_client;
};

void TestSleepInhibitor::initTestCase()
{
    // A session bus of our own, so no real screen saver is asked anything; it ends with the
    // test even if the test crashes.
    m_address = m_privateBus.start();
    QVERIFY2(!m_address.isEmpty(), "no private dbus-daemon (Debian package dbus)");
    m_client = m_privateBus.connect();
    QVERIFY2(m_client->isConnected(), qPrintable(m_client->lastError().message()));
    m_thread.start();
}

void TestSleepInhibitor::cleanupTestCase()
{
    m_client.reset();
    m_thread.quit();
    m_thread.wait();
}

void TestSleepInhibitor::portalTakenAndReleased()
{
    const Service p = portal();
    const Service s = screenSaver();
    QVERIFY(p.ready() && s.ready());
    DBusSleepInhibitor inhibitor(options());
    inhibitor.setInhibited(true);
    QTRY_VERIFY(inhibitor.isHeld());
    QCOMPARE(inhibitor.service(), DBusSleepInhibitor::Service::Portal);
    const auto calls = p.object->calls();
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].member, QStringLiteral("Inhibit"));
    QCOMPARE(calls[0].arguments.value(0).toString(), QString()); // no parent window
    QCOMPARE(calls[0].arguments.value(1).toUInt(), 8u);          // idle
    QVERIFY(!qdbus_cast<QVariantMap>(calls[0].arguments.value(2)).value("reason").isNull());

    inhibitor.setInhibited(true); // already held: nothing more
    inhibitor.setInhibited(false);
    QTRY_COMPARE(p.object->members(), (QStringList{"Inhibit", "Close"}));
    QCOMPARE(p.object->calls().last().path, kRequest);
    QVERIFY(!inhibitor.isHeld());
    QVERIFY(s.object->calls().isEmpty());

    // Held again on the next activation.
    inhibitor.setInhibited(true);
    QTRY_VERIFY(inhibitor.isHeld());
    QCOMPARE(p.object->members(), (QStringList{"Inhibit", "Close", "Inhibit"}));
}

void TestSleepInhibitor::screenSaverWithoutAPortal()
{
    const Service s = screenSaver();
    QVERIFY(s.ready());
    DBusSleepInhibitor inhibitor(options());
    inhibitor.setInhibited(true);
    QTRY_VERIFY(inhibitor.isHeld());
    QCOMPARE(inhibitor.service(), DBusSleepInhibitor::Service::ScreenSaver);
    QCOMPARE(s.object->members(), QStringList{"Inhibit"});
    QCOMPARE(s.object->calls()[0].arguments.value(0).toString(), QStringLiteral("Lumiko"));

    inhibitor.setInhibited(false);
    QTRY_COMPARE(s.object->members(), (QStringList{"Inhibit", "UnInhibit"}));
    QCOMPARE(s.object->calls().last().arguments.value(0).toUInt(), kCookie);
    QVERIFY(!inhibitor.isHeld());
}

void TestSleepInhibitor::neitherServiceIsQuiet()
{
    DBusSleepInhibitor inhibitor(options());
    inhibitor.setInhibited(true);
    QTRY_COMPARE(inhibitor.service(), DBusSleepInhibitor::Service::None);
    QVERIFY(!inhibitor.isHeld());
    // Asked again, it does not go looking once more.
    const Service s = screenSaver();
    QVERIFY(s.ready());
    inhibitor.setInhibited(false);
    inhibitor.setInhibited(true);
    // Calls of the test's own to the screen saver on the inhibitor's connection, which the
    // stand-in takes after anything sent before them. Twice: by the first one's answer, what
    // the bus told this connection before it (the screen saver appearing) has been handled
    // here, and the second follows whatever the inhibitor sent on hearing it.
    for (const QStringList &expected : {QStringList{"Sync"}, QStringList{"Sync", "Sync"}}) {
        QDBusPendingCallWatcher answer(m_client->asyncCall(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.ScreenSaver"),
            QStringLiteral("/org/freedesktop/ScreenSaver"),
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("Sync"))));
        QSignalSpy answered(&answer, &QDBusPendingCallWatcher::finished);
        QVERIFY(answered.wait(5000));
        QCOMPARE(s.object->members(), expected);
    }
}

void TestSleepInhibitor::releasedWhileTheAnswerIsOnItsWay()
{
    const Service p = portal(100);
    QVERIFY(p.ready());
    DBusSleepInhibitor inhibitor(options());
    inhibitor.setInhibited(true);
    inhibitor.setInhibited(false); // the window went away before the portal answered
    QTRY_COMPARE(p.object->members(), (QStringList{"Inhibit", "Close"}));
    QVERIFY(!inhibitor.isHeld());
}

void TestSleepInhibitor::silentPortalNeitherBlocksNorStopsTheFallback()
{
    const Service p = portal(0, [](const QDBusMessage &) { return std::nullopt; });
    const Service s = screenSaver();
    QVERIFY(p.ready() && s.ready());
    DBusSleepInhibitor inhibitor(options(300));
    QElapsedTimer clock;
    clock.start();
    inhibitor.setInhibited(true);
    QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
    // After the portal's time is up, the screen saver is asked.
    QTRY_VERIFY(inhibitor.isHeld());
    QCOMPARE(inhibitor.service(), DBusSleepInhibitor::Service::ScreenSaver);
    QCOMPARE(s.object->members(), QStringList{"Inhibit"});
}

void TestSleepInhibitor::endingReleases()
{
    const Service s = screenSaver();
    QVERIFY(s.ready());
    {
        DBusSleepInhibitor inhibitor(options());
        inhibitor.setInhibited(true);
        QTRY_VERIFY(inhibitor.isHeld());
    }
    QCOMPARE(s.object->members(), (QStringList{"Inhibit", "UnInhibit"}));
}

// The screen saver dies while it holds the display awake and comes back (a desktop shell
// restarting): the new one is asked afresh while the window is in front, and only ever gets
// its own cookie back.
void TestSleepInhibitor::restartedServiceIsAskedAfresh()
{
    DBusSleepInhibitor inhibitor(options());
    {
        const Service first = screenSaver();
        QVERIFY(first.ready());
        inhibitor.setInhibited(true);
        QTRY_VERIFY(inhibitor.isHeld());
    }
    QTRY_VERIFY(!inhibitor.isHeld());
    const Service second(m_address, &m_thread, QStringLiteral("org.freedesktop.ScreenSaver"),
                         QStringLiteral("/org/freedesktop/ScreenSaver"),
                         [](const QDBusMessage &m) -> std::optional<QVariantList> {
                             if (m.member() == QLatin1String("Inhibit"))
                                 return QVariantList{kCookie + 1};
                             return QVariantList{};
                         });
    QVERIFY(second.ready());
    QTRY_VERIFY(inhibitor.isHeld());
    QCOMPARE(second.object->members(), QStringList{"Inhibit"});
    inhibitor.setInhibited(false);
    QTRY_COMPARE(second.object->members(), (QStringList{"Inhibit", "UnInhibit"}));
    QCOMPARE(second.object->calls().last().arguments.value(0).toUInt(), kCookie + 1);
}

QTEST_GUILESS_MAIN(TestSleepInhibitor)
#include "tst_sleepinhibitor.moc"
