// Every flash LED of a phone driven together, on each layout of LedFixtures.h: lit at each
// level, blinking in step, the lock, the guard after a kill and at the deadline, the triggers
// given back, the camera holding the LED, a fault, and the colour selection.

#include "LedFixture.h"
#include "LedFixtures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lumiko;
using fixtures::FakeLedClass;
using fixtures::kLayouts;

namespace {

// The LEDs each layout's torch must light: its flash LEDs and any switch, nothing else.
QStringList flashLedsOf(const QString &layout)
{
    static const QMap<QString, QStringList> leds{
        {"PinePhone", {"white:flash"}},
        {"Qualcomm white and yellow", {"white:flash", "yellow:flash"}},
        {"Pixel 3 halves", {"white:flash-0", "white:flash-1"}},
        {"one device, two channels", {"white:flash"}},
        {"Android torches and a switch", {"led:torch_0", "led:torch_1", "led:switch_0"}},
        {"Android led:flash_torch", {"led:flash_torch"}},
        {"Android torch-light0", {"torch-light0"}},
        {"laptop", {}},
        {"none", {}},
    };
    return leds.value(layout);
}

const fixtures::FakeLayout &layoutNamed(const QString &name)
{
    return *std::find_if(std::begin(kLayouts), std::end(kLayouts),
                         [&](const fixtures::FakeLayout &l) { return name == l.name; });
}

unsigned maximumOf(const fixtures::FakeLayout &layout, const QString &led)
{
    for (const fixtures::FakeLed &each : layout.leds) {
        if (led == each.name)
            return each.maxBrightness;
    }
    return 0;
}

// Every LED of the layout at what `valueOf` says it should read.
bool allRead(const FakeLedClass &leds, const fixtures::FakeLayout &layout,
             const std::function<QByteArray(const QString &)> &valueOf, QString *wrong = nullptr)
{
    for (const fixtures::FakeLed &each : layout.leds) {
        const QString name = QString::fromLatin1(each.name);
        const QByteArray read = leds.read(name, "brightness");
        if (read != valueOf(name)) {
            if (wrong)
                *wrong = name + QStringLiteral(" reads ") + QString::fromLatin1(read) +
                         QStringLiteral(", not ") + QString::fromLatin1(valueOf(name));
            return false;
        }
    }
    return true;
}

// Whether "pattern" was written to the LED's trigger file. A plain file is written over in
// place, as the kernel's is taken whole: the word stands at its start, the old list after it.
bool givenBack(const FakeLedClass &leds, const QString &led)
{
    return leds.read(led, "trigger").startsWith("pattern");
}

bool allDark(const FakeLedClass &leds, const fixtures::FakeLayout &layout)
{
    return allRead(leds, layout, [](const QString &) { return QByteArray("0"); });
}

} // namespace

class TestLedGroup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyFlashLedLitAtEachLevel_data() { layouts(); }
    void everyFlashLedLitAtEachLevel();
    void blinksAllInStep_data() { layouts(); }
    void blinksAllInStep();
    void oneLockForTheGroup_data() { layouts(true); }
    void oneLockForTheGroup();
    void allDarkAfterAKill_data() { layouts(true); }
    void allDarkAfterAKill();
    void allDarkAtTheDeadline_data() { layouts(true); }
    void allDarkAtTheDeadline();
    void triggersGivenBackAtTheEnd();
    void triggersGivenBackAfterAKillWhileDark();
    void heldByTheCameraAndTakenBack();
    void aFaultPutsTheFlashOut();
    void aFaultBarsTheSwitchOn();
    void coloursOfferedWhereThereAreTwo();
    void aClampIsReadBack();

private:
    // Each layout; with `flashOnly`, only those that have a flash.
    static void layouts(bool flashOnly = false)
    {
        QTest::addColumn<QString>("layout");
        for (const fixtures::FakeLayout &layout : kLayouts) {
            if (!flashOnly || !flashLedsOf(layout.name).isEmpty())
                QTest::newRow(layout.name) << QString::fromLatin1(layout.name);
        }
    }
};

