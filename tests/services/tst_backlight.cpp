#include "GuardRun.h"
#include "GuardedBacklight.h"
#include "LogindBacklight.h"
#include "PrivateBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <optional>
#include <sys/prctl.h>
#include <sys/stat.h>

using namespace lumiko;

namespace {

// The backlight as makeSystemPlatform() makes it, with the backend's own answers beside.
class GuardedPanel final : public GuardedBacklight {
public:
    explicit GuardedPanel(const LogindBacklightOptions &options)
        : GuardedBacklight(std::make_unique<LogindBacklight>(options), options)
    {
    }
    const LogindBacklight &panel() const { return static_cast<const LogindBacklight &>(backend()); }
    QString deviceName() const { return panel().deviceName(); }
    bool holdsRaise() const { return panel().holdsRaise(); }
};

// Counts this program's log lines about the backlight.
int g_backlightLines = 0;
QtMessageHandler g_previousHandler = nullptr;
void countLines(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (context.category && QByteArray(context.category) == "lumiko.backlight")
        ++g_backlightLines;
    g_previousHandler(type, context, text);
}

// The stand-in logind (tests/helpers/standin_logind.cpp) on the private bus: sets the fake
// backlight's level as logind would and reports every call.
class StandInLogind {
public:
    // option: "refuse", or "slow-first=MS".
    StandInLogind(const QString &address, const QString &backlightDir, const QString &option = {})
    {
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        QStringList args{address, backlightDir};
        if (!option.isEmpty())
            args << option;
        m_process.start(QStringLiteral(LUMIKO_STANDIN_LOGIND), args);
        m_process.waitForStarted(5000);
        while (!m_output.contains("ready\n") && m_process.waitForReadyRead(5000))
            m_output += m_process.readAllStandardOutput();
    }
    ~StandInLogind()
    {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }
    bool ready() const { return m_output.contains("ready\n"); }
    // Returns once every call sent on `bus` before this one has been carried out and its
    // report read: the stand-in takes the calls of one connection in their order. What is
    // checked after it is what was asked, not what was asked so far.
    bool sync(const QDBusConnection &bus)
    {
        const QString token = QString::number(++m_syncs);
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.login1"),
            QStringLiteral("/org/freedesktop/login1/session/auto"),
            QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Sync"));
        call << token;
        if (bus.call(call, QDBus::Block, 5000).type() != QDBusMessage::ReplyMessage)
            return false;
        const QByteArray line = "synced " + token.toLatin1() + '\n';
        while (!m_output.contains(line) && m_process.waitForReadyRead(5000))
            m_output += m_process.readAllStandardOutput();
        return m_output.contains(line);
    }
    // The values asked for so far, in order.
    QList<uint> values()
    {
        m_output += m_process.readAllStandardOutput();
        QList<uint> out;
        for (const QByteArray &line : m_output.split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() == 3 && words[0] == "backlight")
                out << words[2].toUInt();
        }
        return out;
    }

private:
    QProcess m_process;
    QByteArray m_output;
    int m_syncs = 0;
};

} // namespace

// The display's backlight through logind, against a stand-in logind on a private D-Bus
// daemon and a fake backlight class folder.
class TestBacklight : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void deviceChoice_data();
    void deviceChoice();
    void raisedAndGivenBack();
    void aLevelSetMeanwhileIsLeftAlone();
    void alreadyAtFullAsksNothing();
    void changesOfMindWhileAnswering();
    void endingGivesBack_data();
    void endingGivesBack();
    void refusedOrAbsentLogindLeavesTheLightAsItIs_data();
    void refusedOrAbsentLogindLeavesTheLightAsItIs();
    void aSlowAnswerIsNoRefusal_data();
    void aSlowAnswerIsNoRefusal();
    void theGuardFollowsTheRaise();
    void guardGivesBackOnlyLumikosLevel_data();
    void guardGivesBackOnlyLumikosLevel();
    void noBusNoGuard();

