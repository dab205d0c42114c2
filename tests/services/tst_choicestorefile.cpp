/*
 * Puts files and other obstacles where the settings store looks for its file, then compares what
 * it loads, whether a save succeeds, the bytes left on disk and the lines on standard error. Most
 * cases capture standard error before building a store, since the number of messages is part of
 * what is checked. A second, fresh store stands for the next run of the program, because a store
 * remembers within its lifetime that a file was not understood. Data tables hold the file contents
 * and expected results, and init() and cleanup() give each row its own temporary folder.
 */
#include "ChoiceStoreFixture.h"
#include "Translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lumiko;

namespace {

// Reads the current flags and changes one bit, so the file's other flags stay. Returns false when
// the open or either ioctl fails, as on a file system without such flags or without the needed
// capability.
bool setImmutable(const QString &path, bool immutable)
{
    // Opening for reading is enough for these ioctls and works on folders too, which cannot be
    // opened for writing.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// Keeps a file or folder from being written while this lives: by its mode bits, or for root,
// whom they do not stop, by the file system's immutable flag, where the file system and the
// process's capabilities allow it.
class WriteBlock {
public:
    // Takes one of two ways and notes which, for the destructor to undo. A failure is not an error
    // here: callers ask holds() and skip the case when the block did not take.
    explicit WriteBlock(const QString &path) : m_path(path)
    {
        if (::geteuid() == 0) {
            m_immutable = setImmutable(path, true);
            m_holds = m_immutable;
            return;
        }
        // Qt reports the current user's access beside the owner's, so both write bits are cleared
        // along with those of the group and others.
        const QFileDevice::Permissions writable = QFileDevice::WriteOwner | QFileDevice::WriteUser |
                                                  QFileDevice::WriteGroup | QFileDevice::WriteOther;
        // Kept whole, so that the destructor restores exactly these bits rather than some usual
        // mode.
        m_permissions = QFile::permissions(path);
        m_holds = QFile::setPermissions(path, m_permissions & ~writable);
    }
    ~WriteBlock()
    {
        // Asked first because m_holds is true for an immutable file as well, and m_permissions was
        // never filled in that case. Restoring it would strip the file of its mode bits.
        if (m_immutable)
            setImmutable(m_path, false);
        else if (m_holds)
            QFile::setPermissions(m_path, m_permissions);
    }
    // A copy would lift the block when it was destroyed, while the original still counted on it.
    WriteBlock(const WriteBlock &) = delete;
    WriteBlock &operator=(const WriteBlock &) = delete;

    bool holds() const { return m_holds; }

private:
    QString m_path;
    QFileDevice::Permissions m_permissions;
    bool m_immutable = false;
    bool m_holds = false;
};

} // namespace

// The remembered choices' file, each case in a temporary configuration folder: its place, with
// a home or without one, and files that are missing, odd, nonsense, unreadable, unwritable or
// edited by hand, and what the store says of them.
class TestChoiceStoreFile : public QObject, private ConfigFolderFixture {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each row of a data table too, so no row sees the files of another.
    void init();
    void cleanup();
    void filePath_data();
    void filePath();
    void firstStartWritesNothing();
    void oddButUnderstood_data();
    void oddButUnderstood();
    void notUnderstood_data();
    void notUnderstood();
    void unreadable_data();
    void unreadable();
    void unwritable_data();
    void unwritable();
    void aFileSpoiledAfterTheLoadIsLeftAlone();
    void aFileNotUnderstoodStaysAloneOnceMended();
    void handEditedFilesKeepTheirLines_data();
    void handEditedFilesKeepTheirLines();
    void messageKeptAcrossARestart_data();
    void messageKeptAcrossARestart();
    void handEditedFileKeepsItsMessage();
    void filePathWithoutAHome_data();
    void filePathWithoutAHome();
    void noHomeNothingSaved();
    void toldInTheInterfaceLanguage();
};

void TestChoiceStoreFile::init()
{
    QVERIFY(setUpFolder());
}

void TestChoiceStoreFile::cleanup()
{
    tearDownFolder();
}

// $XDG_CONFIG_HOME/lumiko/lumiko.conf, or under $HOME/.config where the variable is unset,
// empty or relative; the store saves there.
void TestChoiceStoreFile::filePath_data()
{
    QTest::addColumn<QByteArray>("xdgConfigHome"); // null: unset
    QTest::addColumn<QString>("expected");         // under the temporary folder
    // Taken as a path below the temporary folder: the test puts that folder's path in front, which
    // keeps the variable absolute.
    QTest::newRow("XDG_CONFIG_HOME") << QByteArray("/elsewhere") << "elsewhere/lumiko/lumiko.conf";
    QTest::newRow("unset") << QByteArray() << "home/.config/lumiko/lumiko.conf";
    // Empty but not null, which is how the test tells a variable set to nothing from one that is
    // unset.
    QTest::newRow("empty") << QByteArray("") << "home/.config/lumiko/lumiko.conf";
    QTest::newRow("relative") << QByteArray("relative") << "home/.config/lumiko/lumiko.conf";
}

void TestChoiceStoreFile::filePath()
{
    QFETCH(QByteArray, xdgConfigHome);
    QFETCH(QString, expected);
    if (xdgConfigHome.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else if (xdgConfigHome.startsWith('/'))
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->path()) + xdgConfigHome);
    else
        qputenv("XDG_CONFIG_HOME", xdgConfigHome);
    const QString path = m_dir->filePath(expected);
    QCOMPARE(SettingsChoiceStore::defaultFilePath(), path);
    SettingsChoiceStore store;
    QCOMPARE(store.filePath(), path);
    // Neither asking for the path nor building the store may create the file; the save that
    // follows must make the folders on the way as well.
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(saveBoth(store, {.torchLevelPercent = 75, .offAfterMinutes = 30}));
    QVERIFY(QFileInfo(path).isFile());
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("relative"))));
}

