#pragma once

#include "FailureStreak.h"
#include "GuardOrder.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QFileInfo>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include <functional>

namespace lumiko {

Q_DECLARE_LOGGING_CATEGORY(lcLedTorch)

// The attribute files of a LED's folder, read by the rules of DeviceAttribute.h: never a link
// in a file's place, only a regular file of the folder's own.
namespace led {
// Opens the attribute; -1 with errno set otherwise.
int openAttribute(const QString &ledPath, const char *name, int flags);
// The number the attribute holds; -1 where it holds none.
qint64 readNumber(const QString &ledPath, const char *name);
// The attribute's first line, trimmed; empty where there is none.
QByteArray readSmallFile(const QString &ledPath, const char *name);
// max_brightness, 0 where it holds no maximum a LED can light at.
quint32 readMaxBrightness(const QString &ledPath);
bool brightnessExists(const QString &ledPath);
} // namespace led

// Failures to set the LED, said once a streak.
class LedFailures {
public:
    explicit LedFailures(QString name) : m_name(std::move(name)) {}
    void failed(const QString &what);
    void worked() { m_streak.end(); }

private:
    QString m_name;
    FailureStreak m_streak;
};

// This program's claim on the LED: an exclusive flock on its brightness file, which goes with
// the process however it ends, so a crash never bars the next start.
class LedLock {
public:
    explicit LedLock(QString ledPath) : m_ledPath(std::move(ledPath)) {}
    ~LedLock() { release(); }
    LedLock(const LedLock &) = delete;
    LedLock &operator=(const LedLock &) = delete;

    // Takes the lock on the brightness file as it is now. False when another program holds it;
    // true without a lock where the file cannot be read (nor then be locked).
    bool take();
    // Whether the lock covers the brightness file open at `fd`; a LED that came back (a driver
    // reloaded) is a new file, whose lock is taken then.
    bool covers(int fd);
    void release();
    // The locked file, -1 where none is.
    int fd() const { return m_fd; }

private:
    QString m_ledPath;
    int m_fd = -1;
};

// One LED's brightness to set: its folder and its name in the LED class.
struct LedWrite {
    QString folder;
    QString name;
    quint32 value;
};

// What came of the last write that failed, for the torch to say who holds the light.
struct LedOutcome {
    // The errno a driver refused with (EBUSY: the camera holds it); 0: none.
    int error = 0;
    // logind's error's name and words; empty: it took the call.
    QString busError;
    QString busMessage;
};

// How the LEDs' brightness is set, chosen once when the torch finds its LEDs.
class LedRoute {
public:
    virtual ~LedRoute() = default;
    // Sets each LED in the order given, all in one go, each tried however the one before
    // fared; true when every one took it (as far as is known now). Never waits for a service.
    [[nodiscard]] virtual bool send(const QList<LedWrite> &writes) = 0;
    // Sets these for good, waiting for it where it must: the program is ending.
    virtual void switchOff(const QList<LedWrite> &writes) = 0;
    // Whether something sent is not carried out yet: until then the last command stands for
    // the LED.
    virtual bool isSettling() const { return false; }
    virtual bool isLogind() const { return false; }
    // What the guard does to switch these LEDs off by this route, holding `heldFd`.
    virtual GuardOrder guardOrder(const QList<GuardOrder::LedFile> &leds, int heldFd) const = 0;
    // The last outcome: of the last send() by a file, of the last answer through logind.
    const LedOutcome &outcome() const { return m_outcome; }
    // Told when an answer that came later changed outcome().
    void setOnOutcome(std::function<void()> handler) { m_onOutcome = std::move(handler); }

protected:
    LedOutcome m_outcome;
    std::function<void()> m_onOutcome;
};

// By the brightness files, written directly: where this process may write them.
class FileRoute final : public LedRoute {
public:
    // `lockedFolder`'s file is the one whose lock stands for the group.
    FileRoute(QString lockedFolder, LedLock &lock, LedFailures &failures)
        : m_lockedFolder(std::move(lockedFolder)), m_lock(lock), m_failures(failures)
    {
    }
    bool send(const QList<LedWrite> &writes) override;
    void switchOff(const QList<LedWrite> &writes) override;
    GuardOrder guardOrder(const QList<GuardOrder::LedFile> &leds, int heldFd) const override
    {
        return GuardOrder::ledFiles(leds, heldFd);
    }
    // Asked before each write, for tests: an errno to answer instead of writing (a camera
    // holding the LED answers EBUSY), 0 to write.
    void setRefusal(std::function<int(const QString &folder)> refusal)
    {
        m_refusal = std::move(refusal);
    }

private:
    // 0, or the errno of the failure.
    int write(const LedWrite &write);

    QString m_lockedFolder;
    LedLock &m_lock;
    LedFailures &m_failures;
    std::function<int(const QString &)> m_refusal;
};

// Through logind's Session.SetBrightness, which lets the user of the active session set the
// brightness of the seat's LEDs (the way phone shells do it). logind forks a writer for each
// call and merges calls that come while one runs: fine for a torch, not exact for a signal.
class LogindRoute final : public LedRoute {
public:
    LogindRoute(QDBusConnection bus, int timeoutMs, QString busAddress, LedFailures &failures)
        : m_bus(std::move(bus)), m_timeoutMs(timeoutMs), m_busAddress(std::move(busAddress)),
          m_failures(failures)
    {
    }
    bool send(const QList<LedWrite> &writes) override;
    void switchOff(const QList<LedWrite> &writes) override;
    bool isSettling() const override { return m_pendingCalls > 0; }
    bool isLogind() const override { return true; }
    GuardOrder guardOrder(const QList<GuardOrder::LedFile> &leds, int heldFd) const override
    {
        QStringList names;
        for (const GuardOrder::LedFile &led : leds)
            names.append(QFileInfo(led.folder).fileName());
        return GuardOrder::ledsThroughLogind(names, m_busAddress, heldFd);
    }

    // Whether logind runs on `bus`.
    static bool isOn(const QDBusConnection &bus);

private:
    void answered(const QDBusError &error);

    QDBusConnection m_bus;
    int m_timeoutMs;
    QString m_busAddress;
    LedFailures &m_failures;
    int m_pendingCalls = 0; // calls not answered yet
    QObject m_context;      // owns the watchers of replies still to come
};

} // namespace lumiko