private:
    void makeDevice(const QString &name, const QByteArray &type, const QByteArray &max,
                    const QByteArray &level);
    uint level(const QString &name = QStringLiteral("panel")) const;
    LogindBacklightOptions options() const
    {
        LogindBacklightOptions o;
        o.backlightDir = m_dir->path();
        o.bus = *m_client;
        o.guardProgram = QString(); // none but where a test asks for it
        return o;
    }

    PrivateBus m_privateBus;
    QString m_address;
    std::optional<QDBusConnection> m_client;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestBacklight::initTestCase()
{
    m_address = m_privateBus.start();
    QVERIFY2(!m_address.isEmpty(), "no private dbus-daemon (Debian package dbus)");
    m_client = m_privateBus.connect();
    QVERIFY(m_client->isConnected());
    g_previousHandler = qInstallMessageHandler(countLines);
}

void TestBacklight::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    g_backlightLines = 0;
}

void TestBacklight::cleanupTestCase()
{
    qInstallMessageHandler(g_previousHandler);
    m_client.reset();
}

void TestBacklight::makeDevice(const QString &name, const QByteArray &type, const QByteArray &max,
                               const QByteArray &level)
{
    const QString dir = m_dir->filePath(name);
    QVERIFY(QDir().mkpath(dir));
    for (const auto &[file, text] : {std::pair{"type", type}, std::pair{"max_brightness", max},
                                     std::pair{"brightness", level}}) {
        QFile f(dir + QLatin1Char('/') + QLatin1String(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text + '\n');
    }
}

uint TestBacklight::level(const QString &name) const
{
    QFile f(m_dir->filePath(name + QStringLiteral("/brightness")));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().trimmed().toUInt();
}

void TestBacklight::deviceChoice_data()
{
    QTest::addColumn<QStringList>("devices"); // name:type:max
    QTest::addColumn<QString>("chosen");
    QTest::newRow("firmware before raw")
        << QStringList{"intel_backlight:raw:1000", "acpi_video0:firmware:255"} << "acpi_video0";
    QTest::newRow("platform before raw")
        << QStringList{"a_raw:raw:100", "b_platform:platform:100"} << "b_platform";
    QTest::newRow("firmware before platform")
        << QStringList{"p:platform:100", "z:firmware:10"} << "z";
    QTest::newRow("raw alone") << QStringList{"panel:raw:4095"} << "panel";
    QTest::newRow("no maximum is no backlight")
        << QStringList{"dark:firmware:0", "panel:raw:100"} << "panel";
    QTest::newRow("an unknown type is passed over")
        << QStringList{"odd:gpio:100", "panel:raw:100"} << "panel";
    QTest::newRow("none") << QStringList{} << "";
    // What is not a plain file of the device's own is not its maximum: a FIFO would block the
    // read, and a link could point at any number.
    QTest::newRow("a FIFO for the maximum is passed over")
        << QStringList{"pipe:firmware:fifo", "panel:raw:100"} << "panel";
    QTest::newRow("a linked maximum is passed over")
        << QStringList{"linked:firmware:link", "panel:raw:100"} << "panel";
    QTest::newRow("a type with a line's end and blanks")
        << QStringList{"spaced:firmware \n:100", "panel:raw:100"} << "spaced";
}

void TestBacklight::deviceChoice()
{
    QFETCH(QStringList, devices);
    QFETCH(QString, chosen);
    for (const QString &d : devices) {
        const QStringList p = d.split(QLatin1Char(':'));
        const QByteArray type = p[1].toLatin1().replace("\\n", "\n");
        const bool special = p[2] == QLatin1String("fifo") || p[2] == QLatin1String("link");
        makeDevice(p[0], type, special ? QByteArray("100") : p[2].toLatin1(), "1");
        const QString max = m_dir->filePath(p[0] + QStringLiteral("/max_brightness"));
        if (special)
            QVERIFY(QFile::remove(max));
        if (p[2] == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(max).constData(), 0644), 0);
        if (p[2] == QLatin1String("link"))
            QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("panel/max_brightness")), max));
    }
    QCOMPARE(LogindBacklight::findDevice(m_dir->path()), chosen);
    QCOMPARE(GuardedPanel(options()).deviceName(), chosen);
}