// No file: the defaults, and nothing made, not even the folder; nothing said.
void TestChoiceStoreFile::firstStartWritesNothing()
{
    // Made before the store, so that anything said while the store is being built is caught too.
    StderrCapture err;
    SettingsChoiceStore store;
    QCOMPARE(store.filePath(), configFile());
    QCOMPARE(store.load(), Choices());
    QCOMPARE(store.load(), Choices());
    // A new store, as at the next start: the loads before it must have left nothing behind for it
    // to find.
    QCOMPARE(SettingsChoiceStore().load(), Choices());
    QVERIFY(!QFileInfo::exists(configFolder()));
    QCOMPARE(entriesOf(m_dir->path()), QStringList());
    QCOMPARE(err.lines(), QStringList());
}

// Files written by hand or by another version, which Lumiko still takes: nothing said, the
// values read, and a save keeps what it does not know.
void TestChoiceStoreFile::oddButUnderstood_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<Choices>("loaded");
    QTest::addColumn<QByteArray>("kept"); // still in the file after a save
    QTest::newRow("empty") << QByteArray() << Choices() << QByteArray();
    // A missing key gives its default without a word. The defaults are 100 for the level and 0 for
    // off-after, so this file loads as 75 and 0.
    QTest::newRow("the level alone")
        << QByteArray("[General]\ntorchLevelPercent=75\n") << Choices{75, 0} << QByteArray();
    // Keys ahead of any group line count as belonging to General.
    QTest::newRow("off-after alone, no group line")
        << QByteArray("offAfterMinutes=30\n") << Choices{100, 30} << QByteArray();
    // Spaces around the equals sign, a trailing space and quotes are not part of the value: "60"
    // in quotes loads as 60.
    QTest::newRow("spaces, quotes, CRLF and a comment")
        << QByteArray("; by hand\r\n[General]\r\ntorchLevelPercent = 25 \r\noffAfterMinutes="
                      "\"60\"\r\n")
        << Choices{25, 60} << QByteArray();
    QTest::newRow("other keys and groups")
        << QByteArray("[General]\nfutureKey=yes\ntorchLevelPercent=50\n\n[window]\nx=3\n")
        << Choices{50, 0} << QByteArray("futureKey=yes");
    // The key "level" is not the torch level, so that choice stays at 100 while the off-after of 1
    // is read.
    QTest::newRow("UTF-8 beyond ASCII")
        << QByteArray("[General]\nnote=\xc5\xbc\xc3\xb3\xc5\x82w\nlevel=x\noffAfterMinutes=1\n")
        << Choices{100, 1} << QByteArray("level=x");
}

void TestChoiceStoreFile::oddButUnderstood()
{
    QFETCH(QByteArray, contents);
    QFETCH(Choices, loaded);
    QFETCH(QByteArray, kept);
    QVERIFY(writeConfigFile(contents));
    StderrCapture err;
    SettingsChoiceStore store;
    QCOMPARE(store.load(), loaded);
    const Choices saved{25, 5};
    QVERIFY(saveBoth(store, saved));
    // Read by another store, so the values must come from the file and not from what the first one
    // holds.
    QCOMPARE(SettingsChoiceStore().load(), saved);
    QVERIFY2(bytesOf(configFile()).contains(kept), bytesOf(configFile()).constData());
    QCOMPARE(err.lines(), QStringList());
}

