#include "SettingsChoiceStore.h"

#include "WholeNumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <cstdio>
#include <optional>
#include <utility>

#include <cerrno>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

namespace lumiko {

namespace {

const QString kTorchLevelKey = QStringLiteral("torchLevelPercent");
const QString kOffAfterKey = QStringLiteral("offAfterMinutes");
const QString kScreenFollowsSignalKey = QStringLiteral("screenFollowsSignal");
const QString kFastFlashesAllowedKey = QStringLiteral("fastFlashesAllowed");
const QString kStrobeKey = QStringLiteral("strobeHz");
const QString kMorseWpmKey = QStringLiteral("morseWpm");
const QString kMorseRepeatsKey = QStringLiteral("morseRepeats");
const QString kMorseMessageKey = QStringLiteral("morseMessage");
const QString kFlashColoursKey = QStringLiteral("flashColours");
// A few keys take a few dozen bytes; a file far larger is not this program's.
constexpr qint64 kMaxFileBytes = 64 * 1024;

//: A line of its own on the terminal, any length, where the file in which Lumiko remembers
//: the user's choices between runs (the torch's brightness, when the light goes out) cannot be
//: read; %1 is the file's path. The file is not changed.
const char *const kCannotRead = QT_TRANSLATE_NOOP(
    "ChoiceStore",
    "Lumiko cannot read its saved choices from %1; it uses the defaults and leaves the file as "
    "it is.");
//: A line of its own on the terminal, any length, where the file in which Lumiko remembers
//: the user's choices between runs (the torch's brightness, when the light goes out) holds
//: something it does not understand; %1 is the file's path. The file is not changed.
const char *const kNotUnderstood = QT_TRANSLATE_NOOP(
    "ChoiceStore",
    "Lumiko does not understand its saved choices in %1; it uses the defaults in their place "
    "and leaves the file as it is.");
//: A line of its own on the terminal, any length, where Lumiko cannot write the file in which
//: it remembers the user's choices between runs; %1 is the file's path.
const char *const kCannotSave =
    QT_TRANSLATE_NOOP("ChoiceStore", "Lumiko cannot save its choices in %1.");

// Text a person could have written: UTF-8, with no control characters but tabs and line ends.
bool isPlainText(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return false;
    for (const QChar c : text) {
        if ((c < u' ' && c != u'\t' && c != u'\n' && c != u'\r') || c == u'\x7f')
            return false;
    }
    return true;
}

//: A line of its own on the terminal, any length, where Lumiko has no home folder to keep the
//: file in which it remembers the user's choices between runs (HOME is unset or empty, and the
//: system knows of no home for the user). HOME is an environment variable: keep it as it is.
const char *const kNoHome = QT_TRANSLATE_NOOP(
    "ChoiceStore",
    "Lumiko cannot save its choices: it finds no home folder for them (HOME is not set).");

const QByteArray kByteOrderMark("\xEF\xBB\xBF");
const QString kGeneralGroup = QStringLiteral("General");

// A line of the file, its end left off, as an INI reader takes it.
struct Line {
    enum class Kind { Blank, Comment, Group, Setting, Other };
    Kind kind = Kind::Other;
    QString name;  // the group's, or the setting's key
    QString value; // the setting's, spaces and quotes taken away
};

Line lineOf(QStringView text)
{
    Line line;
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        line.kind = Line::Kind::Blank;
    } else if (trimmed.startsWith(u';') || trimmed.startsWith(u'#')) {
        line.kind = Line::Kind::Comment;
    } else if (trimmed.startsWith(u'[')) {
        if (trimmed.endsWith(u']')) {
            line.kind = Line::Kind::Group;
            line.name = trimmed.sliced(1, trimmed.size() - 2).trimmed().toString();
        }
    } else if (const qsizetype equals = trimmed.indexOf(u'='); equals > 0) {
        line.kind = Line::Kind::Setting;
        line.name = trimmed.first(equals).trimmed().toString();
        QStringView value = trimmed.sliced(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.sliced(1, value.size() - 2);
        line.value = value.toString();
    }
    return line;
}

// The lines of text, each with its end ("\n", "\r\n" or "\r"; none on a last line without).
QStringList linesOf(const QString &text)
{
    QStringList lines;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\n' && text[i] != u'\r')
            continue;
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        lines << text.mid(begin, i + 1 - begin);
        begin = i + 1;
    }
    if (begin < text.size())
        lines << text.mid(begin);
    return lines;
}

QStringView withoutEnd(const QString &line)
{
    QStringView view(line);
    while (view.endsWith(u'\n') || view.endsWith(u'\r'))
        view.chop(1);
    return view;
}

bool isGeneral(const Line &group)
{
    return group.name.compare(kGeneralGroup, Qt::CaseInsensitive) == 0;
}

// Where the General group's key is set in lines (the last time, which counts), or -1.
qsizetype lineOfKey(const QStringList &lines, const QString &key)
{
    qsizetype found = -1;
    bool inGeneral = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line line = lineOf(withoutEnd(lines[i]));
        if (line.kind == Line::Kind::Group)
            inGeneral = isGeneral(line);
        else if (inGeneral && line.kind == Line::Kind::Setting && line.name == key)
            found = i;
    }
    return found;
}