void TestLedGroup::everyFlashLedLitAtEachLevel()
{
    QFETCH(QString, layout);
    const fixtures::FakeLayout &fake = layoutNamed(layout);
    const QStringList expected = flashLedsOf(layout);
    FakeLedClass leds(fake);
    QVERIFY(leds.isValid());
    GuardedLed torch(optionsFor(leds.path()));
    QCOMPARE(torch.hasFlash(), !expected.isEmpty());
    for (const int level : {100, 50, 25, 1}) {
        QCOMPARE(torch.setLevel(level), !expected.isEmpty());
        QCOMPARE(torch.setTorchMode(TorchMode::On), !expected.isEmpty());
        QString wrong;
        // Each on its own range, never 0 for a lit one; a switch at its maximum; nothing else.
        QVERIFY2(allRead(
                     leds, fake,
                     [&](const QString &name) {
                         if (!expected.contains(name))
                             return QByteArray("0");
                         const unsigned maximum = maximumOf(fake, name);
                         return QByteArray::number(name.contains(QLatin1String("switch"))
                                                       ? maximum
                                                       : ledBrightnessFor(level, maximum));
                     },
                     &wrong),
                 qPrintable(QStringLiteral("at %1 %: ").arg(level) + wrong));
        QCOMPARE(torch.isLit(), !expected.isEmpty());
        QCOMPARE(torch.setTorchMode(TorchMode::Off), !expected.isEmpty());
        QVERIFY(allDark(leds, fake));
        QVERIFY(!torch.isLit());
    }
    QCOMPARE(torch.led().ledNames(), expected);
}

void TestLedGroup::blinksAllInStep()
{
    QFETCH(QString, layout);
    const fixtures::FakeLayout &fake = layoutNamed(layout);
    const QStringList expected = flashLedsOf(layout);
    FakeLedClass leds(fake);
    GuardedLed torch(optionsFor(leds.path()));
    // SOS's 27 edges: one command writes every LED, so an edge's spread across the LEDs is
    // at most the command's length.
    QList<qint64> spreadsUs;
    for (int edge = 0; edge < 54; ++edge) {
        const bool on = edge % 2 == 0;
        QElapsedTimer timer;
        timer.start();
        const bool sent = torch.setTorchMode(on ? TorchMode::On : TorchMode::Off);
        spreadsUs.append(timer.nsecsElapsed() / 1000);
        QCOMPARE(sent, !expected.isEmpty());
        QVERIFY(allRead(leds, fake, [&](const QString &name) {
            return on && expected.contains(name) ? QByteArray::number(maximumOf(fake, name))
                                                 : QByteArray("0");
        }));
    }
    std::sort(spreadsUs.begin(), spreadsUs.end());
    const qint64 worst = spreadsUs.last();
    qInfo("%s: an edge across %lld LEDs within %lld us (median %lld us)", qPrintable(layout),
          qlonglong(expected.size()), qlonglong(worst), qlonglong(spreadsUs.at(27)));
    QVERIFY2(worst < 2000, qPrintable(QStringLiteral("an edge took %1 us").arg(worst)));
}

void TestLedGroup::oneLockForTheGroup()
{
    QFETCH(QString, layout);
    const fixtures::FakeLayout &fake = layoutNamed(layout);
    FakeLedClass leds(fake);
    auto first = std::make_unique<GuardedLed>(optionsFor(leds.path()));
    QVERIFY(first->hasFlash());
    QVERIFY(first->setTorchMode(TorchMode::On));
    {
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("driven by another program: no torch"));
        GuardedLed second(optionsFor(leds.path()));
        QVERIFY(!second.hasFlash());
        QVERIFY(!second.setTorchMode(TorchMode::Off));
    }
    QVERIFY(first->isLit());
    QVERIFY(!allDark(leds, fake));
    first.reset();
    QVERIFY(allDark(leds, fake));
    // The claim went with its holder.
    GuardedLed third(optionsFor(leds.path()));
    QVERIFY(third.hasFlash());
}

