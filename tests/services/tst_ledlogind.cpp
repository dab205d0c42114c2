// The LED through logind, where its file is out of reach: the calls, the end, no logind, a logind
// that never answers.

#include "LedFixture.h"
#include "PrivateBus.h"

#include <QDBusPendingCall>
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

class TestLedLogind : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void logindCarriesTheCommands();
    void logindSwitchesOffAtTheEnd_data();
    void logindSwitchesOffAtTheEnd();
    void noFlashWithoutLogind_data();
    void noFlashWithoutLogind();
    void silentLogindDoesNotHang();
    void logindsRefusalsAreTold_data();
    void logindsRefusalsAreTold();

private:
    PrivateBus m_privateBus;
    QString m_busAddress;
    QThread m_serviceThread;
    std::optional<QDBusConnection> m_client;
};

void TestLedLogind::initTestCase()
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

void TestLedLogind::cleanupTestCase()
{
    m_client.reset();
    m_serviceThread.quit();
    m_serviceThread.wait();
}

void TestLedLogind::logindCarriesTheCommands()
{
    StandInLogind logind(m_busAddress, &m_serviceThread, true);
    QVERIFY(logind.ready());
    LedTree tree;
    tree.add(QStringLiteral("red:indicator|red|1"));
    tree.add(QStringLiteral("white:flash|white|255"), false);
    LinuxLedTorchOptions options = optionsFor(tree.path());
    options.bus = *m_client;
    GuardedLed torch(options);
    QVERIFY(torch.hasFlash());
    QVERIFY(torch.usesLogind());

    QVERIFY(torch.setTorchMode(TorchMode::On));
    QVERIFY(torch.setTorchMode(TorchMode::Off));
    QVERIFY(torch.setTorchMode(TorchMode::Off));
    QTRY_COMPARE(logind.session->calls().size(), 3);
    QCOMPARE(logind.session->values(), (QList<qint64>{255, 0, 0}));
    for (const StandInSession::Call &call : logind.session->calls()) {
        QCOMPARE(call.path, QStringLiteral("/org/freedesktop/login1/session/auto"));
        QCOMPARE(call.arguments.value(1).toString(), QStringLiteral("white:flash"));
        QCOMPARE(call.arguments.value(2).metaType(), QMetaType::fromType<uint>());
    }
    // The writable red LED next to it stays untouched.
    QCOMPARE(tree.brightness(QStringLiteral("red:indicator")), QByteArray("0"));
}

void TestLedLogind::logindSwitchesOffAtTheEnd_data()
{
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QList<qint64>>("calls");

    QTest::newRow("lit") << "on" << QList<qint64>{255, 0};
    QTest::newRow("lit, then switched off") << "on,off" << QList<qint64>{255, 0};
    QTest::newRow("never commanded") << "" << QList<qint64>{};
}

void TestLedLogind::logindSwitchesOffAtTheEnd()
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
        GuardedLed torch(options);
        QVERIFY(torch.usesLogind());
        const QStringList list = commands.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &command : list)
            QVERIFY(torch.setTorchMode(command == QLatin1String("on") ? TorchMode::On
                                                                      : TorchMode::Off));
        QTRY_COMPARE(logind.session->calls().size(), list.size());
    }
    // The last call is waited for at the end, so it is in by now.
    QCOMPARE(logind.session->values(), calls);
}

void TestLedLogind::noFlashWithoutLogind_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("logind not on the bus") << true;
    QTest::newRow("no bus") << false;
}

void TestLedLogind::noFlashWithoutLogind()
{
    QFETCH(bool, connected);
    // Registered at logind's path but not under its name: nothing reaches it.
    StandInLogind logind(m_busAddress, &m_serviceThread, true, false);
    QVERIFY(logind.ready());
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"), false);
    LinuxLedTorchOptions options = optionsFor(tree.path());
    options.bus = connected ? *m_client : QDBusConnection(QStringLiteral("never-connected"));

    GuardedLed torch(options);
    QVERIFY(!torch.hasFlash());
    QVERIFY(!torch.usesLogind());
    QVERIFY(!torch.setTorchMode(TorchMode::On));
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

void TestLedLogind::silentLogindDoesNotHang()
{
    StandInLogind logind(m_busAddress, &m_serviceThread, false);
    QVERIFY(logind.ready());
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"), false);
    LinuxLedTorchOptions options = optionsFor(tree.path());
    options.bus = *m_client;
    auto torch = std::make_unique<GuardedLed>(options);
    QVERIFY(torch->usesLogind());

    QElapsedTimer clock;
    clock.start();
    QVERIFY(torch->setTorchMode(TorchMode::On));
    QVERIFY(torch->setTorchMode(TorchMode::Off));
    QVERIFY(torch->setTorchMode(TorchMode::On));
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    // Each command went out, none waiting for the one before.
    QTRY_COMPARE(logind.session->values(), (QList<qint64>{255, 0, 255}));

    // The end waits for an answer, but not for long.
    clock.restart();
    torch.reset();
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QTRY_COMPARE(logind.session->values(), (QList<qint64>{255, 0, 255, 0}));
}

void TestLedLogind::logindsRefusalsAreTold_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("refusal");
    QTest::newRow("no seat") << "org.freedesktop.DBus.Error.NotSupported"
                             << int(TorchRefusal::NoSeat);
    QTest::newRow("not in the foreground")
        << "org.freedesktop.login1.NotInForeground" << int(TorchRefusal::NotInForeground);
    QTest::newRow("access denied")
        << "org.freedesktop.DBus.Error.AccessDenied" << int(TorchRefusal::NotPermitted);
    QTest::newRow("another error")
        << "org.freedesktop.DBus.Error.Failed" << int(TorchRefusal::Other);
}

// logind's refusal comes as its answer, after the command: told as a change of condition with
// its reason, and gone at the next command it takes.
void TestLedLogind::logindsRefusalsAreTold()
{
    QFETCH(QString, error);
    QFETCH(int, refusal);
    StandInLogind logind(m_busAddress, &m_serviceThread, true);
    QVERIFY(logind.ready());
    logind.session->refuseWith(error);
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"), false);
    LinuxLedTorchOptions options = optionsFor(tree.path());
    options.bus = *m_client;
    GuardedLed torch(options);
    QVERIFY(torch.usesLogind());
    int told = 0;
    torch.setOnConditionChanged([&told] { ++told; });
    QCOMPARE(torch.condition().state, TorchState::Ready);
    static_cast<void>(torch.setTorchMode(TorchMode::On));
    QTRY_COMPARE(torch.condition().state, TorchState::Refused);
    QCOMPARE(int(torch.condition().refusal), refusal);
    QCOMPARE(torch.condition().detail, std::string("refused here"));
    QCOMPARE(told, 1);
    // Let through again: the next switch-on clears it.
    logind.session->refuseWith(QString());
    QVERIFY(torch.setTorchMode(TorchMode::On));
    QTRY_COMPARE(torch.condition().state, TorchState::Ready);
    QCOMPARE(told, 2);
    QVERIFY(torch.setTorchMode(TorchMode::Off));
    QTRY_COMPARE(logind.session->calls().size(), 3);
}

QTEST_GUILESS_MAIN(TestLedLogind)
#include "tst_ledlogind.moc"