// A text as a value of the file: in double quotes, a backslash before a quote or a backslash,
// line ends, tabs and other control characters as \n, \r, \t and \xHH, so that it stays
// on one line and the quotes, spaces, '=' or '#' in it are the text's.
QString quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            out += QLatin1Char('\\') + c;
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else if (c < u' ' || c == u'\x7f')
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

// The text of a quoted value, its quotes already taken away; nothing for an escape not
// written by quoted(), or a quote without its backslash.
std::optional<QString> unquoted(QStringView value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'"')
            return std::nullopt;
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (++i == value.size())
            return std::nullopt;
        const QChar e = value[i];
        if (e == u'"' || e == u'\\') {
            out += e;
        } else if (e == u'n') {
            out += u'\n';
        } else if (e == u'r') {
            out += u'\r';
        } else if (e == u't') {
            out += u'\t';
        } else if (e == u'x' && i + 2 < value.size()) {
            bool ok = false;
            const int code = value.sliced(i + 1, 2).toString().toInt(&ok, 16);
            if (!ok || (code >= 0x20 && code != 0x7f))
                return std::nullopt;
            out += QChar(code);
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

// lines with key set to value: its line changed where there is one, and every other line as
// it was.
QStringList withValue(QStringList lines, const QString &key, const QString &value)
{
    const QString setting = key + QLatin1Char('=') + value;
    if (lines.isEmpty())
        return {QStringLiteral("[General]\n"), setting + QLatin1Char('\n')};
    // New lines end as the file's first one does.
    const QString &first = lines.constFirst();
    const QString end = first.endsWith(u"\r\n") ? QStringLiteral("\r\n")
                        : first.endsWith(u'\r') ? QStringLiteral("\r")
                                                : QStringLiteral("\n");
    if (const qsizetype at = lineOfKey(lines, key); at >= 0) {
        lines[at] = setting + lines[at].sliced(withoutEnd(lines[at]).size());
        return lines;
    }
    // Under the [General] line where there is one; otherwise before the first group, where
    // the keys before any group line are General's; or at the end.
    qsizetype at = lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line line = lineOf(withoutEnd(lines[i]));
        if (line.kind != Line::Kind::Group)
            continue;
        if (isGeneral(line)) {
            at = i + 1;
            break;
        }
        if (at == lines.size())
            at = i;
    }
    if (at > 0 && withoutEnd(lines[at - 1]).size() == lines[at - 1].size())
        lines[at - 1] += end;
    lines.insert(at, setting + end);
    return lines;
}

// An advisory lock on a folder, held while this lives: taken within half a second or not at
// all (a copy that holds it for longer is stuck, and a choice is worth more than the race).
// No file of its own: the folder's descriptor is locked.
class FolderLock {
public:
    explicit FolderLock(const QString &folder)
        : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        constexpr int kTries = 50;
        constexpr useconds_t kPauseUs = 10'000;
        for (int i = 0; m_fd >= 0 && i < kTries; ++i) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
                return;
            ::usleep(kPauseUs);
        }
    }
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd); // and the lock with it
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

private:
    int m_fd;
};

QString keyOf(Choice choice)
{
    switch (choice) {
    case Choice::TorchLevel:
        return kTorchLevelKey;
    case Choice::OffAfter:
        return kOffAfterKey;
    case Choice::ScreenFollowsSignal:
        return kScreenFollowsSignalKey;
    case Choice::FastFlashesAllowed:
        return kFastFlashesAllowedKey;
    case Choice::StrobeHz:
        return kStrobeKey;
    case Choice::MorseWpm:
        return kMorseWpmKey;
    case Choice::MorseRepeats:
        return kMorseRepeatsKey;
    case Choice::FlashColours:
        return kFlashColoursKey;
    }
    return {};
}

// As the file writes it: a number, or for the flash's colours a word.
QString valueOf(Choice choice, int value)
{
    if (choice == Choice::FlashColours)
        return QString::fromLatin1(flashColourWord(FlashColours(value)));
    return QString::number(value);
}

} // namespace

SettingsChoiceStore::SettingsChoiceStore() : SettingsChoiceStore(defaultFilePath()) {}

SettingsChoiceStore::SettingsChoiceStore(QString filePath) : m_filePath(std::move(filePath)) {}

