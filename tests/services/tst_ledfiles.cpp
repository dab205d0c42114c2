// The LED found and driven by its files: which LED, what is written, what is never followed, a LED
// that goes away, and the switch-off at the end.

#include "GuardRun.h"
#include "LedFixture.h"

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

// Builds a small directory of LED files for each test, points a torch at it, and checks which LED
// is chosen and what its brightness file holds afterwards. The tests send setTorchMode commands,
// and in between change the files directly through LedTree, as a driver or another program would.
// Where the torch's end matters, the torch lives in an inner block, so its destructor has run
// before the file is read again. The torch is declared after the tree, so it is destroyed while
// the files still exist.
class TestLedFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // for each row, so both names must change together.
    void picksTheFlashLed_data();
    void picksTheFlashLed();
    void noFlashWithoutASuitableLed_data();
    void noFlashWithoutASuitableLed();
    void writesMaxBrightnessAndZero_data();
    void writesMaxBrightnessAndZero();
    void everyCommandWrites();
    void survivesTheLedVanishing();
    void switchesOffAtTheEnd_data();
    void switchesOffAtTheEnd();
    void oddBrightnessFilesAreNoTorch_data();
    void oddBrightnessFilesAreNoTorch();
    void failedCommandLeavesTheLedAsItWas();
    void readsTheLedBack();
    void takesOverALedLeftLit();
    void neverFollowsNorTruncates_data();
    void neverFollowsNorTruncates();
    void readsTheMaximumAtEachSwitchOn();
};

void TestLedFiles::picksTheFlashLed_data()
{
    // An entry reads name|colour|maximum. An empty field stands for a file the LED lacks, as the
    // rows about missing colour and max_brightness files rely on.
    QTest::addColumn<QStringList>("leds");
    QTest::addColumn<QString>("expected");

    // "red:torch" sorts before "white:flash", so a choice by order alone would take the red one.
    QTest::newRow("white flash over a red torch sorted first")
        << QStringList{"red:torch|red|1", "white:flash|white|255"} << "white:flash";
    QTest::newRow("white torch over an amber flash sorted first")
        << QStringList{"amber:flash|amber|255", "white:torch|white|15"} << "white:torch";
    // The entries are given in reverse order, so neither the order of creation nor a preference
    // for flash over torch can give led1.
    QTest::newRow("no colour files: first in sorted order")
        << QStringList{"led2:flash||255", "led1:torch||255"} << "led1:torch";
    QTest::newRow("no colour files: white by its name")
        << QStringList{"amber:flash||255", "white:torch||255"} << "white:torch";
    QTest::newRow("no white one: first in sorted order")
        << QStringList{"red:torch|red|1", "blue:flash|blue|1"} << "blue:flash";
    // Both colour files say white, so the tie falls to the sorted order: "main" comes first, and a
    // name starting with white earns nothing extra.
    QTest::newRow("two white ones: first in sorted order")
        << QStringList{"white:torch|white|1", "main:flash|white|1"} << "main:flash";
    // The status LED is white and bright, but its name ends in neither flash nor torch, so the
    // amber torch with a maximum of 3 wins.
    QTest::newRow("other LEDs around it")
        << QStringList{"input0::capslock||1", "white:status|white|255", "amber:torch||3",
                       "mmc0::||1"}
        << "amber:torch";
    QTest::newRow("a bare torch name, as older kernels give")
        << QStringList{"torch||255"} << "torch";
    // The first two are white and sort first. They still lose to an LED without a colour, so being
    // able to light counts before colour and order.
    QTest::newRow("one without max_brightness or at 0 cannot light")
        << QStringList{"a:flash|white|", "b:flash|white|0", "c:torch||7"} << "c:torch";
    QTest::newRow("spaces around the maximum") << QStringList{"a:flash|| 9 "} << "a:flash";
}

