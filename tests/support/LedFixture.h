#pragma once

#include "BootClock.h"

// The torch's LED as its tests drive it: a LED class folder of the kernel's shape in a
// temporary folder, a stand-in logind on the private bus, the torch made as the program makes
// it (the LED backend inside the wrapper that puts its light out), and a child process to kill.

#include "GuardedTorch.h"
#include "LinuxLedTorch.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <sys/inotify.h>
#include <unistd.h>

namespace lumiko {

// The torch as makeSystemPlatform() makes it, with the LED backend's own answers beside.
class GuardedLed final : public GuardedTorch {
public:
    explicit GuardedLed(const LinuxLedTorchOptions &options)
        : GuardedTorch(std::make_unique<LinuxLedTorch>(options), options)
    {
    }
    const LinuxLedTorch &led() const { return static_cast<const LinuxLedTorch &>(backend()); }
    QString ledName() const { return led().ledName(); }
    bool usesLogind() const { return led().usesLogind(); }
};

namespace {

// A LED class directory of the shape the kernel gives it, in a temporary directory.
class LedTree {
public:
    QString path() const { return m_dir.path(); }
    QString ledPath(const QString &name) const { return m_dir.filePath(name); }

    // row: "name|colour|max_brightness"; an empty colour or maximum leaves that file out.
    void add(const QString &row, bool brightnessWritable = true) const
    {
        const QStringList parts = row.split(QLatin1Char('|'));
        const QString name = parts.value(0);
        QVERIFY(QDir(path()).mkpath(name));
        if (!parts.value(1).isEmpty())
            write(name + QStringLiteral("/color"), parts.value(1).toUtf8() + '\n');
        if (!parts.value(2).isEmpty())
            write(name + QStringLiteral("/max_brightness"), parts.value(2).toUtf8() + '\n');
        // The tests run as root, whom no mode bits stop: a directory in the file's place is
        // what cannot be opened for writing whoever asks.
        if (brightnessWritable)
            write(name + QStringLiteral("/brightness"), "0\n");
        else
            QVERIFY(QDir(path()).mkpath(name + QStringLiteral("/brightness")));
    }

    void write(const QString &relative, const QByteArray &content) const
    {
        QFile file(m_dir.filePath(relative));
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
        file.write(content);
    }

    // The brightness file's first line, or "missing". The torch never truncates (sysfs takes
    // each write whole): a shorter value leaves the tail of a longer one after its line.
    QByteArray brightness(const QString &name) const
    {
        QFile file(m_dir.filePath(name + QStringLiteral("/brightness")));
        if (!file.open(QIODevice::ReadOnly))
            return "missing";
        return file.readLine().trimmed();
    }

private:
    QTemporaryDir m_dir;
};

inline LinuxLedTorchOptions optionsFor(const QString &dir)
{
    LinuxLedTorchOptions options;
    options.ledDir = dir;
    // No guard but where a test asks for it: these run the torch in this process alone.
    options.guardProgram = QString();
    return options;
}

#ifdef LUMIKO_LIGHT_GUARD
// The torch of `dir` with the light guard as built, which tests of the guard run.
inline LinuxLedTorchOptions guardedOptionsFor(const QString &dir)
{
    LinuxLedTorchOptions options = optionsFor(dir);
    options.guardProgram = QStringLiteral(LUMIKO_LIGHT_GUARD);
    return options;
}
#endif

// Runs `body` in a child process, which ends there (with status 1) unless the body ended it
// first, by a kill of its own say; an alarm after `seconds` ends one that hangs. The child's
// process id, -1 where none could start.
inline pid_t forkChild(unsigned seconds, const std::function<void()> &body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(seconds);
        body();
        ::_exit(1);
    }
    return child;
}

// Stands in for logind's session object: records each call and answers it, or, when told
// to, never answers. Lives in its own thread, so it answers even while the test's thread
// waits in a blocking call. A delay before recording tells a caller that waited for the
// answer from one that did not.
class StandInSession final : public QDBusVirtualObject {
public:
    struct Call {
        QString path, interface, member, signature;
        QVariantList arguments;
    };

    StandInSession(bool answers, int delayMs) : m_answers(answers), m_delayMs(delayMs) {}

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        QThread::msleep(m_delayMs);
        {
            QMutexLocker lock(&m_mutex);
            m_calls.append({message.path(), message.interface(), message.member(),
                            message.signature(), message.arguments()});
        }
        if (!m_answers)
            return true;
        QString error;
        {
            QMutexLocker lock(&m_mutex);
            error = m_error;
        }
        connection.send(error.isEmpty()
                            ? message.createReply()
                            : message.createErrorReply(error, QStringLiteral("refused here")));
        return true;
    }

    // Answers every later call with this D-Bus error, as logind refuses a session (empty:
    // answers again).
    void refuseWith(const QString &errorName)
    {
        QMutexLocker lock(&m_mutex);
        m_error = errorName;
    }

    QList<Call> calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }

    // The brightness values of the recorded calls; -1 marks a call of another shape.
    QList<qint64> values() const
    {
        QList<qint64> result;
        for (const Call &call : calls()) {
            const bool shaped = call.interface == QLatin1String("org.freedesktop.login1.Session") &&
                                call.member == QLatin1String("SetBrightness") &&
                                call.signature == QLatin1String("ssu") &&
                                call.arguments.value(0).toString() == QLatin1String("leds");
            result.append(shaped ? qint64(call.arguments.value(2).toUInt()) : -1);
        }
        return result;
    }