void TestBacklight::raisedAndGivenBack()
{
    makeDevice(QStringLiteral("panel"), "raw", "1000", "300");
    StandInLogind logind(m_address, m_dir->path());
    QVERIFY(logind.ready());
    GuardedPanel backlight(options());
    backlight.setRaised(true);
    QTRY_COMPARE(level(), 1000u);
    QTRY_VERIFY(backlight.holdsRaise());
    backlight.setRaised(true); // asked again: nothing more
    backlight.setRaised(false);
    QTRY_COMPARE(level(), 300u);
    QVERIFY(!backlight.holdsRaise());
    QTRY_COMPARE(logind.values(), (QList<uint>{1000, 300}));
    QCOMPARE(g_backlightLines, 0);
}

void TestBacklight::aLevelSetMeanwhileIsLeftAlone()
{
    makeDevice(QStringLiteral("panel"), "raw", "1000", "300");
    StandInLogind logind(m_address, m_dir->path());
    QVERIFY(logind.ready());
    GuardedPanel backlight(options());
    backlight.setRaised(true);
    QVERIFY(backlight.holdsRaise());
    QTRY_COMPARE(level(), 1000u);
    makeDevice(QStringLiteral("panel"), "raw", "1000", "700"); // the user's slider
    backlight.setRaised(false);
    QVERIFY(logind.sync(*m_client));
    QCOMPARE(level(), 700u);
    QCOMPARE(logind.values(), (QList<uint>{1000}));
    // The next raise starts from the user's level and gives that back.
    backlight.setRaised(true);
    QTRY_COMPARE(level(), 1000u);
    QTRY_VERIFY(backlight.holdsRaise());
    backlight.setRaised(false);
    QTRY_COMPARE(level(), 700u);
}

void TestBacklight::alreadyAtFullAsksNothing()
{
    makeDevice(QStringLiteral("panel"), "raw", "1000", "1000");
    StandInLogind logind(m_address, m_dir->path());
    QVERIFY(logind.ready());
    {
        GuardedPanel backlight(options());
        backlight.setRaised(true);
        QVERIFY(logind.sync(*m_client));
        QVERIFY(!backlight.holdsRaise());
        // Lowered by the user while in front, then left: still theirs.
        makeDevice(QStringLiteral("panel"), "raw", "1000", "400");
        backlight.setRaised(false);
    }
    QVERIFY(logind.sync(*m_client));
    QCOMPARE(level(), 400u);
    QCOMPARE(logind.values(), QList<uint>{});
}

void TestBacklight::changesOfMindWhileAnswering()
{
    makeDevice(QStringLiteral("panel"), "raw", "1000", "300");
    StandInLogind logind(m_address, m_dir->path());
    QVERIFY(logind.ready());
    GuardedPanel backlight(options());
    // Faster than any answer: only the last wish counts, applied once the raise is answered.
    backlight.setRaised(true);
    backlight.setRaised(false);
    backlight.setRaised(true);
    backlight.setRaised(false);
    QTRY_COMPARE(logind.values(), (QList<uint>{1000, 300}));
    QCOMPARE(level(), 300u);
    QVERIFY(!backlight.holdsRaise());
}

void TestBacklight::endingGivesBack_data()
{
    QTest::addColumn<bool>("answeredFirst");
    QTest::newRow("held") << true;
    // Ended before logind answered the raise: the give-back still comes after it.
    QTest::newRow("raise on its way") << false;
}

void TestBacklight::endingGivesBack()
{
    QFETCH(bool, answeredFirst);
    makeDevice(QStringLiteral("panel"), "raw", "1000", "300");
    StandInLogind logind(m_address, m_dir->path());
    QVERIFY(logind.ready());
    {
        GuardedPanel backlight(options());
        backlight.setRaised(true);
        if (answeredFirst)
            QTRY_COMPARE(level(), 1000u);
    }
    // Given back before the destructor returned, without the event loop.
    QCOMPARE(level(), 300u);
    QTRY_COMPARE(logind.values(), (QList<uint>{1000, 300}));
}

void TestBacklight::refusedOrAbsentLogindLeavesTheLightAsItIs_data()
{
    QTest::addColumn<int>("logind"); // 0: none on the bus, 1: refuses
    QTest::newRow("no logind") << 0;
    QTest::newRow("refused") << 1;
}