void TestLedGroup::allDarkAfterAKill()
{
    QFETCH(QString, layout);
    const fixtures::FakeLayout &fake = layoutNamed(layout);
    FakeLedClass leds(fake);
    const QString dir = leds.path();
    const pid_t child = forkChild(10, [&] {
        GuardedLed torch(guardedOptionsFor(dir));
        if (!torch.setTorchMode(TorchMode::On))
            ::_exit(3);
        ::kill(::getpid(), SIGKILL);
    });
    QVERIFY(child > 0);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the child did not light it");
    QElapsedTimer timer;
    timer.start();
    while (!allDark(leds, fake) && timer.elapsed() < 1000)
        QThread::msleep(5);
    QString wrong;
    QVERIFY2(allRead(
                 leds, fake, [](const QString &) { return QByteArray("0"); }, &wrong),
             qPrintable(wrong));
    qInfo("%s: dark %lld ms after the kill", qPrintable(layout), qlonglong(timer.elapsed()));
    // The guard gave each LED its trigger back, once dark.
    for (const fixtures::FakeLed &each : fake.leds) {
        if (std::string_view(each.trigger) == "pattern" && flashLedsOf(layout).contains(each.name))
            QTRY_VERIFY_WITH_TIMEOUT(givenBack(leds, each.name), 1000);
    }
}

void TestLedGroup::allDarkAtTheDeadline()
{
    QFETCH(QString, layout);
    const fixtures::FakeLayout &fake = layoutNamed(layout);
    FakeLedClass leds(fake);
    GuardedLed torch(guardedOptionsFor(leds.path()));
    QVERIFY(torch.setTorchMode(TorchMode::On));
    torch.setDeadline(BootClock::now() + std::chrono::milliseconds(100));
    QVERIFY(!allDark(leds, fake));
    // The guard's grace after the deadline, and a moment.
    QTRY_VERIFY_WITH_TIMEOUT(allDark(leds, fake), 1500);
}

void TestLedGroup::triggersGivenBackAtTheEnd()
{
    const fixtures::FakeLayout &fake = layoutNamed(QStringLiteral("Qualcomm white and yellow"));
    FakeLedClass leds(fake);
    const QByteArray statusTrigger = leds.read(QStringLiteral("rgb:status"), "trigger");
    {
        GuardedLed torch(optionsFor(leds.path()));
        QVERIFY(torch.setTorchMode(TorchMode::On));
        QVERIFY(torch.setTorchMode(TorchMode::Off));
        // Writing the brightness takes a LED off its trigger, as the kernel does.
        leds.write(QStringLiteral("white:flash"), "trigger", FakeLedClass::triggerList("none"));
        leds.write(QStringLiteral("yellow:flash"), "trigger", FakeLedClass::triggerList("none"));
    }
    QVERIFY(givenBack(leds, QStringLiteral("white:flash")));
    QVERIFY(givenBack(leds, QStringLiteral("yellow:flash")));
    // Not one of the flash's: never touched.
    QCOMPARE(leds.read(QStringLiteral("rgb:status"), "trigger"), statusTrigger);

    // Never lit: nothing to give back, and a trigger still on is not restarted.
    leds.write(QStringLiteral("white:flash"), "trigger", FakeLedClass::triggerList("pattern"));
    {
        GuardedLed torch(optionsFor(leds.path()));
        QVERIFY(torch.hasFlash());
    }
    QCOMPARE(leds.read(QStringLiteral("white:flash"), "trigger"),
             FakeLedClass::triggerList("pattern").trimmed());
}