// Nonsense, or a value off the steps: the defaults where Lumiko does not understand (a key it
// does understand is used), one line naming the file, and the file never written that run.
void TestChoiceStoreFile::notUnderstood_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<Choices>("loaded");
    const Choices defaults;
    const char binary[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0\xff\xfe=\xc3\x28\x00\x80";
    // The size is passed because the array holds zero bytes, at the first of which a plain
    // conversion would stop.
    QTest::newRow("binary") << QByteArray(binary, sizeof binary) << defaults;
    QTest::newRow("text that is no settings")
        << QByteArray("hello world\nno equals sign here\n") << defaults;
    // One such byte costs the whole file: the offAfterMinutes=5 after it is valid and still not
    // used. A value that is merely off the steps costs its own key alone.
    QTest::newRow("a control character")
        << QByteArray("[General]\ntorchLevelPercent=50\x07\noffAfterMinutes=5\n") << defaults;
    QTest::newRow("not UTF-8") << QByteArray("[General]\nnote=caf\xe9\ntorchLevelPercent=50\n")
                               << defaults;
    // The filler is one long comment line of 71680 bytes, over the limit of 65536, so nothing but
    // the size can be what is refused.
    QTest::newRow("over 64 KiB") << QByteArray("[General]\ntorchLevelPercent=50\n") +
                                        QByteArray(70 * 1024, ';')
                                 << defaults;
    // 60 is not a level on offer, so the level falls back to 100, while the 5 is used.
    QTest::newRow("a level off the steps")
        << QByteArray("[General]\ntorchLevelPercent=60\noffAfterMinutes=5\n") << Choices{100, 5};
    QTest::newRow("an off-after off the steps")
        << QByteArray("[General]\ntorchLevelPercent=25\noffAfterMinutes=2\n") << Choices{25, 0};
    QTest::newRow("words") << QByteArray("torchLevelPercent=full\noffAfterMinutes=never\n")
                           << defaults;
    // Digits alone make a number here: a fraction is refused even where its value, 50, would be a
    // step, and the next row does the same for signs.
    QTest::newRow("a fraction") << QByteArray("torchLevelPercent=50.0\n") << defaults;
    QTest::newRow("signs") << QByteArray("torchLevelPercent=+50\noffAfterMinutes=-5\n") << defaults;
    QTest::newRow("a list") << QByteArray("torchLevelPercent=50, 75\n") << defaults;
    // A key with nothing after the equals sign is not the same as a missing key: it is reported,
    // while the 15 below it is used.
    QTest::newRow("an empty value")
        << QByteArray("torchLevelPercent=\noffAfterMinutes=15\n") << Choices{100, 15};
    // QSettings writes some typed values in this form; here it must be taken as plain text, which
    // is no number.
    QTest::newRow("a stored type") << QByteArray("torchLevelPercent=@ByteArray(50)\n") << defaults;
    // Twenty digits do not fit in 64 bits. The number must be refused, not wrapped round to
    // something that might be a step.
    QTest::newRow("a huge number")
        << QByteArray("offAfterMinutes=99999999999999999999\ntorchLevelPercent=75\n")
        << Choices{75, 0};
    // A Morse text the store did not write: an escape of its own, a quote left bare, a control
    // character as \x of a printable one, or longer than a text may be.
    QTest::newRow("a message with an unknown escape")
        << QByteArray("torchLevelPercent=50\nmorseMessage=\"SOS\\q\"\n") << Choices{50, 0};
    QTest::newRow("a message with a bare quote")
        << QByteArray("morseMessage=\"say \"hi\"\"\n") << defaults;
    // The file holds "SOS\" in quotes: the backslash takes the closing quote for itself, and the
    // text has no end.
    QTest::newRow("a message ending in a lone backslash")
        << QByteArray("morseMessage=\"SOS\\\"\n") << defaults;
    // \x41 is the letter A, which the store writes as it is, so this line cannot have come from
    // it.
    QTest::newRow("a printable character escaped")
        << QByteArray("morseMessage=\"\\x41\"\n") << defaults;
    // The count is written out rather than taken from Choices::kMaxMorseMessageChars, so it has to
    // stay above that limit if the limit is raised.
    QTest::newRow("a message too long")
        << QByteArray("morseMessage=\"") + QByteArray(1001, 'E') + QByteArray("\"\n") << defaults;
}

void TestChoiceStoreFile::notUnderstood()
{
    QFETCH(QByteArray, contents);
    QFETCH(Choices, loaded);
    QVERIFY(writeConfigFile(contents));
    StderrCapture err;
    SettingsChoiceStore store;
    QCOMPARE(store.load(), loaded);
    QCOMPARE(store.load(), loaded);
    QVERIFY(!saveBoth(store, {50, 15}));
    // Saving the defaults is refused as well, although they are what the load returned: any write
    // would replace the user's text.
    QVERIFY(!saveBoth(store, Choices()));
    QCOMPARE(bytesOf(configFile()), contents);
    // The folder must hold the file alone, with no temporary or lock file left beside it by the
    // refused saves.
    QCOMPARE(entriesOf(QFileInfo(configFile()).path()), QStringList{"lumiko.conf"});
    // Two loads and the refused saves together give this one line.
    QCOMPARE(err.lines(),
             QStringList{QStringLiteral("Lumiko does not understand its saved choices in %1; it "
                                        "uses the defaults in their place and leaves the file as "
                                        "it is.")
                             .arg(configFile())});
}

// Something in the file's place that cannot be read: the defaults, one line, left as it is.
void TestChoiceStoreFile::unreadable_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a FIFO, never opened") << "fifo";
    QTest::newRow("a dangling link") << "link";
    QTest::newRow("no permission to read") << "mode";
}

