#include "WaylandSeat.h"

#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace lumiko;

// A Wayland compositor's seat, asked of real weston: headless it has none (as where Qt 6.4's
// Wayland client crashes making a text field), nested in the test's X server it has one.
class TestWaylandSeat : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void askedOfTheCompositor_data();
    void askedOfTheCompositor();
    void noCompositorToAsk();
};

namespace {

constexpr auto kSocket = "lumiko-seat";

// Points this process's libwayland at a compositor's socket in a runtime folder.
void pointAt(const QString &runtime, const char *socket)
{
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    qputenv("WAYLAND_DISPLAY", socket);
    qunsetenv("WAYLAND_SOCKET");
}

} // namespace

void TestWaylandSeat::askedOfTheCompositor_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("seat");
    QTest::newRow("headless, no seat") << QStringLiteral("headless-backend.so") << false;
    QTest::newRow("in an X window, a seat") << QStringLiteral("x11-backend.so") << true;
}

void TestWaylandSeat::askedOfTheCompositor()
{
    QFETCH(QString, backend);
    QFETCH(bool, seat);
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty())
        QSKIP("weston is not installed here");
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QVERIFY(QFile::setPermissions(runtime.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString config = runtime.filePath(QStringLiteral("weston.ini"));
    QFile ini(config);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[shell]\npanel-position=none\n");
    ini.close();

    QProcess compositor;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    compositor.setProcessEnvironment(env);
    compositor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    compositor.start(weston,
                     {QStringLiteral("--backend=") + backend, QStringLiteral("--config=") + config,
                      QStringLiteral("--socket=") + QLatin1String(kSocket),
                      QStringLiteral("--idle-time=0"), QStringLiteral("--use-pixman"),
                      QStringLiteral("--width=320"), QStringLiteral("--height=480"),
                      QStringLiteral("--log=") + runtime.filePath("weston.log")});
    QVERIFY(compositor.waitForStarted());
    const auto ending = qScopeGuard([&] {
        compositor.terminate();
        compositor.waitForFinished(5000);
    });
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(runtime.filePath(QLatin1String(kSocket))) ||
                                 compositor.state() == QProcess::NotRunning,
                             10000);
    QVERIFY2(compositor.state() == QProcess::Running, "weston did not start");

    pointAt(runtime.path(), kSocket);
    QCOMPARE(waylandCompositorHasSeat(), seat);
    // Asked again, the same: each question has a connection of its own.
    QCOMPARE(waylandCompositorHasSeat(), seat);
}

// Nothing answers at WAYLAND_DISPLAY: no compositor to tell of a missing seat, so one is
// taken to be there (the window then makes its text fields as everywhere).
void TestWaylandSeat::noCompositorToAsk()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    pointAt(runtime.path(), "nothing-here");
    QVERIFY(waylandCompositorHasSeat());
}

QTEST_GUILESS_MAIN(TestWaylandSeat)
#include "tst_waylandseat.moc"