void TestLedFiles::picksTheFlashLed()
{
    QFETCH(QStringList, leds);
    QFETCH(QString, expected);
    LedTree tree;
    for (const QString &led : std::as_const(leds))
        tree.add(led);

    // The static search and a constructed torch must agree, since both are asked about the same
    // directory.
    QCOMPARE(LinuxLedTorch::findLed(tree.path()), expected);
    const GuardedLed torch(optionsFor(tree.path()));
    QCOMPARE(torch.ledName(), expected);
    QVERIFY(torch.hasFlash());
    // The brightness file can be written directly here, so the torch has no need to go through
    // logind.
    QVERIFY(!torch.usesLogind());
}

void TestLedFiles::noFlashWithoutASuitableLed_data()
{
    QTest::addColumn<QStringList>("leds");
    QTest::addColumn<bool>("dirExists");

    QTest::newRow("empty directory") << QStringList{} << true;
    QTest::newRow("missing directory") << QStringList{} << false;
    QTest::newRow("only other LEDs")
        << QStringList{"input0::capslock||1", "platform::mute||1", "white:status|white|255"}
        << true;
    // The ending must be exactly flash or torch after the last colon: here the word runs on,
    // stands in front, or is followed by another part.
    QTest::newRow("names that only look alike")
        << QStringList{"white:flashlight|white|255", "flash:white|white|255", "white:torch:0||255"}
        << true;
    QTest::newRow("a flash that cannot light") << QStringList{"white:flash|white|0"} << true;
    // Both names end correctly and both LEDs could light, so the ending alone is not enough. The
    // low maximum is not the reason, as amber:torch with 3 is accepted in the other table.
    QTest::newRow("a status LED named like a torch")
        << QStringList{"rgb:torch||3", "status:flash|multicolor|255"} << true;
    QTest::newRow("maximum not a number") << QStringList{"white:flash|white|bright"} << true;
    QTest::newRow("negative maximum") << QStringList{"white:flash|white|-255"} << true;
    // 99999999999 does not fit in 32 bits; the largest value that does, 4294967295, is accepted in
    // writesMaxBrightnessAndZero.
    QTest::newRow("maximum beyond the kernel's type")
        << QStringList{"white:flash|white|99999999999"} << true;
    // Only the space around a number is dropped: " 9 " is read as 9, while "2 55" must not become
    // 2 or 255.
    QTest::newRow("spaces inside the maximum") << QStringList{"white:flash|white|2 55"} << true;
}

void TestLedFiles::noFlashWithoutASuitableLed()
{
    QFETCH(QStringList, leds);
    QFETCH(bool, dirExists);
    LedTree tree;
    for (const QString &led : std::as_const(leds))
        tree.add(led);
    // A plain file named like a flash LED is no LED.
    tree.write(QStringLiteral("white:torch"), "0\n");
    // A name below the tree's own fresh directory is certain not to exist, whatever the machine
    // holds.
    const QString dir = dirExists ? tree.path() : tree.path() + QStringLiteral("/absent");

    GuardedLed torch(optionsFor(dir));
    QVERIFY(!torch.hasFlash());
    QCOMPARE(torch.ledName(), QString());
    QVERIFY(!torch.setTorchMode(TorchMode::On));
    // Without an LED even switching off reports failure, so a caller cannot take true to mean
    // merely that nothing is lit.
    QVERIFY(!torch.setTorchMode(TorchMode::Off));
    // The commands must not create the missing directory either.
    QCOMPARE(QDir(dir).exists(), dirExists);
    // The part before the first bar is the LED's name. Its brightness must still be the 0 it
    // started with.
    for (const QString &led : std::as_const(leds))
        QCOMPARE(tree.brightness(led.section(QLatin1Char('|'), 0, 0)), QByteArray("0"));
}

void TestLedFiles::writesMaxBrightnessAndZero_data()
{
    QTest::addColumn<QByteArray>("maxBrightness");
    QTest::newRow("255") << QByteArray("255");
    QTest::newRow("on/off LED") << QByteArray("1");
    // This is the largest unsigned 32-bit value; kept in a signed int on the way, it would come
    // out as another number.
    QTest::newRow("wide range") << QByteArray("4294967295");
}

