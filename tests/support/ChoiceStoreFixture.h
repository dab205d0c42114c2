#pragma once

// The remembered choices' tests: a temporary folder as the user's configuration folder per
// case, standard error caught to read what the store says, and how a file's bytes and a
// folder's entries are read back.

#include "ChoiceStore.h"
#include "SettingsChoiceStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

#include <unistd.h>

Q_DECLARE_METATYPE(lumiko::Choices)

namespace lumiko {

// How QCOMPARE shows a choice that differs.
inline char *toString(const Choices &choices)
{
    return QTest::toString(QStringLiteral("{%1 %, %2 min, in step %3, fast flashes %4}")
                               .arg(choices.torchLevelPercent)
                               .arg(choices.offAfterMinutes)
                               .arg(choices.screenFollowsSignal)
                               .arg(choices.fastFlashesAllowed));
}

// The process's standard error, the descriptor itself, sent to a file while this lives.
class StderrCapture {
public:
    StderrCapture() : m_file(std::tmpfile())
    {
        std::fflush(stderr);
        if (m_file) {
            m_saved = ::dup(STDERR_FILENO);
            ::dup2(::fileno(m_file), STDERR_FILENO);
        }
    }
    ~StderrCapture()
    {
        restore();
        if (m_file)
            std::fclose(m_file);
    }
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;

    // The lines written so far; standard error is given back.
    QStringList lines()
    {
        restore();
        if (!m_file)
            return {QStringLiteral("(standard error could not be captured)")};
        std::rewind(m_file);
        QByteArray bytes;
        char buffer[4096];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0)
            bytes.append(buffer, qsizetype(n));
        return QString::fromLocal8Bit(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    std::FILE *m_file;
    int m_saved = -1;
};

inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// What a folder holds, for telling that nothing was added or left behind in it.
inline QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Both choices saved, one after the other, as a user who makes both does.
inline bool saveBoth(ChoiceStore &store, const Choices &choices)
{
    const bool level = store.save(Choice::TorchLevel, choices.torchLevelPercent);
    const bool offAfter = store.save(Choice::OffAfter, choices.offAfterMinutes);
    return level && offAfter;
}

// A fresh temporary folder per case, with the configuration folder in it (not made: a first
// start finds none) and the home beside it; the test class's init() and cleanup() call
// setUpFolder() and tearDownFolder().
class ConfigFolderFixture {
protected:
    // False when no temporary folder could be made.
    bool setUpFolder()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        if (!m_dir->isValid())
            return false;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder()));
        qputenv("HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("home"))));
        // A relative path would be taken from here.
        m_previousFolder = QDir::currentPath();
        QDir::setCurrent(m_dir->path());
        return true;
    }
    void tearDownFolder()
    {
        if (!m_previousFolder.isEmpty())
            QDir::setCurrent(m_previousFolder);
        m_dir.reset();
    }

    QString configFolder() const { return m_dir->filePath(QStringLiteral("config")); }
    QString configFile() const { return configFolder() + QStringLiteral("/lumiko/lumiko.conf"); }
    bool writeConfigFile(const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(configFile()).path());
        QFile file(configFile());
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousFolder;
};

} // namespace lumiko
