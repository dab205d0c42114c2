// One program per session: over a private D-Bus daemon (two connections standing for two
// programs) and, without a bus, by the lock in a runtime folder.
#include "PrivateBus.h"
#include "SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace lumiko;

namespace {
const QString kId = QStringLiteral("example.lumiko.test");
}

class TestSingleInstance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_address = m_bus.start();
        QVERIFY2(!m_address.isEmpty(), "no private dbus-daemon");
    }

    // The first program keeps the session; a later one asks it forward and is told to end;
    // once the first has ended, the next launch is first again.
    void onTheBus()
    {
        QDBusConnection one = connection("one");
        QDBusConnection two = connection("two");
        QDBusConnection three = connection("three");
        auto first = std::make_unique<SingleInstance>(kId, one, QString());
        QSignalSpy forward(first.get(), &SingleInstance::activationRequested);
        QCOMPARE(first->claim(), SingleInstance::Role::First);
        QCOMPARE(one.interface()->serviceOwner(kId).value(), one.baseService());

        SingleInstance later(kId, two, QString());
        // Both live in this one thread here, as they never do for real: the later one's
        // blocking call waits out its timeout, and the first takes the request afterwards.
        QCOMPARE(later.claim(), SingleInstance::Role::Later);
        QTRY_COMPARE(forward.size(), 1);

        first.reset();
        QTRY_VERIFY(!three.interface()->isServiceRegistered(kId).value());
        SingleInstance next(kId, three, QString());
        QCOMPARE(next.claim(), SingleInstance::Role::First);
    }

    // The desktop's own call, as a launcher sends it, reaches the window's signal.
    void answersTheDesktopsActivate()
    {
        QDBusConnection one = connection("desktop-one");
        SingleInstance first(kId, one, QString());
        QCOMPARE(first.claim(), SingleInstance::Role::First);
        QSignalSpy forward(&first, &SingleInstance::activationRequested);
        QDBusConnection desktop = connection("desktop");
        QDBusMessage call = QDBusMessage::createMethodCall(
            kId, QStringLiteral("/example/lumiko/test"),
            QStringLiteral("org.freedesktop.Application"), QStringLiteral("Activate"));
        call << QVariantMap{{QStringLiteral("desktop-startup-id"), QStringLiteral("x")}};
        desktop.asyncCall(call);
        QTRY_COMPARE(forward.size(), 1);
    }

    // No bus: the lock in the runtime folder decides; it goes with the program that held it.
    // A folder that is missing or cannot take the lock never keeps the light off.
    void withoutABus()
    {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        const QDBusConnection none(QStringLiteral("none"));
        QVERIFY(!none.isConnected());
        auto first = std::make_unique<SingleInstance>(kId, none, runtime.path());
        QCOMPARE(first->claim(), SingleInstance::Role::First);
        QCOMPARE(SingleInstance(kId, none, runtime.path()).claim(), SingleInstance::Role::Later);
        first.reset();
        QCOMPARE(SingleInstance(kId, none, runtime.path()).claim(), SingleInstance::Role::First);

        QCOMPARE(SingleInstance(kId, none, runtime.filePath(QStringLiteral("gone"))).claim(),
                 SingleInstance::Role::First);
        QTemporaryDir other;
        // The lock is a symbolic link: not followed, and the program still starts.
        QVERIFY(QFile::link(runtime.filePath(QStringLiteral("elsewhere")),
                            other.filePath(QStringLiteral("lumiko.lock"))));
        QCOMPARE(SingleInstance(kId, none, other.path()).claim(), SingleInstance::Role::First);
        QVERIFY(!QFile::exists(runtime.filePath(QStringLiteral("elsewhere"))));
    }

    void objectPathFollowsTheId()
    {
        QCOMPARE(SingleInstance::objectPath(QStringLiteral("example.lumiko.lumiko")),
                 QStringLiteral("/example/lumiko/lumiko"));
    }

private:
    QDBusConnection connection(const char *name)
    {
        QDBusConnection c = QDBusConnection::connectToBus(m_address, QString::fromLatin1(name));
        if (!c.isConnected())
            qFatal("cannot connect to the private bus");
        return c;
    }

    PrivateBus m_bus;
    QString m_address;
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