void TestChoiceStoreFile::unreadable()
{
    QFETCH(QString, what);
    const QString path = configFile();
    const QByteArray name = QFile::encodeName(path);
    // Needed because three of the rows put something other than a regular file at the path, and
    // its parent folder has to exist first.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    const QString target = m_dir->filePath(QStringLiteral("target"));
    const QByteArray valid("[General]\ntorchLevelPercent=50\noffAfterMinutes=5\n");
    if (what == u"folder") {
        // The inner folder makes the one in the way non-empty and is looked for afterwards, to
        // show that nothing in it was touched.
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    } else if (what == u"fifo") {
        // An ordinary open for reading would wait for a writer that never comes and hang the test,
        // so the store has to look at the file type first.
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (what == u"link") {
        QVERIFY(QFile::link(target, path));
    } else {
        if (::geteuid() == 0)
            QSKIP("Runs as root, whom the mode bits do not stop from reading; the folder, FIFO "
                  "and link rows stand for an unreadable file here");
        QVERIFY(writeConfigFile(valid));
        QVERIFY(QFile::setPermissions(path, {}));
    }
    StderrCapture err;
    SettingsChoiceStore store;
    QCOMPARE(store.load(), Choices());
    QVERIFY(!saveBoth(store, {25, 60}));
    // After the refused save the store must still give the defaults, not the 25 and 60 it failed
    // to keep.
    QCOMPARE(store.load(), Choices());
    const QStringList said = err.lines();
    QCOMPARE(said, QStringList{QStringLiteral("Lumiko cannot read its saved choices from %1; it "
                                              "uses the defaults and leaves the file as it is.")
                                   .arg(path)});
    const QFileInfo after(path);
    if (what == u"folder") {
        QVERIFY(after.isDir());
        QCOMPARE(entriesOf(path), QStringList{"inside"});
    } else if (what == u"fifo") {
        struct stat st = {};
        // lstat looks at the entry itself, so this shows that the FIFO was not replaced by a
        // regular file.
        QCOMPARE(::lstat(name.constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    } else if (what == u"link") {
        // The link must still point to its target, and the target must still not exist: a save may
        // neither replace the link nor write through it.
        QCOMPARE(after.symLinkTarget(), target);
        QVERIFY(!QFileInfo::exists(target));
    } else {
        // Compared before read access is given back, which the byte comparison after it needs. The
        // other order would lose the evidence that the mode was left alone.
        QCOMPARE(QFile::permissions(path), QFileDevice::Permissions());
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(bytesOf(path), valid);
    }
    QCOMPARE(entriesOf(QFileInfo(path).path()), QStringList{"lumiko.conf"});
}

// A file or folder that cannot be written: the file's values are read, and a save fails
// quietly but for one line, leaving everything as it was.
void TestChoiceStoreFile::unwritable_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<Choices>("loaded");
    QTest::newRow("a read-only file") << "file" << Choices{50, 15};
    QTest::newRow("a read-only folder") << "folder" << Choices{50, 15};
    QTest::newRow("a file in the folder's place") << "lumiko" << Choices();
    QTest::newRow("a file as XDG_CONFIG_HOME") << "config" << Choices();
}

void TestChoiceStoreFile::unwritable()
{
    QFETCH(QString, what);
    QFETCH(Choices, loaded);
    // The thing in the way, and its contents where it is a file.
    QString blocked = configFile();
    QByteArray contents("[General]\ntorchLevelPercent=50\noffAfterMinutes=15\n");
    std::unique_ptr<WriteBlock> block;
    if (what == u"lumiko" || what == u"config") {
        // For "lumiko" a regular file stands where the store's own folder belongs, for "config"
        // one level higher, so in neither case can the folder be made.
        blocked = what == u"lumiko" ? QFileInfo(configFile()).path() : configFolder();
        contents = "not a folder";
        QVERIFY(QDir().mkpath(QFileInfo(blocked).path()));
        QFile file(blocked);
        // The file is closed at the end of this block, which also writes out its buffer before the
        // store looks at it.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
    } else {
        QVERIFY(writeConfigFile(contents));
        // The two rows block different things. With "file" the folder still takes new entries, and
        // with "folder" the file's own mode is unchanged; a save has to fail in both.
        block = std::make_unique<WriteBlock>(what == u"file" ? configFile()
                                                             : QFileInfo(configFile()).path());
        if (!block->holds())
            QSKIP("Runs as root, whom the mode bits do not stop from writing, on a file system "
                  "or without the capability for the immutable flag");
    }
    // Listed once the obstacle is in place, so the comparison at the end finds anything the failed
    // saves left next to it.
    const QStringList before = entriesOf(QFileInfo(blocked).path());
    StderrCapture err;
    SettingsChoiceStore store;
    QCOMPARE(store.load(), loaded);
    // Two saves with different values, so that the single line expected below shows the message is
    // not repeated for each failure.
    QVERIFY(!saveBoth(store, {25, 60}));
    QVERIFY(!saveBoth(store, {75, 1}));
    QCOMPARE(store.load(), loaded);
    QCOMPARE(
        err.lines(),
        QStringList{QStringLiteral("Lumiko cannot save its choices in %1.").arg(configFile())});
    // Lifts the block before the contents are checked. In the rows that made none the pointer is
    // null and this does nothing.
    block.reset();
    QCOMPARE(bytesOf(blocked), contents);
    QCOMPARE(entriesOf(QFileInfo(blocked).path()), before);
    // In the other two rows the folder does not exist, as a plain file is in its place or above
    // it.
    if (what != u"lumiko" && what != u"config")
        QCOMPARE(entriesOf(QFileInfo(configFile()).path()), QStringList{"lumiko.conf"});
}

// A file that turned into nonsense after a clean load is not overwritten either.
void TestChoiceStoreFile::aFileSpoiledAfterTheLoadIsLeftAlone()
{
    QVERIFY(writeConfigFile("[General]\ntorchLevelPercent=75\n"));
    StderrCapture err;
    SettingsChoiceStore store;
    QCOMPARE(store.load(), (Choices{75, 0}));
    // The literal is split because the E would otherwise be read as another hex digit of the
    // escape before it. The 7 counts the bytes without the closing zero.
    const QByteArray nonsense("\x7f"
                              "ELF\x02\x01\x01",
                              7);
    // Written behind the store's back. The save must look at the file as it is now, not rely on
    // the load that went well.
    QVERIFY(writeConfigFile(nonsense));
    QVERIFY(!saveBoth(store, {25, 0}));
    QVERIFY(!saveBoth(store, {25, 0}));
    QCOMPARE(bytesOf(configFile()), nonsense);
    const QStringList said = err.lines();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().contains(QStringLiteral("does not understand")),
             qPrintable(said.first()));
}

// A file not understood at the load is not written that run even once it makes sense: it may
// be in someone's hands.
void TestChoiceStoreFile::aFileNotUnderstoodStaysAloneOnceMended()
{
    QVERIFY(writeConfigFile("torchLevelPercent=lots\n"));
    StderrCapture err;
    SettingsChoiceStore store;
    QCOMPARE(store.load(), Choices());
    const QByteArray mended("[General]\ntorchLevelPercent=75\n");
    QVERIFY(writeConfigFile(mended));
    // The file is valid by now, so the refusal can only come from what this store remembers of its
    // load.
    QVERIFY(!saveBoth(store, {25, 0}));
    QCOMPARE(bytesOf(configFile()), mended);
    QCOMPARE(err.lines().size(), 1);
    // The next run takes it.
    QCOMPARE(SettingsChoiceStore().load(), (Choices{75, 0}));
}

// A file edited by hand (comments, a byte-order mark, its own line ends, a value in its own
// words) is understood, and a save changes the one line of its choice, or adds it where the
// General group's keys are: every other byte stays.
void TestChoiceStoreFile::handEditedFilesKeepTheirLines_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<Choices>("loaded");
    QTest::addColumn<int>("choice"); // a Choice
    QTest::addColumn<int>("value");
    // The whole file as it must be after the save, compared byte for byte.
    QTest::addColumn<QByteArray>("after");
    const int level = int(Choice::TorchLevel);
    const int offAfter = int(Choice::OffAfter);
    // A key not yet in the file goes right under the [General] line, ahead of the keys already
    // there, not at the end.
    QTest::newRow("a # comment")
        << QByteArray("# note\n[General]\ntorchLevelPercent=50\n") << Choices{50, 0} << offAfter
        << 5 << QByteArray("# note\n[General]\noffAfterMinutes=5\ntorchLevelPercent=50\n");
    // The mark must not keep the group line behind it from being recognised, and it has to survive
    // the save.
    QTest::newRow("a byte-order mark")
        << QByteArray("\xEF\xBB\xBF[General]\ntorchLevelPercent=75\n") << Choices{75, 0} << level
        << 25 << QByteArray("\xEF\xBB\xBF[General]\ntorchLevelPercent=25\n");
    // Without a [General] line the new key goes just before the next group, after the blank line,
    // and takes the file's CRLF ending.
    QTest::newRow("a mark, comments, CRLF, spaces and another group")
        << QByteArray("\xEF\xBB\xBF# mine\r\n  ; also mine\r\ntorchLevelPercent = 25 \r\n\r\n"
                      "[window]\r\nx=3\r\n")
        << Choices{25, 0} << offAfter << 15
        << QByteArray("\xEF\xBB\xBF# mine\r\n  ; also mine\r\ntorchLevelPercent = 25 \r\n\r\n"
                      "offAfterMinutes=15\r\n[window]\r\nx=3\r\n");
    // The changed line keeps its own CRLF although the other lines end in LF.
    QTest::newRow("the line changed keeps its end and its place")
        << QByteArray("; x\n[General]\ntorchLevelPercent=25\r\n# tail\nfutureKey=\"a b\"\n")
        << Choices{25, 0} << level << 100
        << QByteArray("; x\n[General]\ntorchLevelPercent=100\r\n# tail\nfutureKey=\"a b\"\n");
    QTest::newRow("no line end at the end")
        << QByteArray("[General]\noffAfterMinutes=30") << Choices{100, 30} << level << 75
        << QByteArray("[General]\ntorchLevelPercent=75\noffAfterMinutes=30");
    // The comment has no line end, so one is added first; otherwise the new key would become part
    // of the comment.
    QTest::newRow("a comment alone, no line end")
        << QByteArray("# only this") << Choices() << offAfter << 60
        << QByteArray("# only this\noffAfterMinutes=60\n");
    // The new key has to stand before [window], or it would belong to that group. The line of the
    // same name there stays at 25.
    QTest::newRow("the key in another group is not Lumiko's")
        << QByteArray("[window]\ntorchLevelPercent=25\n") << Choices() << level << 50
        << QByteArray("torchLevelPercent=50\n[window]\ntorchLevelPercent=25\n");
    // 050 is read as decimal 50, not as octal. A save rewrites the line of its own choice without
    // the zeros and leaves the other one's in place.
    QTest::newRow("leading zeros")
        << QByteArray("torchLevelPercent=050\noffAfterMinutes=0005\n") << Choices{50, 5} << offAfter
        << 1 << QByteArray("torchLevelPercent=050\noffAfterMinutes=1\n");
    QTest::newRow("given twice: the last counts, and is the one changed")
        << QByteArray("torchLevelPercent=25\ntorchLevelPercent=75\n") << Choices{75, 0} << level
        << 50 << QByteArray("torchLevelPercent=25\ntorchLevelPercent=50\n");
    QTest::newRow("a new file") << QByteArray() << Choices() << level << 25
                                << QByteArray("[General]\ntorchLevelPercent=25\n");
}

