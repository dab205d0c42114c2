#pragma once

#include "ChoiceStore.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace lumiko {

// The choices in a small INI file of key=value lines, by default
// $XDG_CONFIG_HOME/lumiko/lumiko.conf ($HOME/.config/lumiko/lumiko.conf where that variable is
// unset, empty or a relative path):
//
//   [General]
//   torchLevelPercent=50
//   offAfterMinutes=15
//   flashColours=warm
//   strobeHz=10
//   morseWpm=15
//   morseRepeats=0
//   morseMessage="SOS \"here\"\nover"
//
// The Morse text is written in double quotes, a backslash before a quote or a backslash, and
// line ends, tabs and other control characters as \n, \r, \t and \xHH; anything else (a
// '#', an '=', letters of any script) as it is, in UTF-8.
//
// No file gives the defaults, and nothing is written before the first save. The file is read
// and written here rather than through QSettings, which drops a hand-edited file's comments on
// saving: lines starting with ';' or '#' are comments, a UTF-8 byte-order mark is allowed,
// spaces around the key and the value and double quotes around the value are taken away, and
// a key is the General group's where it comes before any [group] line or under [General]. A
// save changes the one line of the choice made (or adds it) in the file as it is at that
// moment, read again then under a lock on the folder, so two copies of Lumiko sharing it
// keep each other's choices; every other line, unknown keys, groups and comments, stays byte for
// byte. It writes a new file and renames it over the old one, so the file is never half written.
//
// A file Lumiko cannot read (no permission; a folder, a FIFO or a dangling link in its place)
// or does not understand (not UTF-8 text, control characters, over 64 KiB, lines that are no
// settings, a value that is not a whole number among the steps, by the rule of WholeNumber.h)
// stays as it is for the whole run: load() gives the defaults for what it could not take,
// save() writes nothing, and a line on standard error says so, naming the file. A value not
// understood spoils only its own key: the other one is still used. A save that fails (a
// read-only file or folder) says so too, and leaves the file as it was. Without a home folder
// to keep the file in there is none: nothing is saved, and the first save says so. A store
// says at most one line, however often it is used.
class SettingsChoiceStore final : public ChoiceStore {
public:
    SettingsChoiceStore(); // at defaultFilePath(), as the environment names it now
    // An empty path: no file, as where there is no home folder.
    explicit SettingsChoiceStore(QString filePath);

    // The file in the user's configuration folder of the XDG base directories; empty where
    // there is no home folder to hold it.
    static QString defaultFilePath();
    // The same from the values given: XDG_CONFIG_HOME, HOME, and the home the password
    // database gives (asked only where the first two do not do). A home must be an absolute
    // path other than the root folder: a service started with no HOME must not leave a
    // /.config at the top of the file system.
    static QString filePathFor(const QString &xdgConfigHome, const QString &home,
                               const std::function<QString()> &passwordHome);
    // The current user's home folder as the password database has it; empty if none.
    static QString passwordHome();
    const QString &filePath() const { return m_filePath; }

    Choices load() override;
    bool save(Choice choice, int value) override;
    bool saveMessage(const QString &text) override;

private:
    enum class FileState { Missing, Understood, Unreadable, NotUnderstood };
    struct Reading {
        FileState state = FileState::Missing;
        Choices choices;
        // For a file understood: its lines, each with its own line end, and a byte-order mark
        // in front of them, as found.
        QStringList lines;
        bool byteOrderMark = false;
    };
    Reading read() const;
    // Sets the General group's key to value, written as it is, as save() says.
    bool saveValue(const QString &key, const QString &value);
    // Whether a save can go through, asked before anything is written.
    bool canWrite() const;
    // Takes a file that is not Missing or Understood as one to leave alone, and says so.
    void leaveAloneWhere(FileState state);
    // Prints text, "%1" standing for the file, on standard error, unless a line was already
    // printed.
    void tellOnce(const char *text);

    QString m_filePath;
    bool m_leftAlone = false; // the file is not to be written for the rest of the run
    bool m_told = false;
};

} // namespace lumiko