void TestBacklight::refusedOrAbsentLogindLeavesTheLightAsItIs()
{
    QFETCH(int, logind);
    makeDevice(QStringLiteral("panel"), "raw", "1000", "300");
    std::unique_ptr<StandInLogind> standIn;
    if (logind == 1) {
        standIn =
            std::make_unique<StandInLogind>(m_address, m_dir->path(), QStringLiteral("refuse"));
        QVERIFY(standIn->ready());
    }
    {
        GuardedPanel backlight(options());
        for (int i = 0; i < 3; ++i) {
            backlight.setRaised(true);
            // Held until the refusal (or the bus's word that no one is there) comes in.
            QTRY_VERIFY(!backlight.holdsRaise());
            backlight.setRaised(false);
        }
    }
    QCOMPARE(level(), 300u);
    QCOMPARE(g_backlightLines, 1);
    if (standIn) // asked each time, a refusal may be for this moment only
        QCOMPARE(standIn->values(), (QList<uint>{1000, 1000, 1000}));
}

// How long the end waits for the give-back's answer in aSlowAnswerIsNoRefusal: short, so that
// the stand-in's delays, beyond it, can be short too.
constexpr int kSlowBusTimeoutMs = 100;

// logind answers the first call late (a slow driver), later than the end waits for it: the
// raise is held meanwhile, and however the program goes on (hidden after the answer, hidden or
// ended before it) it ends with the level it started from, the give-back carried out after the
// raise.
void TestBacklight::aSlowAnswerIsNoRefusal_data()
{
    QTest::addColumn<int>("answerMs");
    QTest::addColumn<QString>("course");
    // Late, and much later, than the end's wait, even where the program was hidden a moment
    // before it ended.
    for (int ms : {4 * kSlowBusTimeoutMs, 10 * kSlowBusTimeoutMs}) {
        for (const char *course :
             {"hidden once answered", "hidden before the answer, ended", "ended before the answer"})
            QTest::addRow("%d ms, %s", ms, course) << ms << QString::fromLatin1(course);
    }
}

void TestBacklight::aSlowAnswerIsNoRefusal()
{
    QFETCH(int, answerMs);
    QFETCH(QString, course);
    makeDevice(QStringLiteral("panel"), "raw", "1000", "300");
    StandInLogind logind(m_address, m_dir->path(), QStringLiteral("slow-first=%1").arg(answerMs));
    QVERIFY(logind.ready());
    {
        LogindBacklightOptions o = options();
        o.busTimeoutMs = kSlowBusTimeoutMs;
        GuardedPanel backlight(o);
        backlight.setRaised(true);
        QVERIFY(backlight.holdsRaise());
        if (course == QLatin1String("hidden once answered")) {
            QTRY_COMPARE_WITH_TIMEOUT(level(), 1000u, answerMs + 3000);
            QVERIFY(logind.sync(*m_client)); // the answer is back
            QVERIFY(backlight.holdsRaise());
            backlight.setRaised(false);
            QTRY_COMPARE(level(), 300u);
        } else if (course == QLatin1String("hidden before the answer, ended")) {
            QTest::qWait(100);
            backlight.setRaised(false);
            QVERIFY(!backlight.holdsRaise());
        }
    }
    QTRY_COMPARE_WITH_TIMEOUT(logind.values(), (QList<uint>{1000, 300}), answerMs + 3000);
    QCOMPARE(level(), 300u);
    // Nothing more comes: what the backlight sent before it went is all in.
    QVERIFY(logind.sync(*m_client));
    QCOMPARE(logind.values(), (QList<uint>{1000, 300}));
    QCOMPARE(g_backlightLines, 0);
}