// Lumiko lit the LEDs, switched them off itself, and was then killed: the guard, disarmed,
// still gives each LED its trigger back where the LED is as Lumiko left it (dark, on none),
// and leaves alone one that something lit since.
void TestLedGroup::triggersGivenBackAfterAKillWhileDark()
{
    const fixtures::FakeLayout &fake = layoutNamed(QStringLiteral("Qualcomm white and yellow"));
    FakeLedClass leds(fake);
    const QString dir = leds.path();
    const QString white = QStringLiteral("white:flash");
    const QString yellow = QStringLiteral("yellow:flash");
    const pid_t child = forkChild(10, [&] {
        GuardedLed torch(guardedOptionsFor(dir));
        if (!torch.setTorchMode(TorchMode::On) || !torch.setTorchMode(TorchMode::Off))
            ::_exit(3);
        // Writing the brightness takes a LED off its trigger, as the kernel does; the yellow
        // one is then lit by another program.
        if (!leds.write(white, "trigger", FakeLedClass::triggerList("none")) ||
            !leds.write(yellow, "trigger", FakeLedClass::triggerList("none")) ||
            !leds.write(yellow, "brightness", "40\n"))
            ::_exit(4);
        ::kill(::getpid(), SIGKILL);
    });
    QVERIFY(child > 0);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
             qPrintable(QStringLiteral("the child ended with %1").arg(status)));
    QTRY_VERIFY_WITH_TIMEOUT(givenBack(leds, white), 1000);
    QCOMPARE(leds.read(white, "brightness").trimmed(), QByteArray("0"));
    // The guard holds the group's lock (on a LED's brightness file) until it has acted.
    const auto locked = [&] {
        for (const QString &led : {white, yellow}) {
            const int fd = ::open(
                QFile::encodeName(dir + u'/' + led + QStringLiteral("/brightness")).constData(),
                O_RDONLY | O_CLOEXEC);
            const bool held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
            if (fd >= 0)
                ::close(fd);
            if (held)
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!locked(), 2000);
    QCOMPARE(leds.read(yellow, "trigger"), FakeLedClass::triggerList("none").trimmed());
    QCOMPARE(leds.read(yellow, "brightness").trimmed(), QByteArray("40"));
}

void TestLedGroup::heldByTheCameraAndTakenBack()
{
    const fixtures::FakeLayout &fake = layoutNamed(QStringLiteral("Qualcomm white and yellow"));
    FakeLedClass leds(fake);
    LinuxLedTorchOptions options = optionsFor(leds.path());
    auto cameraHolds = std::make_shared<bool>(true);
    options.refusal = [cameraHolds](const QString &folder) {
        return *cameraHolds && folder.endsWith(QLatin1String("white:flash")) ? EBUSY : 0;
    };
    GuardedLed torch(options);
    int changes = 0;
    torch.setOnConditionChanged([&] { ++changes; });
    QCOMPARE(torch.condition().state, TorchState::Ready);
    QVERIFY(!torch.setTorchMode(TorchMode::On));
    QCOMPARE(torch.condition().state, TorchState::HeldByCamera);
    QCOMPARE(changes, 1);
    QCOMPARE(leds.read(QStringLiteral("white:flash"), "brightness"), QByteArray("0"));
    // The camera let go: the next switch-on takes it back.
    *cameraHolds = false;
    QVERIFY(torch.setTorchMode(TorchMode::On));
    QCOMPARE(torch.condition().state, TorchState::Ready);
    QCOMPARE(changes, 2);
    QCOMPARE(leds.read(QStringLiteral("white:flash"), "brightness"), QByteArray("255"));
    QCOMPARE(torch.shiningLevel(), std::optional<int>(100));
}

void TestLedGroup::aFaultPutsTheFlashOut()
{
    const fixtures::FakeLayout &fake = layoutNamed(QStringLiteral("Qualcomm white and yellow"));
    FakeLedClass leds(fake);
    LinuxLedTorchOptions options = guardedOptionsFor(leds.path());
    options.faultCheckMs = 20;
    GuardedLed torch(options);
    int changes = 0;
    torch.setOnConditionChanged([&] { ++changes; });
    QVERIFY(torch.setTorchMode(TorchMode::On));
    QVERIFY(torch.lightGuard().isArmed());
    leds.write(QStringLiteral("yellow:flash"), "flash_fault", "over-temperature\n");
    QTRY_COMPARE(torch.condition().state, TorchState::Fault);
    QCOMPARE(torch.condition().fault, TorchFault::OverTemperature);
    QCOMPARE(changes, 1);
    QVERIFY(allDark(leds, fake));
    QVERIFY(!torch.isLit());
    // Put out, so nothing left for the guard.
    QVERIFY(!torch.lightGuard().isArmed());
    // Cleared: lit again, and ready.
    leds.write(QStringLiteral("yellow:flash"), "flash_fault", "\n");
    QVERIFY(torch.setTorchMode(TorchMode::On));
    QCOMPARE(torch.condition().state, TorchState::Ready);
}

