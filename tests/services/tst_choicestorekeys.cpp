#include "ChoiceStoreFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace lumiko;

// The remembered choices saved one key at a time, each case in a temporary configuration
// folder: kept across a restart, merged with another copy's saves, only the steps kept, and
// the on/off choices and the flash's colours beside the level and the time.
class TestChoiceStoreKeys : public QObject, private ConfigFolderFixture {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void keptAcrossARestart_data();
    void keptAcrossARestart();
    void choicesOffTheStepsAreNotSaved();
    void twoCopiesKeepEachOthersChoices();
    void aSaveAtTheSameMomentWaitsForTheOther();
    void theFlashColoursAreKeptAsAWord();
    void onOffChoicesKeptAcrossARestart_data();
    void onOffChoicesKeptAcrossARestart();
    void onOffChoicesNotUnderstood_data();
    void onOffChoicesNotUnderstood();
    void onOffChoicesOffTheStepsAreNotSaved();
    void onOffChoicesInAHandEditedFile_data();
    void onOffChoicesInAHandEditedFile();
};

void TestChoiceStoreKeys::init()
{
    QVERIFY(setUpFolder());
}

void TestChoiceStoreKeys::cleanup()
{
    tearDownFolder();
}

// Saved by one store, loaded by another, as the next run does; the file holds the values as
// written, not just QSettings' memory of them.
void TestChoiceStoreKeys::keptAcrossARestart_data()
{
    QTest::addColumn<Choices>("choices");
    QTest::newRow("the defaults") << Choices();
    QTest::newRow("25 %, never") << Choices{25, 0};
    QTest::newRow("50 %, 1 min") << Choices{50, 1};
    QTest::newRow("75 %, 5 min") << Choices{75, 5};
    QTest::newRow("100 %, 15 min") << Choices{100, 15};
    QTest::newRow("50 %, 30 min") << Choices{50, 30};
    QTest::newRow("25 %, 60 min") << Choices{25, 60};
}

void TestChoiceStoreKeys::keptAcrossARestart()
{
    QFETCH(Choices, choices);
    StderrCapture err;
    {
        SettingsChoiceStore first;
        QCOMPARE(first.load(), Choices());
        // A later save replaces an earlier one.
        QVERIFY(saveBoth(first, {75, 60}));
        QVERIFY(saveBoth(first, choices));
    }
    const QByteArray bytes = bytesOf(configFile());
    QVERIFY2(bytes.contains("torchLevelPercent=" + QByteArray::number(choices.torchLevelPercent)),
             bytes.constData());
    QVERIFY2(bytes.contains("offAfterMinutes=" + QByteArray::number(choices.offAfterMinutes)),
             bytes.constData());
    SettingsChoiceStore next;
    QCOMPARE(next.load(), choices);
    QCOMPARE(err.lines(), QStringList());
}

// Only the steps are kept: anything else is refused before the file is touched.
void TestChoiceStoreKeys::choicesOffTheStepsAreNotSaved()
{
    StderrCapture err;
    SettingsChoiceStore store;
    for (const int wrong : {60, 0, 33, -1, 101})
        QVERIFY(!store.save(Choice::TorchLevel, wrong));
    for (const int wrong : {7, -1, 2, 1440})
        QVERIFY(!store.save(Choice::OffAfter, wrong));
    QVERIFY(!QFileInfo::exists(configFolder()));
    QVERIFY(saveBoth(store, {75, 30}));
    QCOMPARE(SettingsChoiceStore().load(), (Choices{75, 30}));
    QCOMPARE(err.lines(), QStringList());
}