QString SettingsChoiceStore::defaultFilePath()
{
    return filePathFor(qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("HOME"),
                       &SettingsChoiceStore::passwordHome);
}

QString SettingsChoiceStore::filePathFor(const QString &xdgConfigHome, const QString &home,
                                         const std::function<QString()> &passwordHome)
{
    const auto file = [](const QString &folder) {
        return QDir::cleanPath(folder) + QStringLiteral("/lumiko/lumiko.conf");
    };
    // The XDG base directories count a relative path as unset (Qt 6.4 takes it from the
    // working folder).
    if (QDir::isAbsolutePath(xdgConfigHome))
        return file(xdgConfigHome);
    // Qt would take the root folder for a missing HOME.
    const auto usable = [](const QString &folder) {
        return QDir::isAbsolutePath(folder) && QDir::cleanPath(folder) != QStringLiteral("/");
    };
    if (usable(home))
        return file(home + QStringLiteral("/.config"));
    const QString fromDatabase = passwordHome ? passwordHome() : QString();
    if (usable(fromDatabase))
        return file(fromDatabase + QStringLiteral("/.config"));
    return {};
}

QString SettingsChoiceStore::passwordHome()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0)
        size = 16384;
    // A database entry longer than the size hinted is tried again with more room.
    for (int tries = 0; tries < 4; ++tries, size *= 4) {
        QByteArray buffer(qsizetype(size), Qt::Uninitialized);
        passwd entry = {};
        passwd *found = nullptr;
        const int error =
            ::getpwuid_r(::geteuid(), &entry, buffer.data(), size_t(buffer.size()), &found);
        if (error == ERANGE)
            continue;
        if (error != 0 || !found || !found->pw_dir)
            return {};
        return QFile::decodeName(found->pw_dir);
    }
    return {};
}

Choices SettingsChoiceStore::load()
{
    const Reading reading = read();
    leaveAloneWhere(reading.state);
    return reading.choices;
}

bool SettingsChoiceStore::save(Choice choice, int value)
{
    if (!Choices::isAllowed(choice, value))
        return false;
    return saveValue(keyOf(choice), valueOf(choice, value));
}

bool SettingsChoiceStore::saveMessage(const QString &text)
{
    if (text.size() > Choices::kMaxMorseMessageChars)
        return false;
    return saveValue(kMorseMessageKey, quoted(text));
}

bool SettingsChoiceStore::saveValue(const QString &key, const QString &value)
{
    if (m_filePath.isEmpty()) {
        tellOnce(kNoHome);
        return false;
    }
    // The file as it is now: one that turned into something else since the load is left
    // alone too. One left alone stays so for the run,
    // even once it makes sense.
    Reading now;
    if (!m_leftAlone) {
        now = read();
        leaveAloneWhere(now.state);
    }
    if (m_leftAlone)
        return false;
    if (!canWrite()) {
        tellOnce(kCannotSave);
        return false;
    }
    // Read again and written under the folder's lock: another copy saving at the same moment
    // waits, rather than the later rename putting back a file without the other's choice.
    const FolderLock lock(QFileInfo(m_filePath).absolutePath());
    now = read();
    leaveAloneWhere(now.state);
    if (m_leftAlone)
        return false;
    QByteArray bytes = now.byteOrderMark ? kByteOrderMark : QByteArray();
    bytes += withValue(now.lines, key, value).join(QString()).toUtf8();
    // A new file renamed over the old one: a crash or a full disk leaves the old one whole.
    // Through a link, the file linked to.
    QSaveFile file(m_filePath);
    file.setDirectWriteFallback(false);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    tellOnce(kCannotSave);
    return false;
}

bool SettingsChoiceStore::canWrite() const
{
    const QString folder = QFileInfo(m_filePath).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    // access() also tells where root is refused: an immutable file, a read-only mount. The
    // file is not written in place, but one that refuses writing is the user's to keep as it
    // is.
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        return false;
    return !QFileInfo::exists(m_filePath) ||
           ::access(QFile::encodeName(m_filePath).constData(), W_OK) == 0;
}

