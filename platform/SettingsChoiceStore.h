#pragma once

#include "ChoiceStore.h"

#include <QString>

namespace lumiko {

// The choices in an INI file read and written through QSettings, by default
// $XDG_CONFIG_HOME/lumiko/lumiko.conf ($HOME/.config/lumiko/lumiko.conf where that variable is
// unset, empty or a relative path):
//
//   [General]
//   torchLevelPercent=50
//   offAfterMinutes=15
//
// No file gives the defaults, and nothing is written before the first save. Other keys and
// groups are ignored on reading and kept on saving.
//
// A file Lumiko cannot read (no permission; a folder, a FIFO or a dangling link in its place)
// or does not understand (not UTF-8 text, control characters, over 64 KiB, lines that are no
// settings, a value that is not a whole number among the steps) stays as it is for the whole
// run: load() gives the defaults for what it could not take, save() writes nothing, and a line
// on standard error says so, naming the file. A value not understood spoils only its own key:
// the other one is still used. A save that fails (a read-only file or folder) says so too, and
// leaves the file as it was: QSettings writes a new file and renames it over the old one. A
// store says at most one line, however often it is used.
class SettingsChoiceStore final : public ChoiceStore {
public:
    SettingsChoiceStore(); // at defaultFilePath(), as the environment names it now
    explicit SettingsChoiceStore(QString filePath);

    // The file in the user's configuration folder of the XDG base directories.
    static QString defaultFilePath();
    const QString &filePath() const { return m_filePath; }

    Choices load() override;
    bool save(const Choices &choices) override;

private:
    enum class FileState { Missing, Understood, Unreadable, NotUnderstood };
    struct Reading {
        FileState state = FileState::Missing;
        Choices choices;
    };
    Reading read() const;
    // Whether a save can go through, asked before QSettings is given anything: a change it
    // cannot write stays pending in QSettings for the rest of the process, which then tries it
    // again at every later use of the file, a load's included, and fails it there too.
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