// Two copies of Lumiko sharing one configuration folder (two displays): each save reads the
// file again, so neither copy's choice is lost to the other's memory of the file.
void TestChoiceStoreKeys::twoCopiesKeepEachOthersChoices()
{
    QVERIFY(writeConfigFile("[General]\ntorchLevelPercent=75\noffAfterMinutes=60\n"));
    StderrCapture err;
    SettingsChoiceStore first;
    SettingsChoiceStore second;
    QCOMPARE(first.load(), (Choices{75, 60}));
    QCOMPARE(second.load(), (Choices{75, 60}));
    QVERIFY(first.save(Choice::TorchLevel, 25));
    QVERIFY(second.save(Choice::OffAfter, 5));
    QCOMPARE(SettingsChoiceStore().load(), (Choices{25, 5}));
    QVERIFY(second.save(Choice::TorchLevel, 50));
    QVERIFY(first.save(Choice::OffAfter, 30));
    QCOMPARE(SettingsChoiceStore().load(), (Choices{50, 30}));
    QCOMPARE(bytesOf(configFile()),
             QByteArray("[General]\ntorchLevelPercent=50\noffAfterMinutes=30\n"));
    QCOMPARE(err.lines(), QStringList());
}

// Another copy in the middle of its save (holding the folder's lock, its own key written but
// not yet done): this save waits for it, and then reads the file it left, so the other's
// choice is kept too.
void TestChoiceStoreKeys::aSaveAtTheSameMomentWaitsForTheOther()
{
    QVERIFY(writeConfigFile("[General]\ntorchLevelPercent=75\n"));
    SettingsChoiceStore store;
    QCOMPARE(store.load(), (Choices{75, 0}));
    const QByteArray folder = QFile::encodeName(QFileInfo(configFile()).path());
    const int other = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(other >= 0);
    QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);
    std::atomic<bool> saved = false;
    std::thread saving([&store, &saved] { saved = store.save(Choice::OffAfter, 30); });
    QTest::qWait(100);
    QVERIFY(!saved);
    QVERIFY(writeConfigFile("[General]\ntorchLevelPercent=25\n"));
    ::close(other);
    saving.join();
    QVERIFY(saved);
    QCOMPARE(bytesOf(configFile()),
             QByteArray("[General]\noffAfterMinutes=30\ntorchLevelPercent=25\n"));
}

// The flash's colours as a word (both, white, warm), one key merged as the others are; a word
// the menu never saves ("yellow" is the command line's) is not understood.
void TestChoiceStoreKeys::theFlashColoursAreKeptAsAWord()
{
    StderrCapture err;
    {
        SettingsChoiceStore first;
        QVERIFY(first.save(Choice::TorchLevel, 50));
        QVERIFY(first.save(Choice::FlashColours, int(FlashColours::Warm)));
        QVERIFY(!first.save(Choice::FlashColours, 3));
    }
    QByteArray bytes = bytesOf(configFile());
    QVERIFY2(bytes.contains("flashColours=warm"), bytes.constData());
    QVERIFY2(bytes.contains("torchLevelPercent=50"), bytes.constData());
    Choices expected;
    expected.torchLevelPercent = 50;
    expected.flashColours = FlashColours::Warm;
    {
        SettingsChoiceStore next;
        QCOMPARE(next.load(), expected);
        QVERIFY(next.save(Choice::FlashColours, int(FlashColours::White)));
    }
    bytes = bytesOf(configFile());
    QVERIFY2(bytes.contains("flashColours=white") && !bytes.contains("warm"), bytes.constData());
    QCOMPARE(err.lines(), QStringList());
    QVERIFY(writeConfigFile("[General]\nflashColours=yellow\n"));
    StderrCapture told;
    SettingsChoiceStore odd;
    QCOMPARE(odd.load().flashColours, FlashColours::All);
    QCOMPARE(told.lines().size(), 1);
}

// The screen in step and the yes to fast flashes, saved one at a time beside the other two
// choices and loaded by the next run; the file holds them as written.
void TestChoiceStoreKeys::onOffChoicesKeptAcrossARestart_data()
{
    QTest::addColumn<int>("follows");
    QTest::addColumn<int>("fastAllowed");
    QTest::newRow("neither") << 0 << 0;
    QTest::newRow("in step") << 1 << 0;
    QTest::newRow("fast flashes allowed") << 0 << 1;
    QTest::newRow("both") << 1 << 1;
}