void TestChoiceStoreFile::handEditedFilesKeepTheirLines()
{
    QFETCH(QByteArray, contents);
    QFETCH(Choices, loaded);
    QFETCH(int, choice);
    QFETCH(int, value);
    QFETCH(QByteArray, after);
    // The row without contents gets no file at all, so the save has to create both the folder and
    // the file.
    if (!contents.isEmpty())
        QVERIFY(writeConfigFile(contents));
    StderrCapture err;
    SettingsChoiceStore store;
    QCOMPARE(store.load(), loaded);
    QVERIFY(store.save(Choice(choice), value));
    QCOMPARE(bytesOf(configFile()), after);
    // Any choice that is not the torch level is taken for off-after here, so a row for a third
    // choice would need this extended.
    Choices expected = loaded;
    (Choice(choice) == Choice::TorchLevel ? expected.torchLevelPercent : expected.offAfterMinutes) =
        value;
    QCOMPARE(SettingsChoiceStore().load(), expected);
    QCOMPARE(entriesOf(QFileInfo(configFile()).path()), QStringList{"lumiko.conf"});
    QCOMPARE(err.lines(), QStringList());
}

// The last Morse text, whatever it holds: saved on one line of its own, in quotes with what
// INI would take for its own (quotes, backslashes, line ends, tabs) escaped, and read back by
// the next run as it was typed.
void TestChoiceStoreFile::messageKeptAcrossARestart_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("line"); // as the file holds it
    QTest::newRow("plain") << QStringLiteral("SOS") << QByteArray("morseMessage=\"SOS\"");
    QTest::newRow("= and #") << QStringLiteral("a=b # c ; d")
                             << QByteArray("morseMessage=\"a=b # c ; d\"");
    QTest::newRow("a comment's mark first")
        << QStringLiteral("# not a comment") << QByteArray("morseMessage=\"# not a comment\"");
    // Double quotes are escaped and single ones are not, since only the double ones enclose the
    // text.
    QTest::newRow("quotes") << QStringLiteral("say \"hi\" 'there'")
                            << QByteArray("morseMessage=\"say \\\"hi\\\" 'there'\"");
    QTest::newRow("only a quote") << QStringLiteral("\"") << QByteArray("morseMessage=\"\\\"\"");
    // Each backslash is doubled, so the last one cannot escape the closing quote.
    QTest::newRow("backslashes, one last")
        << QStringLiteral("C:\\dir\\") << QByteArray("morseMessage=\"C:\\\\dir\\\\\"");
    // Two characters, a backslash and an n. Stored with the backslash doubled, they must not come
    // back as the line end of the next row.
    QTest::newRow("a backslash before n")
        << QStringLiteral("\\n") << QByteArray("morseMessage=\"\\\\n\"");
    // CR and LF are escaped one by one, so a CRLF pair and a lone CR both come back as they were
    // typed.
    QTest::newRow("line ends") << QStringLiteral("one\ntwo\r\nthree\r")
                               << QByteArray("morseMessage=\"one\\ntwo\\r\\nthree\\r\"");
    // A tab has a short escape; other control characters are written as \x and two hex digits.
    QTest::newRow("tabs and a control character")
        << QStringLiteral("a\tb\x01\x7f") << QByteArray("morseMessage=\"a\\tb\\x01\\x7f\"");
    // The quotes are what keeps the outer spaces, which are dropped around an unquoted value.
    QTest::newRow("spaces around")
        << QStringLiteral("  SOS  ") << QByteArray("morseMessage=\"  SOS  \"");
    QTest::newRow("beyond ASCII") << QStringLiteral("żółw Привіт 🔦")
                                  << QByteArray("morseMessage=\"żółw Привіт 🔦\"");
    QTest::newRow("empty") << QString() << QByteArray("morseMessage=\"\"");
    QTest::newRow("the longest") << QString(Choices::kMaxMorseMessageChars, u'E')
                                 << "morseMessage=\"" +
                                        QByteArray(Choices::kMaxMorseMessageChars, 'E') + '"';
}

