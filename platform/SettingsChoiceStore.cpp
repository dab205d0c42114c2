#include "SettingsChoiceStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include <cstdio>
#include <optional>
#include <utility>

#include <unistd.h>

namespace lumiko {

namespace {

const QString kTorchLevelKey = QStringLiteral("torchLevelPercent");
const QString kOffAfterKey = QStringLiteral("offAfterMinutes");
// Two keys take a few dozen bytes; a file far larger is not this program's.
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

// The value of key when it is a whole number that isAllowed takes: written in digits alone,
// or an int as QSettings keeps what was saved in this process. Nothing otherwise (a list, a
// @ByteArray, a sign, a fraction, another number).
std::optional<int> stepAt(const QSettings &settings, const QString &key, bool (*isAllowed)(int))
{
    const QVariant value = settings.value(key);
    std::optional<int> number;
    if (value.typeId() == QMetaType::Int) {
        number = value.toInt();
    } else if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        // Longer could overflow; every step has fewer digits.
        constexpr qsizetype kMaxDigits = 9;
        if (text.isEmpty() || text.size() > kMaxDigits)
            return std::nullopt;
        number = 0;
        for (const QChar c : text) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
            *number = *number * 10 + (c.unicode() - u'0');
        }
    }
    if (!number || !isAllowed(*number))
        return std::nullopt;
    return number;
}

} // namespace

SettingsChoiceStore::SettingsChoiceStore() : SettingsChoiceStore(defaultFilePath()) {}

SettingsChoiceStore::SettingsChoiceStore(QString filePath) : m_filePath(std::move(filePath)) {}

QString SettingsChoiceStore::defaultFilePath()
{
    // The generic folder rather than Qt's per-application one, which follows the organisation
    // and application names: the path does not depend on what the application object was
    // told, nor on whether there is one yet.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // The XDG base directories count a relative path as unset; Qt 6.4 takes it from the
    // working folder.
    if (!QDir::isAbsolutePath(folder))
        folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + QStringLiteral("/lumiko/lumiko.conf");
}

Choices SettingsChoiceStore::load()
{
    const Reading reading = read();
    leaveAloneWhere(reading.state);
    return reading.choices;
}

bool SettingsChoiceStore::save(const Choices &choices)
{
    if (!choices.isAllowed())
        return false;
    // The file as it is now: one that turned into something else since the load is left alone
    // too, and one left alone stays so for the run, even once it makes sense.
    if (!m_leftAlone)
        leaveAloneWhere(read().state);
    if (m_leftAlone)
        return false;
    if (!canWrite()) {
        tellOnce(kCannotSave);
        return false;
    }
    QSettings settings(m_filePath, QSettings::IniFormat);
    settings.setValue(kTorchLevelKey, choices.torchLevelPercent);
    settings.setValue(kOffAfterKey, choices.offAfterMinutes);
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    tellOnce(kCannotSave);
    return false;
}

bool SettingsChoiceStore::canWrite() const
{
    const QString folder = QFileInfo(m_filePath).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    // access() also tells where root is refused: an immutable file, a read-only mount.
    // QSettings opens the file for writing before it writes a new one in the folder and
    // renames that over it.
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        return false;
    return !QFileInfo::exists(m_filePath) ||
           ::access(QFile::encodeName(m_filePath).constData(), W_OK) == 0;
}

SettingsChoiceStore::Reading SettingsChoiceStore::read() const
{
    Reading reading;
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
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return reading;
    reading.state = FileState::NotUnderstood;
    if (bytes.size() > kMaxFileBytes || !isPlainText(bytes))
        return reading;
    const QSettings settings(m_filePath, QSettings::IniFormat);
    const bool hasLevel = settings.contains(kTorchLevelKey);
    const bool hasOffAfter = settings.contains(kOffAfterKey);
    // Known once the file was parsed, by the first look-up.
    if (settings.status() == QSettings::AccessError)
        reading.state = FileState::Unreadable;
    if (settings.status() != QSettings::NoError)
        return reading;
    reading.state = FileState::Understood;
    // Each key on its own: a value not understood leaves the other one in use.
    const Choices defaults;
    if (hasLevel) {
        const std::optional<int> level = stepAt(settings, kTorchLevelKey, &Choices::isTorchLevel);
        reading.choices.torchLevelPercent = level.value_or(defaults.torchLevelPercent);
        if (!level)
            reading.state = FileState::NotUnderstood;
    }
    if (hasOffAfter) {
        const std::optional<int> minutes = stepAt(settings, kOffAfterKey, &Choices::isOffAfter);
        reading.choices.offAfterMinutes = minutes.value_or(defaults.offAfterMinutes);
        if (!minutes)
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
    const QString line =
        QCoreApplication::translate("ChoiceStore", text).arg(QDir::toNativeSeparators(m_filePath));
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace lumiko