void TestChoiceStoreKeys::onOffChoicesKeptAcrossARestart()
{
    QFETCH(int, follows);
    QFETCH(int, fastAllowed);
    StderrCapture err;
    {
        SettingsChoiceStore first;
        QCOMPARE(first.load(), Choices());
        QVERIFY(saveBoth(first, {50, 15}));
        // A later save replaces an earlier one.
        QVERIFY(first.save(Choice::ScreenFollowsSignal, 1 - follows));
        QVERIFY(first.save(Choice::FastFlashesAllowed, 1 - fastAllowed));
        QVERIFY(first.save(Choice::ScreenFollowsSignal, follows));
        QVERIFY(first.save(Choice::FastFlashesAllowed, fastAllowed));
    }
    const QByteArray bytes = bytesOf(configFile());
    QVERIFY2(bytes.contains("screenFollowsSignal=" + QByteArray::number(follows) + "\n"),
             bytes.constData());
    QVERIFY2(bytes.contains("fastFlashesAllowed=" + QByteArray::number(fastAllowed) + "\n"),
             bytes.constData());
    const Choices expected{50, 15, follows, fastAllowed};
    QCOMPARE(SettingsChoiceStore().load(), expected);
    // Saving the level afterwards leaves them as they were.
    {
        SettingsChoiceStore next;
        QVERIFY(next.save(Choice::TorchLevel, 25));
    }
    QCOMPARE(SettingsChoiceStore().load(), (Choices{25, 15, follows, fastAllowed}));
    QCOMPARE(err.lines(), QStringList());
}

// A value other than 0 or 1 for either is treated as a level off the steps is: that choice at
// its default, the others used, one line naming the file, and the file left as it is.
void TestChoiceStoreKeys::onOffChoicesNotUnderstood_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<Choices>("loaded");
    QTest::newRow("in step 2") << QByteArray(
                                      "[General]\ntorchLevelPercent=75\nscreenFollowsSignal=2\n")
                               << Choices{75, 0, 0, 0};
    QTest::newRow("fast flashes -1")
        << QByteArray("[General]\nscreenFollowsSignal=1\nfastFlashesAllowed=-1\n")
        << Choices{100, 0, 1, 0};
    QTest::newRow("words")
        << QByteArray("screenFollowsSignal=true\nfastFlashesAllowed=yes\noffAfterMinutes=5\n")
        << Choices{100, 5, 0, 0};
    QTest::newRow("a fraction") << QByteArray("fastFlashesAllowed=1.0\nscreenFollowsSignal=1\n")
                                << Choices{100, 0, 1, 0};
    QTest::newRow("a sign") << QByteArray("screenFollowsSignal=+1\n") << Choices();
    QTest::newRow("an empty value")
        << QByteArray("fastFlashesAllowed=\ntorchLevelPercent=25\n") << Choices{25, 0, 0, 0};
    QTest::newRow("a stored type") << QByteArray("screenFollowsSignal=@Variant(1)\n") << Choices();
    QTest::newRow("a huge number")
        << QByteArray("fastFlashesAllowed=99999999999999999999\nscreenFollowsSignal=1\n")
        << Choices{100, 0, 1, 0};
}

void TestChoiceStoreKeys::onOffChoicesNotUnderstood()
{
    QFETCH(QByteArray, contents);
    QFETCH(Choices, loaded);
    QVERIFY(writeConfigFile(contents));
    StderrCapture err;
    SettingsChoiceStore store;
    QCOMPARE(store.load(), loaded);
    QVERIFY(!store.save(Choice::ScreenFollowsSignal, 1));
    QVERIFY(!store.save(Choice::FastFlashesAllowed, 1));
    QVERIFY(!store.save(Choice::TorchLevel, 50));
    QCOMPARE(bytesOf(configFile()), contents);
    QCOMPARE(entriesOf(QFileInfo(configFile()).path()), QStringList{"lumiko.conf"});
    QCOMPARE(err.lines(),
             QStringList{QStringLiteral("Lumiko does not understand its saved choices in %1; it "
                                        "uses the defaults in their place and leaves the file as "
                                        "it is.")
                             .arg(configFile())});
}