void TestLedFiles::writesMaxBrightnessAndZero()
{
    QFETCH(QByteArray, maxBrightness);
    LedTree tree;
    // This one sorts before the white flash and is there to show a write that went to the wrong
    // LED.
    tree.add(QStringLiteral("red:indicator|red|1"));
    tree.add(QStringLiteral("white:flash|white|") + QString::fromLatin1(maxBrightness));
    GuardedLed torch(optionsFor(tree.path()));
    QVERIFY(torch.hasFlash());

    QVERIFY(torch.setTorchMode(TorchMode::On));
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), maxBrightness);
    QVERIFY(torch.setTorchMode(TorchMode::Off));
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("0"));
    QVERIFY(torch.setTorchMode(TorchMode::On));
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), maxBrightness);
    // The other LED is never touched.
    QCOMPARE(tree.brightness(QStringLiteral("red:indicator")), QByteArray("0"));
}

void TestLedFiles::everyCommandWrites()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    GuardedLed torch(optionsFor(tree.path()));

    // Something else changes the LED between two commands of the same kind.
    QVERIFY(torch.setTorchMode(TorchMode::On));
    // The torch's last command was on, but the file now says 0. Skipping the second on because
    // nothing seems to have changed would leave the LED dark.
    tree.write(QStringLiteral("white:flash/brightness"), "0\n");
    QVERIFY(torch.setTorchMode(TorchMode::On));
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("255"));

    QVERIFY(torch.setTorchMode(TorchMode::Off));
    // The same the other way round: 37 is neither value the torch writes, so a 0 afterwards can
    // only come from the second off.
    tree.write(QStringLiteral("white:flash/brightness"), "37\n");
    QVERIFY(torch.setTorchMode(TorchMode::Off));
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("0"));
}

void TestLedFiles::survivesTheLedVanishing()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    GuardedLed torch(optionsFor(tree.path()));
    QVERIFY(torch.setTorchMode(TorchMode::On));
    const QRegularExpression failure(QStringLiteral("brightness of white:flash failed"));

    // Gone: the commands fail quietly after one warning, and recreate nothing.
    QVERIFY(QDir(tree.ledPath(QStringLiteral("white:flash"))).removeRecursively());
    // This takes up one matching warning and fails the test if none comes. Together with
    // failOnWarning on the next line, the three failing commands below must give exactly one.
    QTest::ignoreMessage(QtWarningMsg, failure);
    QTest::failOnWarning(failure);
    QVERIFY(!torch.setTorchMode(TorchMode::Off));
    QVERIFY(!torch.setTorchMode(TorchMode::On));
    QVERIFY(!torch.setTorchMode(TorchMode::Off));
    QVERIFY(!QFileInfo::exists(tree.ledPath(QStringLiteral("white:flash"))));

    // Back (a driver reloaded): the next command writes again.
    tree.add(QStringLiteral("white:flash|white|255"));
    // Success also ends the run of failures: the next failure, further down, must warn afresh.
    QVERIFY(torch.setTorchMode(TorchMode::On));
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("255"));

    // Only the brightness file gone: still no plain file in its place.
    QVERIFY(QFile::remove(tree.ledPath(QStringLiteral("white:flash/brightness"))));
    QTest::ignoreMessage(QtWarningMsg, failure);
    QVERIFY(!torch.setTorchMode(TorchMode::Off));
    // LedTree gives "missing" for a file that is not there, so this fails if the off command
    // created one.
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("missing"));
}

void TestLedFiles::switchesOffAtTheEnd_data()
{
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QByteArray>("afterEnd");

    // Before the end, something else sets the LED to 42; only a LED this torch lit is
    // switched off.
    QTest::newRow("lit") << "on" << QByteArray("0");
    QTest::newRow("lit twice") << "on,on" << QByteArray("0");
    QTest::newRow("lit, then switched off") << "on,off" << QByteArray("42");
    QTest::newRow("only switched off") << "off" << QByteArray("42");
    QTest::newRow("never commanded") << "" << QByteArray("42");
}

void TestLedFiles::switchesOffAtTheEnd()
{
    QFETCH(QString, commands);
    QFETCH(QByteArray, afterEnd);
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    {
        GuardedLed torch(optionsFor(tree.path()));
        // Skipping empty parts matters for the row without commands: an empty string would
        // otherwise split into one empty command, which the line below would send as off.
        for (const QString &command : commands.split(QLatin1Char(','), Qt::SkipEmptyParts))
            QVERIFY(torch.setTorchMode(command == QLatin1String("on") ? TorchMode::On
                                                                      : TorchMode::Off));
        tree.write(QStringLiteral("white:flash/brightness"), "42\n");
    }
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), afterEnd);
}

