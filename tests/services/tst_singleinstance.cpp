// One program per session: over a private D-Bus daemon (two connections standing for two
// programs) and, without a bus, by the lock in a runtime folder.
#include "PrivateBus.h"
#include "SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <ctime>
#include <memory>
#include <utility>

using namespace lumiko;

namespace {
const QString kId = QStringLiteral("example.lumiko.test");

qint64 monotonicMsNow()
{
    timespec now = {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}
} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_address = m_bus.start();
        QVERIFY2(!m_address.isEmpty(), "no private dbus-daemon");
    }

    // The first program keeps the session; a later one asks it forward, is answered and ends;
    // once the first has ended, the next launch is first again. The first answers from a
    // thread of its own, as a program of its own would while the later one waits.
    void onTheBus()
    {
        QDBusConnection one = connection("one");
        QDBusConnection two = connection("two");
        QDBusConnection three = connection("three");
        QThread thread;
        thread.start();
        auto *first = new SingleInstance(kId, one, QString());
        std::atomic<int> forward = 0;
        connect(
            first, &SingleInstance::activationRequested, first, [&forward] { ++forward; },
            Qt::DirectConnection);
        QCOMPARE(first->claim(), SingleInstance::Role::First);
        QCOMPARE(one.interface()->serviceOwner(kId).value(), one.baseService());
        first->moveToThread(&thread);

        SingleInstance later(kId, two, QString());
        QCOMPARE(later.claim(), SingleInstance::Role::Later);
        QTRY_COMPARE(forward.load(), 1);

        QMetaObject::invokeMethod(
            first, [first] { delete first; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
        QTRY_VERIFY(!three.interface()->isServiceRegistered(kId).value());
        SingleInstance next(kId, three, QString());
        QCOMPARE(next.claim(), SingleInstance::Role::First);
    }

    // A first program that cannot answer (stopped: here, busy in the same thread as the later
    // one's wait) leaves the later launch unanswered after the timeout; when it comes to the
    // request afterwards, it drops it, as its sender has given up and said so.
    void anUnansweredRequestIsDroppedLater()
    {
        QDBusConnection one = connection("stopped-one");
        QDBusConnection two = connection("stopped-two");
        SingleInstance first(kId, one, QString());
        QCOMPARE(first.claim(), SingleInstance::Role::First);
        QSignalSpy forward(&first, &SingleInstance::activationRequested);
        QSignalSpy action(&first, &SingleInstance::actionRequested);
        SingleInstance later(kId, two, QString());
        later.handOverAction(QStringLiteral("sos"), {});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("did not take")));
        QElapsedTimer waited;
        waited.start();
        QCOMPARE(later.claim(), SingleInstance::Role::Unanswered);
        // D-Bus's reply timeout runs on a coarse timer, which may fire up to 5 % early.
        QVERIFY2(waited.elapsed() >= SingleInstance::kAnswerTimeoutMs * 9 / 10,
                 qPrintable(QString::number(waited.elapsed())));

        // The first program goes on and comes to the request, then to one of ours sent just
        // now on the same connection, which it takes: by then it has dropped the other.
        QDBusMessage call = QDBusMessage::createMethodCall(
            kId, SingleInstance::objectPath(kId), QStringLiteral("org.freedesktop.Application"),
            QStringLiteral("ActivateAction"));
        call << QStringLiteral("torch") << QVariantList()
             << QVariantMap{{SingleInstance::sentAtKey(), monotonicMsNow()}};
        two.asyncCall(call);
        QTRY_VERIFY(!action.isEmpty());
        QCOMPARE(action.size(), 1);
        QCOMPARE(action.first().first().toString(), QStringLiteral("torch"));
        QCOMPARE(forward.size(), 1); // ours, which brings the window up too
    }

    // A later launch's whole request reaches the first program: its action, if any, and the
    // platform data it was given (where Lumiko puts --level and --off-after), for Activate and
    // ActivateAction alike; the time it was sent is added.
    void theWholeRequestIsHandedOver_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariantMap>("data");
        const QString level = QStringLiteral("lumiko-level-percent");
        const QString offAfter = QStringLiteral("lumiko-off-after-minutes");
        QTest::newRow("torch with a level") << "torch" << QVariantMap{{level, 25}};
        QTest::newRow("a level alone") << "" << QVariantMap{{level, 50}};
        QTest::newRow("torch with a time") << "torch" << QVariantMap{{offAfter, 1}};
        QTest::newRow("sos with both and a token")
            << "sos"
            << QVariantMap{{level, 75},
                           {offAfter, 30},
                           {QStringLiteral("activation-token"), QStringLiteral("t")}};
        QTest::newRow("nothing") << "" << QVariantMap();
    }
    void theWholeRequestIsHandedOver()
    {
        QFETCH(QString, action);
        QFETCH(QVariantMap, data);
        const QByteArray row = QTest::currentDataTag();
        QDBusConnection one = connection(("whole-one-" + row).constData());
        QDBusConnection two = connection(("whole-two-" + row).constData());
        QThread thread;
        thread.start();
        auto *first = new SingleInstance(kId, one, QString());
        QMutex mutex;
        QList<std::pair<QString, QVariantMap>> received;
        std::atomic<int> forward = 0;
        connect(
            first, &SingleInstance::launchRequested, first,
            [&](const QString &name, const QVariantMap &platformData) {
                const QMutexLocker locker(&mutex);
                received.append({name, platformData});
            },
            Qt::DirectConnection);
        connect(
            first, &SingleInstance::activationRequested, first, [&forward] { ++forward; },
            Qt::DirectConnection);
        QCOMPARE(first->claim(), SingleInstance::Role::First);
        first->moveToThread(&thread);
        const auto end = qScopeGuard([&] {
            QMetaObject::invokeMethod(
                first, [first] { delete first; }, Qt::BlockingQueuedConnection);
            thread.quit();
            thread.wait();
        });

        SingleInstance later(kId, two, QString());
        later.handOverAction(action, data);
        QCOMPARE(later.claim(), SingleInstance::Role::Later);
        QTRY_COMPARE(forward.load(), 1);
        const QMutexLocker locker(&mutex);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().first, action);
        QVariantMap got = received.first().second;
        QVERIFY(got.contains(SingleInstance::sentAtKey()));
        got.remove(SingleInstance::sentAtKey());
        QCOMPARE(got, data);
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
                            other.filePath(SingleInstance::lockFileName(other.path()))));
        QCOMPARE(SingleInstance(kId, none, other.path()).claim(), SingleInstance::Role::First);
        QVERIFY(!QFile::exists(runtime.filePath(QStringLiteral("elsewhere"))));
    }

    // Without the session's runtime folder (XDG_RUNTIME_DIR unset, or naming a folder that is
    // missing, a file, or another user's, which Qt all replaces by its stand-in), the folder
    // the lock is in is shared by all of a user's sessions: the lock there is keyed by the
    // display, so a second X session gets its own program; in the same session the later
    // launch says why it ends. In the session's own folder one program holds the session.
    void theDisplayDecidesOutsideTheSessionsFolder_data()
    {
        QTest::addColumn<QString>("sessionFolder"); // what XDG_RUNTIME_DIR names
        QTest::addColumn<bool>("perDisplay");
        QTest::newRow("unset") << QString() << true;
        QTest::newRow("missing folder") << QStringLiteral("gone") << true;
        QTest::newRow("a file") << QStringLiteral("file") << true;
        QTest::newRow("another folder") << QStringLiteral("other") << true;
        QTest::newRow("the session's own") << QStringLiteral("shared") << false;
    }

    void theDisplayDecidesOutsideTheSessionsFolder()
    {
        QFETCH(QString, sessionFolder);
        QFETCH(bool, perDisplay);
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray savedDisplay = qgetenv("DISPLAY");
        const QByteArray savedWayland = qgetenv("WAYLAND_DISPLAY");
        const auto restore = qScopeGuard([&] {
            for (const auto &[name, value] :
                 {std::pair{"XDG_RUNTIME_DIR", savedRuntime}, std::pair{"DISPLAY", savedDisplay},
                  std::pair{"WAYLAND_DISPLAY", savedWayland}}) {
                if (value.isEmpty())
                    qunsetenv(name);
                else
                    qputenv(name, value);
            }
        });
        QTemporaryDir top;
        QVERIFY(top.isValid());
        const QString shared = top.filePath(QStringLiteral("shared"));
        QVERIFY(QDir().mkpath(shared) && QDir().mkpath(top.filePath(QStringLiteral("other"))));
        QFile file(top.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        if (sessionFolder.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(top.filePath(sessionFolder)));
        qunsetenv("WAYLAND_DISPLAY");

        const QDBusConnection none(QStringLiteral("none"));
        qputenv("DISPLAY", ":1");
        SingleInstance first(kId, none, shared);
        QCOMPARE(first.claim(), SingleInstance::Role::First);
        const QString lock =
            perDisplay ? QStringLiteral("lumiko-_1.lock") : QStringLiteral("lumiko.lock");
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("already runs in this session .*/") +
                                                QRegularExpression::escape(lock)));
        QCOMPARE(SingleInstance(kId, none, shared).claim(), SingleInstance::Role::Later);
        qputenv("DISPLAY", ":2");
        if (!perDisplay)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("already runs")));
        QCOMPARE(SingleInstance(kId, none, shared).claim(),
                 perDisplay ? SingleInstance::Role::First : SingleInstance::Role::Later);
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