void TestChoiceStoreFile::messageKeptAcrossARestart()
{
    QFETCH(QString, message);
    QFETCH(QByteArray, line);
    StderrCapture err;
    {
        // This store is gone at the end of the block, before the file is read by a new one.
        SettingsChoiceStore first;
        // A later text replaces an earlier one on the same line.
        QVERIFY(first.saveMessage(QStringLiteral("EARLIER")));
        QVERIFY(first.save(Choice::StrobeHz, 7));
        QVERIFY(first.saveMessage(message));
        // One character over the limit is refused, without a message, and the text saved just
        // before must remain.
        QVERIFY(!first.saveMessage(QString(Choices::kMaxMorseMessageChars + 1, u'E')));
    }
    const QByteArray bytes = bytesOf(configFile());
    // The strobe line comes first although it was saved second: a new key goes right under
    // [General], above the message already there. The final text then replaces "EARLIER" in place.
    QCOMPARE(bytes, "[General]\nstrobeHz=7\n" + line + '\n');
    Choices expected;
    expected.strobeHz = 7;
    expected.morseMessage = message;
    const Choices loaded = SettingsChoiceStore().load();
    QCOMPARE(loaded.morseMessage, message);
    QCOMPARE(loaded, expected);
    QCOMPARE(err.lines(), QStringList());
}

