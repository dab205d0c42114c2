#pragma once

#include "FailureStreak.h"
#include "GuardOrder.h"

#include <QDBusConnection>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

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

// How the LED's brightness is set, chosen once when the torch finds its LED.
class LedRoute {
public:
    virtual ~LedRoute() = default;
    // Sends a brightness; never waits for a service.
    [[nodiscard]] virtual bool send(quint32 value) = 0;
    // Sets 0 for good, waiting for it where it must: the program is ending.
    virtual void switchOff() = 0;
    // Whether something sent is not carried out yet: until then the last command stands for
    // the LED.
    virtual bool isSettling() const { return false; }
    virtual bool isLogind() const { return false; }
    // What the guard does to switch the LED off by this route, holding `heldFd`.
    virtual GuardOrder guardOrder(int heldFd) const = 0;
};

// By the brightness file, written directly: where this process may write it.
class FileRoute final : public LedRoute {
public:
    FileRoute(QString ledPath, LedLock &lock, LedFailures &failures)
        : m_ledPath(std::move(ledPath)), m_lock(lock), m_failures(failures)
    {
    }
    bool send(quint32 value) override;
    void switchOff() override;
    GuardOrder guardOrder(int heldFd) const override
    {
        return GuardOrder::ledFiles({m_ledPath}, heldFd);
    }

private:
    QString m_ledPath;
    LedLock &m_lock;
    LedFailures &m_failures;
};

// Through logind's Session.SetBrightness, which lets the user of the active session set the
// brightness of the seat's LEDs (the way phone shells do it).
class LogindRoute final : public LedRoute {
public:
    LogindRoute(QString name, QDBusConnection bus, int timeoutMs, QString busAddress,
                LedFailures &failures)
        : m_name(std::move(name)), m_bus(std::move(bus)), m_timeoutMs(timeoutMs),
          m_busAddress(std::move(busAddress)), m_failures(failures)
    {
    }
    bool send(quint32 value) override;
    void switchOff() override;
    bool isSettling() const override { return m_pendingCalls > 0; }
    bool isLogind() const override { return true; }
    GuardOrder guardOrder(int heldFd) const override
    {
        return GuardOrder::ledsThroughLogind({m_name}, m_busAddress, heldFd);
    }

    // Whether logind runs on `bus`.
    static bool isOn(const QDBusConnection &bus);

private:
    QString m_name;
    QDBusConnection m_bus;
    int m_timeoutMs;
    QString m_busAddress;
    LedFailures &m_failures;
    int m_pendingCalls = 0; // calls not answered yet
    QObject m_context;      // owns the watchers of replies still to come
};

} // namespace lumiko