// Only 0 and 1 are saved: anything else is refused and writes nothing.
void TestChoiceStoreKeys::onOffChoicesOffTheStepsAreNotSaved()
{
    StderrCapture err;
    SettingsChoiceStore store;
    for (const int wrong : {2, -1, 100}) {
        QVERIFY(!store.save(Choice::ScreenFollowsSignal, wrong));
        QVERIFY(!store.save(Choice::FastFlashesAllowed, wrong));
    }
    QVERIFY(!QFileInfo::exists(configFolder()));
    QVERIFY(store.save(Choice::FastFlashesAllowed, 1));
    QCOMPARE(SettingsChoiceStore().load(), (Choices{100, 0, 0, 1}));
    QCOMPARE(err.lines(), QStringList());
}

// In a file edited by hand, a save of either changes its one line, or adds it with the
// General group's keys: every other byte stays.
void TestChoiceStoreKeys::onOffChoicesInAHandEditedFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<Choices>("loaded");
    QTest::addColumn<int>("choice"); // a Choice
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("after");
    const int follows = int(Choice::ScreenFollowsSignal);
    const int fastAllowed = int(Choice::FastFlashesAllowed);
    QTest::newRow("a mark, comments and CRLF, the line changed")
        << QByteArray("\xEF\xBB\xBF# mine\r\n[General]\r\nscreenFollowsSignal = 1 \r\n"
                      "; the end\r\n")
        << Choices{100, 0, 1, 0} << follows << 0
        << QByteArray("\xEF\xBB\xBF# mine\r\n[General]\r\nscreenFollowsSignal=0\r\n"
                      "; the end\r\n");
    QTest::newRow("added beside the others, another group kept")
        << QByteArray("# note\n[General]\ntorchLevelPercent=50\nfutureKey=x\n\n[window]\nx=3\n")
        << Choices{50, 0, 0, 0} << fastAllowed << 1
        << QByteArray("# note\n[General]\nfastFlashesAllowed=1\ntorchLevelPercent=50\n"
                      "futureKey=x\n\n[window]\nx=3\n");
    QTest::newRow("leading zeros, the other kept as written")
        << QByteArray("screenFollowsSignal=01\nfastFlashesAllowed=0001\n") << Choices{100, 0, 1, 1}
        << follows << 0 << QByteArray("screenFollowsSignal=0\nfastFlashesAllowed=0001\n");
    QTest::newRow("the key in another group is not Lumiko's")
        << QByteArray("[window]\nfastFlashesAllowed=1\n") << Choices() << fastAllowed << 0
        << QByteArray("fastFlashesAllowed=0\n[window]\nfastFlashesAllowed=1\n");
}

void TestChoiceStoreKeys::onOffChoicesInAHandEditedFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(Choices, loaded);
    QFETCH(int, choice);
    QFETCH(int, value);
    QFETCH(QByteArray, after);
    QVERIFY(writeConfigFile(contents));
    StderrCapture err;
    SettingsChoiceStore store;
    QCOMPARE(store.load(), loaded);
    QVERIFY(store.save(Choice(choice), value));
    QCOMPARE(bytesOf(configFile()), after);
    Choices expected = loaded;
    (Choice(choice) == Choice::ScreenFollowsSignal ? expected.screenFollowsSignal
                                                   : expected.fastFlashesAllowed) = value;
    QCOMPARE(SettingsChoiceStore().load(), expected);
    QCOMPARE(entriesOf(QFileInfo(configFile()).path()), QStringList{"lumiko.conf"});
    QCOMPARE(err.lines(), QStringList());
}

QTEST_GUILESS_MAIN(TestChoiceStoreKeys)
#include "tst_choicestorekeys.moc"