// A hand-edited file with a Morse text: the text read, and kept byte for byte when another
// choice is saved; a new text changes its line alone. A text written by hand without quotes
// is taken as it stands.
void TestChoiceStoreFile::handEditedFileKeepsItsMessage()
{
    // The text contains an equals sign, a hash, a tab escape and escaped quotes, and its line has
    // spaces around the value. The key of the same name under [window] must be neither read nor
    // changed.
    const QByteArray contents("# mine\r\n[General]\r\nmorseMessage = \"HI = #1\\t\\\"ok\\\"\" \r\n"
                              "; note\r\nstrobeHz=3\r\n[window]\r\nmorseMessage=\"other\"\r\n");
    QVERIFY(writeConfigFile(contents));
    StderrCapture err;
    SettingsChoiceStore store;
    Choices expected;
    expected.strobeHz = 3;
    expected.morseMessage = QStringLiteral("HI = #1\t\"ok\"");
    QCOMPARE(store.load(), expected);
    QVERIFY(store.save(Choice::MorseWpm, 20));
    // Saved after morseWpm and therefore placed above it, as each new key goes directly under the
    // group line.
    QVERIFY(store.save(Choice::MorseRepeats, 1));
    const QByteArray afterSaves(
        "# mine\r\n[General]\r\nmorseRepeats=1\r\nmorseWpm=20\r\n"
        "morseMessage = \"HI = #1\\t\\\"ok\\\"\" \r\n; note\r\nstrobeHz=3\r\n"
        "[window]\r\nmorseMessage=\"other\"\r\n");
    QCOMPARE(bytesOf(configFile()), afterSaves);
    expected.morseWpm = 20;
    // The choice is saved as the number 1 and loaded as a bool.
    expected.morseRepeats = true;
    QCOMPARE(SettingsChoiceStore().load(), expected);
    // The line is written afresh, so the spaces around the equals sign and after the value go,
    // while its place and its CRLF stay.
    QVERIFY(store.saveMessage(QStringLiteral("73\n")));
    QCOMPARE(
        bytesOf(configFile()),
        QByteArray("# mine\r\n[General]\r\nmorseRepeats=1\r\nmorseWpm=20\r\nmorseMessage="
                   "\"73\\n\"\r\n; note\r\nstrobeHz=3\r\n[window]\r\nmorseMessage=\"other\"\r\n"));
    expected.morseMessage = QStringLiteral("73\n");
    QCOMPARE(SettingsChoiceStore().load(), expected);

    QVERIFY(writeConfigFile("morseMessage=CQ CQ\n"));
    Choices bare;
    bare.morseMessage = QStringLiteral("CQ CQ");
    QCOMPARE(SettingsChoiceStore().load(), bare);
    QCOMPARE(err.lines(), QStringList());
}