void TestLedFiles::oddBrightnessFilesAreNoTorch_data()
{
    QTest::addColumn<QString>("kind");
    // Opening a FIFO for writing waits for a reader unless opened non-blocking, a directory cannot
    // be opened for writing, and /dev/full refuses each write as if the disk were full.
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("directory") << "directory";
    QTest::newRow("link to /dev/full") << "full";
}

void TestLedFiles::oddBrightnessFilesAreNoTorch()
{
    QFETCH(QString, kind);
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    const QString brightness = tree.ledPath(QStringLiteral("white:flash/brightness"));
    // The tree has already made a plain brightness file, and mkfifo, mkpath and link all fail on a
    // name that is taken.
    QVERIFY(QFile::remove(brightness));
    const QByteArray path = QFile::encodeName(brightness);
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(path.constData(), 0644), 0);
    else if (kind == QLatin1String("directory"))
        QVERIFY(QDir().mkpath(brightness));
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), brightness));

    LinuxLedTorchOptions options = optionsFor(tree.path());
    // A connection name that was never opened gives a disconnected bus, so the torch cannot reach
    // logind in place of the file.
    options.bus = QDBusConnection(QStringLiteral("never-connected"));
    QElapsedTimer clock;
    // Started before the torch is built, so the time limit covers the search in the constructor as
    // well as the calls.
    clock.start();
    GuardedLed torch(options);
    QVERIFY(!torch.hasFlash());
    QVERIFY(!torch.setTorchMode(TorchMode::On));
    QVERIFY(!torch.isLit());
    // Nothing in the LED's place holds the program up.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
}

void TestLedFiles::failedCommandLeavesTheLedAsItWas()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    const QString brightness = tree.ledPath(QStringLiteral("white:flash/brightness"));
    const QRegularExpression failure(QStringLiteral("brightness of white:flash failed"));
    {
        GuardedLed torch(optionsFor(tree.path()));
        QVERIFY(torch.setTorchMode(TorchMode::On));
        QVERIFY(torch.isLit());

        // Out of reach while lit (root ignores mode bits; a directory stops anyone): the off
        // command fails, one warning for the run, and the LED counts as still lit.
        QVERIFY(QFile::remove(brightness));
        // With a directory in its place the brightness can be neither written nor read, so isLit
        // has to answer from what the torch last knew.
        QVERIFY(QDir().mkpath(brightness));
        QTest::ignoreMessage(QtWarningMsg, failure);
        QTest::failOnWarning(failure);
        for (int i = 0; i < 5; ++i) {
            QVERIFY(!torch.setTorchMode(TorchMode::Off));
            QVERIFY(torch.isLit());
        }

        // Back, still lit, before the end: the end switches it off.
        QVERIFY(QDir().rmdir(brightness));
        // The failed off commands must not have given up the LED. After an off that succeeds, the
        // end leaves it alone, as the "on,off" row of switchesOffAtTheEnd shows.
        tree.write(QStringLiteral("white:flash/brightness"), "255\n");
    }
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("0"));
}

void TestLedFiles::readsTheLedBack()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    GuardedLed torch(optionsFor(tree.path()));
    QVERIFY(!torch.isLit());
    tree.write(QStringLiteral("white:flash/brightness"), "37\n");
    // No command has been sent, so the answer comes from the file, and 37 of 255 already counts as
    // lit.
    QVERIFY(torch.isLit());
    QVERIFY(torch.setTorchMode(TorchMode::Off));
    QVERIFY(!torch.isLit());
    QVERIFY(torch.setTorchMode(TorchMode::On));
    QVERIFY(torch.isLit());
    // A LED whose driver went away is dark.
    QVERIFY(QDir(tree.ledPath(QStringLiteral("white:flash"))).removeRecursively());
    // The whole LED is gone here, unlike the unreadable brightness in
    // failedCommandLeavesTheLedAsItWas, so the last known state no longer counts.
    QVERIFY(!torch.isLit());
}