void TestLedGroup::aFaultBarsTheSwitchOn()
{
    const fixtures::FakeLayout &fake = layoutNamed(QStringLiteral("Pixel 3 halves"));
    for (const auto &[words, fault] :
         {std::pair{"over-current", TorchFault::OverCurrent},
          std::pair{"under-voltage", TorchFault::UnderVoltage},
          std::pair{"led-over-temperature short-circuit", TorchFault::OverTemperature},
          std::pair{"short-circuit", TorchFault::Other}}) {
        FakeLedClass leds(fake);
        leds.write(QStringLiteral("white:flash-1"), "flash_fault", QByteArray(words) + '\n');
        GuardedLed torch(optionsFor(leds.path()));
        QVERIFY(!torch.setTorchMode(TorchMode::On));
        QCOMPARE(torch.condition().state, TorchState::Fault);
        QCOMPARE(torch.condition().fault, fault);
        QVERIFY(allDark(leds, fake));
        // Switching off is never refused.
        QVERIFY(torch.setTorchMode(TorchMode::Off));
    }
}

void TestLedGroup::coloursOfferedWhereThereAreTwo()
{
    for (const fixtures::FakeLayout &layout : kLayouts) {
        FakeLedClass leds(layout);
        GuardedLed torch(optionsFor(leds.path()));
        const bool two = std::string_view(layout.name) == "Qualcomm white and yellow";
        QCOMPARE(torch.flashColours().empty(), !two);
        QCOMPARE(torch.setFlashColours(FlashColours::Warm), two);
    }
    const fixtures::FakeLayout &fake = layoutNamed(QStringLiteral("Qualcomm white and yellow"));
    FakeLedClass leds(fake);
    GuardedLed torch(optionsFor(leds.path()));
    QCOMPARE(torch.flashColours(),
             (std::vector{FlashColours::All, FlashColours::White, FlashColours::Warm}));
    QVERIFY(torch.setTorchMode(TorchMode::On));
    QVERIFY(torch.setFlashColours(FlashColours::Warm));
    QCOMPARE(leds.read(QStringLiteral("white:flash"), "brightness"), QByteArray("0"));
    QCOMPARE(leds.read(QStringLiteral("yellow:flash"), "brightness"), QByteArray("255"));
    QVERIFY(torch.setFlashColours(FlashColours::White));
    QCOMPARE(leds.read(QStringLiteral("white:flash"), "brightness"), QByteArray("255"));
    QCOMPARE(leds.read(QStringLiteral("yellow:flash"), "brightness"), QByteArray("0"));
    QCOMPARE(torch.chosenFlashColours(), FlashColours::White);
    QVERIFY(torch.setTorchMode(TorchMode::Off));
    QVERIFY(allDark(leds, fake));
}

void TestLedGroup::aClampIsReadBack()
{
    // A driver that lowered its maximum while lit takes the new one: what shines is read back.
    const fixtures::FakeLayout &fake = layoutNamed(QStringLiteral("one device, two channels"));
    FakeLedClass leds(fake);
    GuardedLed torch(optionsFor(leds.path()));
    QVERIFY(torch.setLevel(50));
    QVERIFY(torch.setTorchMode(TorchMode::On));
    QCOMPARE(torch.shiningLevel(), std::optional<int>(51)); // 128 of 255, rounded up
    leds.write(QStringLiteral("white:flash"), "brightness", "64\n");
    QCOMPARE(torch.shiningLevel(), std::optional<int>(26));
    QVERIFY(torch.setTorchMode(TorchMode::Off));
    QCOMPARE(torch.shiningLevel(), std::nullopt);
}

QTEST_GUILESS_MAIN(TestLedGroup)
#include "tst_ledgroup.moc"