SettingsChoiceStore::Reading SettingsChoiceStore::read() const
{
    Reading reading;
    if (m_filePath.isEmpty())
        return reading;
    const QFileInfo info(m_filePath);
    if (!info.exists() && !info.isSymLink())
        return reading;
    reading.state = FileState::Unreadable;
    // A folder, a FIFO or a device is never opened: a FIFO would block the start.
    if (!info.isFile())
        return reading;
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return reading;
    QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return reading;
    reading.state = FileState::NotUnderstood;
    const bool byteOrderMark = bytes.startsWith(kByteOrderMark);
    if (byteOrderMark)
        bytes.remove(0, kByteOrderMark.size());
    if (bytes.size() > kMaxFileBytes || !isPlainText(bytes))
        return reading;
    const QStringList lines = linesOf(QString::fromUtf8(bytes));
    std::optional<QString> level;
    std::optional<QString> offAfter;
    std::optional<QString> followsSignal;
    std::optional<QString> fastAllowed;
    std::optional<QString> strobe;
    std::optional<QString> wpm;
    std::optional<QString> repeats;
    std::optional<QString> message;
    std::optional<QString> colours;
    bool inGeneral = true;
    for (const QString &text : lines) {
        const Line line = lineOf(withoutEnd(text));
        if (line.kind == Line::Kind::Other)
            return reading;
        if (line.kind == Line::Kind::Group)
            inGeneral = isGeneral(line);
        if (!inGeneral || line.kind != Line::Kind::Setting)
            continue;
        // The last one counts, where a key is given twice.
        if (line.name == kTorchLevelKey)
            level = line.value;
        else if (line.name == kOffAfterKey)
            offAfter = line.value;
        else if (line.name == kScreenFollowsSignalKey)
            followsSignal = line.value;
        else if (line.name == kFastFlashesAllowedKey)
            fastAllowed = line.value;
        else if (line.name == kStrobeKey)
            strobe = line.value;
        else if (line.name == kMorseWpmKey)
            wpm = line.value;
        else if (line.name == kMorseRepeatsKey)
            repeats = line.value;
        else if (line.name == kMorseMessageKey)
            message = line.value;
        else if (line.name == kFlashColoursKey)
            colours = line.value;
    }
    reading.state = FileState::Understood;
    reading.lines = lines;
    reading.byteOrderMark = byteOrderMark;
    // Each key on its own: a value not understood leaves the other one in use. The largest
    // step has 2 digits; any whole number a person writes is read, then checked.
    constexpr int kLargest = 9999;
    const Choices defaults;
    if (level) {
        const std::optional<int> percent = wholeNumberIn(*level, 0, kLargest);
        const bool taken = percent && Choices::isTorchLevel(*percent);
        reading.choices.torchLevelPercent = taken ? *percent : defaults.torchLevelPercent;
        if (!taken)
            reading.state = FileState::NotUnderstood;
    }
    if (offAfter) {
        const std::optional<int> minutes = wholeNumberIn(*offAfter, 0, kLargest);
        const bool taken = minutes && Choices::isOffAfter(*minutes);
        reading.choices.offAfterMinutes = taken ? *minutes : defaults.offAfterMinutes;
        if (!taken)
            reading.state = FileState::NotUnderstood;
    }
    const auto take = [&reading](const std::optional<QString> &text, Choice choice, int &into) {
        if (!text)
            return;
        const std::optional<int> value = wholeNumberIn(*text, 0, kLargest);
        if (value && Choices::isAllowed(choice, *value))
            into = *value;
        else
            reading.state = FileState::NotUnderstood;
    };
    take(followsSignal, Choice::ScreenFollowsSignal, reading.choices.screenFollowsSignal);
    take(fastAllowed, Choice::FastFlashesAllowed, reading.choices.fastFlashesAllowed);
    take(strobe, Choice::StrobeHz, reading.choices.strobeHz);
    take(wpm, Choice::MorseWpm, reading.choices.morseWpm);
    int repeatsValue = defaults.morseRepeats ? 1 : 0;
    take(repeats, Choice::MorseRepeats, repeatsValue);
    reading.choices.morseRepeats = repeatsValue == 1;
    if (message) {
        const std::optional<QString> text = unquoted(*message);
        if (text && text->size() <= Choices::kMaxMorseMessageChars)
            reading.choices.morseMessage = *text;
        else
            reading.state = FileState::NotUnderstood;
    }
    if (colours) {
        // The three words the menu saves ("yellow" is the command line's alone).
        const QByteArray word = colours->toLatin1();
        const std::optional<FlashColours> named =
            flashColoursNamed(std::string_view(word.constData(), size_t(word.size())));
        const bool taken = named && *colours != QLatin1String("yellow");
        reading.choices.flashColours = taken ? *named : defaults.flashColours;
        if (!taken)
            reading.state = FileState::NotUnderstood;
    }
    return reading;
}

void SettingsChoiceStore::leaveAloneWhere(FileState state)
{
    if (state == FileState::Unreadable || state == FileState::NotUnderstood) {
        m_leftAlone = true;
        tellOnce(state == FileState::Unreadable ? kCannotRead : kNotUnderstood);
    }
}

void SettingsChoiceStore::tellOnce(const char *text)
{
    if (std::exchange(m_told, true))
        return;
    QString line = QCoreApplication::translate("ChoiceStore", text);
    if (line.contains(QLatin1String("%1")))
        line = line.arg(QDir::toNativeSeparators(m_filePath));
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace lumiko