void TestLedFiles::takesOverALedLeftLit()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    // Lit, and no program holds it: one that lit it was killed.
    tree.write(QStringLiteral("white:flash/brightness"), "255\n");
    {
        // The LED is lit before the torch is built, and that makes it the torch's to put out at
        // its end. One lit only after that, with no command sent, stays lit, as the "never
        // commanded" row shows.
        GuardedLed torch(optionsFor(tree.path()));
        QVERIFY(torch.hasFlash());
        QVERIFY(torch.isLit());
    }
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("0"));
}

// Something put in the brightness file's place while the torch is lit: a link to another
// file, or a second name of one. The torch writes none of them, and what they lead to keeps
// its content; the guard, run over the same LED, neither.
void TestLedFiles::neverFollowsNorTruncates_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("symbolic link to another file") << "symlink";
    QTest::newRow("hard link to another file") << "hardlink";
    QTest::newRow("symbolic link to a file beside it") << "symlink-beside";
}

void TestLedFiles::neverFollowsNorTruncates()
{
    QFETCH(QString, kind);
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    QTemporaryDir elsewhere;
    const QString led = tree.ledPath(QStringLiteral("white:flash"));
    // The file beside it lies in the LED's own directory, so a check that the link stays within
    // that directory would not be enough to refuse it.
    const QString target = kind == QLatin1String("symlink-beside")
                               ? led + QStringLiteral("/max_brightness")
                               : elsewhere.filePath(QStringLiteral("precious"));
    if (kind != QLatin1String("symlink-beside")) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("precious data\n");
    }
    QFile original(target);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // Kept for the comparison at the end: truncating the target or writing a brightness through
    // the link would both show.
    const QByteArray before = original.readAll();
    original.close();
    {
        GuardedLed torch(optionsFor(tree.path()));
        QVERIFY(torch.setTorchMode(TorchMode::On));
        const QString brightness = led + QStringLiteral("/brightness");
        QVERIFY(QFile::remove(brightness));
        // QFile::link makes symbolic links only, so the second name needs the system call.
        if (kind == QLatin1String("hardlink"))
            QCOMPARE(::link(QFile::encodeName(target).constData(),
                            QFile::encodeName(brightness).constData()),
                     0);
        else
            QVERIFY(QFile::link(target, brightness));
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("brightness of white:flash failed")));
        QVERIFY(!torch.setTorchMode(TorchMode::Off));
        QVERIFY(!torch.setTorchMode(TorchMode::On));
        // The guard, were the program to end now, keeps off it too.
        QCOMPARE(runLightGuard({QStringLiteral("led-file"), led}, true), 1);
    }
    // Read after the block, so the switch-off attempted when the torch ends is covered along with
    // the commands.
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), before);
}

// A driver may lower the maximum while the torch is on (a hot LED, a low battery): each
// switch-on writes the maximum it reads then; one that cannot light any more fails.
void TestLedFiles::readsTheMaximumAtEachSwitchOn()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    GuardedLed torch(optionsFor(tree.path()));
    QVERIFY(torch.setTorchMode(TorchMode::On));
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("255"));
    tree.write(QStringLiteral("white:flash/max_brightness"), "100\n");
    QVERIFY(torch.setTorchMode(TorchMode::On));
    // The maximum of 255 read at the first switch-on must not be reused, even though the LED was
    // never switched off in between.
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("100"));
    QVERIFY(torch.setTorchMode(TorchMode::Off));
    tree.write(QStringLiteral("white:flash/max_brightness"), "0\n");
    // A plain string must match the whole message, so this also pins the reason given: a maximum
    // of 0 is reported like a missing one.
    QTest::ignoreMessage(QtWarningMsg,
                         "Setting the brightness of white:flash failed: no max_brightness");
    QVERIFY(!torch.setTorchMode(TorchMode::On));
    QVERIFY(!torch.isLit());
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("0"));
}

QTEST_GUILESS_MAIN(TestLedFiles)
#include "tst_ledfiles.moc"