private:
    const bool m_answers;
    const unsigned long m_delayMs;
    mutable QMutex m_mutex;
    QList<Call> m_calls;
    QString m_error;
};

// The stand-in registered on its own connection to the private bus, under logind's name
// when `ownsName` (a bus where logind does not run otherwise).
class StandInLogind {
public:
    StandInLogind(const QString &address, QThread *thread, bool answers, bool ownsName = true,
                  int delayMs = 0)
        : session(std::make_unique<StandInSession>(answers, delayMs)),
          m_connectionName(QStringLiteral("standin-%1").arg(++s_count)),
          m_bus(QDBusConnection::connectToBus(address, m_connectionName))
    {
        session->moveToThread(thread);
        m_registered =
            m_bus.registerVirtualObject(QStringLiteral("/org/freedesktop/login1/session/auto"),
                                        session.get(), QDBusConnection::SingleNode);
        if (ownsName)
            m_registered =
                m_registered && m_bus.registerService(QStringLiteral("org.freedesktop.login1"));
    }
    ~StandInLogind()
    {
        m_bus.unregisterService(QStringLiteral("org.freedesktop.login1"));
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/login1/session/auto"));
        QDBusConnection::disconnectFromBus(m_connectionName);
        // Goes in its own thread, after any call still queued for it.
        session.release()->deleteLater();
    }
    bool ready() const { return m_bus.isConnected() && m_registered; }
    // The stand-in's own address on the bus, which reaches it with or without logind's name.
    QString uniqueName() const { return m_bus.baseService(); }

    std::unique_ptr<StandInSession> session;

private:
    static inline int s_count = 0;
    QString m_connectionName;
    QDBusConnection m_bus;
    bool m_registered = false;
};

// The levels the menu offers, and what they write to an on/off LED, one of a few steps, and
// 8- and 12-bit ones.
constexpr int kMenuLevels[] = {25, 50, 75, 100};
struct MenuBrightness {
    quint32 maximum;
    std::array<quint32, std::size(kMenuLevels)> values;
};
constexpr MenuBrightness kMenuBrightness[] = {
    {1, {1, 1, 1, 1}},
    {3, {1, 2, 3, 3}},
    {255, {64, 128, 192, 255}},
    {4095, {1024, 2048, 3072, 4095}},
};

// A white flash LED of the given maximum and a torch driving it: by its file, or, with the
// file out of reach, through a stand-in logind. Keeps every value that reaches the LED.
class DrivenLed {
public:
    DrivenLed(bool throughLogind, const QByteArray &maximum, const QString &busAddress,
              QThread *serviceThread, const QDBusConnection &client)
        : m_throughLogind(throughLogind)
    {
        m_tree.add(QStringLiteral("white:flash|white|") + QString::fromLatin1(maximum),
                   !throughLogind);
        LinuxLedTorchOptions options = optionsFor(m_tree.path());
        if (throughLogind) {
            m_logind.emplace(busAddress, serviceThread, true);
            options.bus = client;
        }
        m_torch.emplace(options);
        // Watched from now on: finding the route opened the file for writing too.
        m_watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (!throughLogind && m_watch >= 0 &&
            ::inotify_add_watch(m_watch, QFile::encodeName(brightnessPath()).constData(),
                                IN_CLOSE_WRITE) < 0) {
            ::close(m_watch);
            m_watch = -1;
        }
    }
    ~DrivenLed()
    {
        if (m_watch >= 0)
            ::close(m_watch);
    }

    bool ready() const
    {
        return m_torch->hasFlash() && m_torch->usesLogind() == m_throughLogind &&
               (m_throughLogind ? m_logind->ready() : m_watch >= 0);
    }

    GuardedLed &torch() { return *m_torch; }
    const LedTree &tree() const { return m_tree; }

    // The values set on the LED so far, in order. Through logind, each call as it arrived;
    // by the file, the value each write left, seen when this is called. inotify merges
    // writes not read yet, so this is called after every command that may write.
    QList<qint64> written()
    {
        if (m_throughLogind)
            return m_logind->session->values();
        alignas(inotify_event) char events[4096];
        ssize_t count;
        while ((count = ::read(m_watch, events, sizeof events)) > 0) {
            for (ssize_t at = 0; at < count;) {
                const auto *event = reinterpret_cast<const inotify_event *>(events + at);
                bool number = false;
                const qint64 value =
                    m_tree.brightness(QStringLiteral("white:flash")).toLongLong(&number);
                m_fileWrites.append(number ? value : -1);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return m_fileWrites;
    }

private:
    QString brightnessPath() const
    {
        return m_tree.ledPath(QStringLiteral("white:flash/brightness"));
    }

    bool m_throughLogind;
    LedTree m_tree;
    std::optional<StandInLogind> m_logind;
    std::optional<GuardedLed> m_torch; // goes first: its last call still finds logind
    int m_watch = -1;
    QList<qint64> m_fileWrites;
};

// How long after `from` the LED read 0, polled every 5 ms for up to `limitMs`; -1: not by then.
inline qint64 msUntilDark(const LedTree &tree, BootClock::time_point from, int limitMs)
{
    for (;;) {
        const auto now = BootClock::now();
        if (tree.brightness(QStringLiteral("white:flash")) == "0")
            return std::chrono::duration_cast<std::chrono::milliseconds>(now - from).count();
        if (now - from > std::chrono::milliseconds(limitMs))
            return -1;
        QThread::msleep(5);
    }
}

} // namespace

} // namespace lumiko
