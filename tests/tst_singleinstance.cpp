// One program per session: over a private D-Bus daemon (two connections standing for two
// programs) and, without a bus, by the lock in a runtime folder.
#include "PrivateBus.h"
#include "SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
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
                            other.filePath(SingleInstance::lockFileName())));
        QCOMPARE(SingleInstance(kId, none, other.path()).claim(), SingleInstance::Role::First);
        QVERIFY(!QFile::exists(runtime.filePath(QStringLiteral("elsewhere"))));
    }

    // Without the session's runtime folder, Qt's stand-in is shared by all of a user's
    // sessions: the lock there is keyed by the display, so a second X session gets its own
    // program; in the same session the later launch says why it ends.
    void withoutARuntimeFolderTheDisplayDecides()
    {
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray savedDisplay = qgetenv("DISPLAY");
        const QByteArray savedWayland = qgetenv("WAYLAND_DISPLAY");
        qunsetenv("XDG_RUNTIME_DIR");
        qunsetenv("WAYLAND_DISPLAY");
        QTemporaryDir shared;
        QVERIFY(shared.isValid());
        const QDBusConnection none(QStringLiteral("none"));
        qputenv("DISPLAY", ":1");
        SingleInstance first(kId, none, shared.path());
        QCOMPARE(first.claim(), SingleInstance::Role::First);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "already runs in this session .*lumiko-_1.lock")));
        QCOMPARE(SingleInstance(kId, none, shared.path()).claim(), SingleInstance::Role::Later);
        qputenv("DISPLAY", ":2");
        QCOMPARE(SingleInstance(kId, none, shared.path()).claim(), SingleInstance::Role::First);
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
        qputenv("DISPLAY", savedDisplay);
        qputenv("WAYLAND_DISPLAY", savedWayland);
        if (savedWayland.isEmpty())
            qunsetenv("WAYLAND_DISPLAY");
        if (savedRuntime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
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