// Where the file goes by XDG_CONFIG_HOME, HOME and the password database: never to a
// .config in the root folder, and nowhere where no home is known.
void TestChoiceStoreFile::filePathWithoutAHome_data()
{
    QTest::addColumn<QString>("xdgConfigHome");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("passwordHome");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("databaseAsked");
    const QString file = QStringLiteral("/.config/lumiko/lumiko.conf");
    // The trailing slash must not end up doubled in the path. The last column is false because
    // nothing else needs to be looked up when this folder will do.
    QTest::newRow("XDG_CONFIG_HOME") << "/x/"
                                     << ""
                                     << "/p"
                                     << "/x/lumiko/lumiko.conf" << false;
    QTest::newRow("HOME") << ""
                          << "/h"
                          << "/p"
                          << "/h" + file << false;
    QTest::newRow("relative XDG_CONFIG_HOME, HOME") << "cfg"
                                                    << "/h/"
                                                    << "/p"
                                                    << "/h" + file << false;
    QTest::newRow("no HOME: the database's") << ""
                                             << ""
                                             << "/root"
                                             << "/root" + file << true;
    QTest::newRow("relative XDG_CONFIG_HOME, no HOME") << "cfg"
                                                       << ""
                                                       << "/p"
                                                       << "/p" + file << true;
    // A relative HOME is not resolved against the current folder; it counts as no home, and the
    // database is asked.
    QTest::newRow("relative HOME") << ""
                                   << "h"
                                   << "/p"
                                   << "/p" + file << true;
    QTest::newRow("HOME the root folder") << ""
                                          << "/"
                                          << "/p"
                                          << "/p" + file << true;
    QTest::newRow("no home anywhere") << ""
                                      << ""
                                      << ""
                                      << "" << true;
    // The root folder is refused from the database just as from HOME, and an empty path stands for
    // no place to save.
    QTest::newRow("the database's home the root folder") << ""
                                                         << ""
                                                         << "/"
                                                         << "" << true;
    QTest::newRow("the database's home relative") << ""
                                                  << ""
                                                  << "p"
                                                  << "" << true;
}

void TestChoiceStoreFile::filePathWithoutAHome()
{
    QFETCH(QString, xdgConfigHome);
    QFETCH(QString, home);
    QFETCH(QString, passwordHome);
    QFETCH(QString, expected);
    QFETCH(bool, databaseAsked);
    int asked = 0;
    const QString path =
        SettingsChoiceStore::filePathFor(xdgConfigHome, home, [&asked, &passwordHome] {
            ++asked;
            return passwordHome;
        });
    QCOMPARE(path, expected);
    QCOMPARE(asked, databaseAsked ? 1 : 0);
}

// HOME unset or empty and no usable XDG_CONFIG_HOME, as for a service or `env -i`: the home
// the password database gives (this test's user has one), and without any home a store that
// saves nothing and says so once.
void TestChoiceStoreFile::noHomeNothingSaved()
{
    const QString database = SettingsChoiceStore::passwordHome();
    // The rest of the test relies on the account that runs it having a home in the password
    // database, so that is checked first.
    QVERIFY2(QDir::isAbsolutePath(database), qPrintable(database));
    // The cast gives the list's elements one type, const char *. Null stands for an unset
    // variable, and with the inner loop this makes six combinations.
    for (const char *xdg : {static_cast<const char *>(nullptr), "", "relative"}) {
        for (const char *home : {static_cast<const char *>(nullptr), ""}) {
            if (xdg)
                qputenv("XDG_CONFIG_HOME", xdg);
            else
                qunsetenv("XDG_CONFIG_HOME");
            if (home)
                qputenv("HOME", home);
            else
                qunsetenv("HOME");
            const QString path = SettingsChoiceStore::defaultFilePath();
            QVERIFY2(!path.startsWith(QStringLiteral("/.config")), qPrintable(path));
            // The database's entry may end in a slash, so it is cleaned before being compared with
            // the path the store built.
            QCOMPARE(path,
                     QDir::cleanPath(database) + QStringLiteral("/.config/lumiko/lumiko.conf"));
        }
    }
    // The machine may already have such a folder, so the test compares before and after instead of
    // demanding that there is none.
    const bool rootConfigBefore = QFileInfo::exists(QStringLiteral("/.config/lumiko"));
    StderrCapture err;
    // The braces matter: with parentheses this line would declare a function instead of a store
    // with an empty path.
    SettingsChoiceStore store{QString()};
    QCOMPARE(store.load(), Choices());
    QVERIFY(!store.save(Choice::TorchLevel, 25));
    // A second failed save, of another choice, must not add a second line.
    QVERIFY(!store.save(Choice::OffAfter, 5));
    QCOMPARE(store.load(), Choices());
    QCOMPARE(err.lines(),
             QStringList{QStringLiteral("Lumiko cannot save its choices: it finds no home folder "
                                        "for them (HOME is not set).")});
    QCOMPARE(QFileInfo::exists(QStringLiteral("/.config/lumiko")), rootConfigBefore);
    QCOMPARE(entriesOf(m_dir->path()), QStringList());
}

// The line is in the interface language.
void TestChoiceStoreFile::toldInTheInterfaceLanguage()
{
    // 33 is not a step, which is an easy way to make the store speak.
    QVERIFY(writeConfigFile("torchLevelPercent=33\n"));
    // Has to be in place before the store speaks and to live until it has.
    const Translation polish(QStringLiteral("pl"));
    // Checked on its own, so that a translation that did not load shows up here and not as a
    // puzzling difference in the text below.
    QCOMPARE(polish.language(), QStringLiteral("pl"));
    StderrCapture err;
    QCOMPARE(SettingsChoiceStore().load(), Choices());
    const QStringList said = err.lines();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().startsWith(
                 QStringLiteral("Lumiko nie rozumie zapisanych ustawień w %1;").arg(configFile())),
             qPrintable(said.first()));
}

QTEST_GUILESS_MAIN(TestChoiceStoreFile)
#include "tst_choicestorefile.moc"