// The guard is armed with the levels before a raise goes out, and disarmed once the level is
// given back; a program that never raises starts none.
void TestBacklight::theGuardFollowsTheRaise()
{
    makeDevice(QStringLiteral("panel"), "raw", "1000", "300");
    StandInLogind logind(m_address, m_dir->path());
    QVERIFY(logind.ready());
    LogindBacklightOptions o = options();
    o.guardProgram = QStringLiteral(LUMIKO_LIGHT_GUARD);
    o.busAddress = m_address;
    GuardedPanel backlight(o);
    QVERIFY(!backlight.lightGuard().isRunning());
    backlight.setRaised(true);
    QVERIFY(backlight.lightGuard().isRunning());
    QVERIFY(backlight.lightGuard().isArmed());
    QTRY_COMPARE(level(), 1000u);
    backlight.setRaised(false);
    QTRY_VERIFY(!backlight.lightGuard().isArmed());
    QCOMPARE(level(), 300u);
    // Raised again, then the user's own level: given back by no one.
    backlight.setRaised(true);
    QVERIFY(backlight.lightGuard().isArmed());
    QTRY_COMPARE(level(), 1000u);
    makeDevice(QStringLiteral("panel"), "raw", "1000", "700");
    backlight.setRaised(false);
    QVERIFY(!backlight.lightGuard().isArmed());
    QTRY_COMPARE(logind.values(), (QList<uint>{1000, 300, 1000}));
    QVERIFY(logind.sync(*m_client));
    QCOMPARE(logind.values(), (QList<uint>{1000, 300, 1000}));
    QCOMPARE(level(), 700u);
}

// The guard program at the end of a program that did not give the level back: it gives back
// the level before only while the backlight shows the one that program asked for or the one
// before (a raise not carried out yet); the user's own level, or a device gone, stay as they are.
void TestBacklight::guardGivesBackOnlyLumikosLevel_data()
{
    QTest::addColumn<bool>("armed");
    QTest::addColumn<QByteArray>("levelAtTheEnd");
    QTest::addColumn<QList<uint>>("asked");
    QTest::newRow("raised") << true << QByteArray("1000") << QList<uint>{300};
    QTest::newRow("raise not carried out yet") << true << QByteArray("300") << QList<uint>{300};
    QTest::newRow("the user's level") << true << QByteArray("640") << QList<uint>{};
    QTest::newRow("given back already") << false << QByteArray("1000") << QList<uint>{};
    QTest::newRow("device gone") << true << QByteArray() << QList<uint>{};
}

void TestBacklight::guardGivesBackOnlyLumikosLevel()
{
    QFETCH(bool, armed);
    QFETCH(QByteArray, levelAtTheEnd);
    QFETCH(QList<uint>, asked);
    if (!levelAtTheEnd.isEmpty())
        makeDevice(QStringLiteral("panel"), "raw", "1000", levelAtTheEnd);
    StandInLogind logind(m_address, m_dir->path());
    QVERIFY(logind.ready());
    QCOMPARE(runLightGuard(
                 {QStringLiteral("backlight"), m_dir->filePath(QStringLiteral("panel")), m_address},
                 armed, 300, 1000),
             0);
    // The guard waits for logind's answer before it ends: what it asked is carried out and
    // reported before this call of ours is.
    QVERIFY(logind.sync(*m_client));
    QCOMPARE(logind.values(), asked);
}

// Without a bus no raise can go out: no guard is armed or started for it, and nothing is
// given back at the end; one line says why, once.
void TestBacklight::noBusNoGuard()
{
    makeDevice(QStringLiteral("panel"), "raw", "1000", "300");
    LogindBacklightOptions o = options();
    o.bus = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                          QStringLiteral("no bus"));
    QVERIFY(!o.bus->isConnected());
    o.guardProgram = QStringLiteral(LUMIKO_LIGHT_GUARD);
    {
        GuardedPanel backlight(o);
        for (int round = 0; round < 3; ++round) {
            backlight.setRaised(true);
            QVERIFY(!backlight.holdsRaise());
            QVERIFY(!backlight.lightGuard().isArmed());
            QVERIFY(!backlight.lightGuard().isRunning());
            backlight.setRaised(false);
        }
        backlight.setRaised(true);
    }
    QCOMPARE(level(), 300u);
    QCOMPARE(g_backlightLines, 1);
    QDBusConnection::disconnectFromBus(QStringLiteral("no bus"));
}

QTEST_GUILESS_MAIN(TestBacklight)
#include "tst_backlight.moc"
