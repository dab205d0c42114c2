// One program at a time drives the LED: its lock, and a LED that came back.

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

class TestLedLock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneDriverPerLed();
    void lockCoversTheLedThatCameBack();
};

void TestLedLock::oneDriverPerLed()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    auto first = std::make_unique<GuardedLed>(optionsFor(tree.path()));
    QVERIFY(first->hasFlash());
    QVERIFY(first->setTorchMode(TorchMode::On));
    {
        // The second finds the LED taken: no torch, and its end leaves the first one's lit.
        QTest::ignoreMessage(QtInfoMsg, "white:flash is driven by another program: no torch");
        GuardedLed second(optionsFor(tree.path()));
        QVERIFY(!second.hasFlash());
        QVERIFY(!second.setTorchMode(TorchMode::Off));
    }
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("255"));

    // The claim goes with its holder.
    first.reset();
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("0"));
    GuardedLed third(optionsFor(tree.path()));
    QVERIFY(third.hasFlash());
}

void TestLedLock::lockCoversTheLedThatCameBack()
{
    LedTree tree;
    tree.add(QStringLiteral("white:flash|white|255"));
    GuardedLed torch(optionsFor(tree.path()));
    QVERIFY(torch.setTorchMode(TorchMode::On));
    const QString led = tree.ledPath(QStringLiteral("white:flash"));

    // Gone and back: a new file, which this torch claims on its next command.
    QVERIFY(QDir(led).removeRecursively());
    tree.add(QStringLiteral("white:flash|white|255"));
    QVERIFY(torch.setTorchMode(TorchMode::On));
    {
        QTest::ignoreMessage(QtInfoMsg, "white:flash is driven by another program: no torch");
        GuardedLed other(optionsFor(tree.path()));
        QVERIFY(!other.hasFlash());
    }

    // Gone and back while another program started and took it: this one keeps off it.
    QVERIFY(QDir(led).removeRecursively());
    tree.add(QStringLiteral("white:flash|white|255"));
    GuardedLed other(optionsFor(tree.path()));
    QVERIFY(other.hasFlash());
    QVERIFY(other.setTorchMode(TorchMode::On));
    QTest::ignoreMessage(QtWarningMsg,
                         "Setting the brightness of white:flash failed: driven by another program");
    QVERIFY(!torch.setTorchMode(TorchMode::Off));
    QCOMPARE(tree.brightness(QStringLiteral("white:flash")), QByteArray("255"));
}

QTEST_GUILESS_MAIN(TestLedLock)
#include "tst_ledlock.moc"
