// Stands in for logind on a test's own bus: answers Session.SetBrightness on the session
// object "auto" by writing the value into the given backlight class folder, as logind does
// in /sys/class/backlight, and prints each call ("backlight DEVICE VALUE") on stdout once it
// is carried out. "refuse" refuses every call; "slow-first=MS" carries out the first call only
// after MS milliseconds, as a slow backlight driver would (DDC/CI over I2C), and the calls
// after it in their order after it, as logind does. Sync(TOKEN), which logind has not, prints
// "synced TOKEN" in its turn: a test that calls it on the connection it gave the backlight
// knows, once that line is out, that every call sent before it has been carried out and
// reported.
//
// "leds=DIR" takes the "leds" subsystem's calls too, writing DIR/DEVICE/brightness in place as
// sysfs is written (open, value, close). "fork-writers" carries out each call as logind does:
// a forked writer process per call, the answer sent when it has exited; a call for a device
// whose writer still runs waits, and a later one before that writer is done takes its place
// (only the newest value is written next, every waiting caller answered then). It prints
// "writer DEVICE VALUE FORKED_NS EXITED_NS" (CLOCK_MONOTONIC: just before the fork, when the
// exit was seen), "queued DEVICE VALUE" for a call that waits and "dropped DEVICE VALUE" for a
// waiting value a later call replaced, which never reaches the device. "writer-ms=MS" has each
// writer wait MS ms before it writes: a slower machine's fork, or a driver that sleeps.
//
// standin_logind BUS_ADDRESS BACKLIGHT_DIR [refuse | slow-first=MS] [leds=DIR] [fork-writers]
//     [writer-ms=MS]
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

qint64 monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Writes `value` into `path` in place; 0 on success, the errno otherwise. Safe in a forked
// child of this threaded process: system calls only.
int writeInPlace(const QByteArray &path, uint value)
{
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%u\n", value);
    const int fd = ::open(path.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const bool written = ::write(fd, text, std::size_t(length)) == length;
    const int error = written ? 0 : errno;
    return ::close(fd) == 0 ? error : errno;
}

struct Options {
    bool refuse = false;
    unsigned long slowFirstMs = 0;
    QString ledsDir;
    bool forkWriters = false;
    unsigned writerUs = 0;
};

// One device's writer, as logind keeps one: the process writing now, the callers it answers
// when done, and the newest value asked for meanwhile with its callers.
struct Writer {
    QByteArray device;
    QByteArray path;
    pid_t child = 0;
    int pidFd = -1;
    std::unique_ptr<QSocketNotifier> exited;
    qint64 forkedNs = 0;
    uint value = 0;
    QList<QDBusMessage> answering;
    bool again = false;
    uint nextValue = 0;
    QList<QDBusMessage> waiting;
};

class Session final : public QDBusVirtualObject {
public:
    Session(QString dir, Options options, const QDBusConnection &bus)
        : m_dir(std::move(dir)), m_options(std::move(options)), m_bus(bus)
    {
    }
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        const QVariantList args = message.arguments();
        if (message.member() == QLatin1String("Sync") && args.size() == 1) {
            std::printf("synced %s\n", qPrintable(args[0].toString()));
            std::fflush(stdout);
            connection.send(message.createReply());
            return true;
        }
        if (message.member() != QLatin1String("SetBrightness") || args.size() != 3) {
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, "unknown"));
            return true;
        }
        const QString subsystem = args[0].toString();
        const QString device = args[1].toString();
        const uint value = args[2].toUInt();
        // Blocking the loop keeps every later call waiting behind this one.
        QThread::msleep(std::exchange(m_options.slowFirstMs, 0));
        if (m_options.refuse) {
            report(subsystem, device, value);
            connection.send(message.createErrorReply(QDBusError::AccessDenied, "not allowed"));
            return true;
        }
        const bool leds = subsystem == QLatin1String("leds") && !m_options.ledsDir.isEmpty();
        const QString path =
            QDir(leds ? m_options.ledsDir : m_dir).filePath(device + QStringLiteral("/brightness"));
        if ((subsystem != QLatin1String("backlight") && !leds) || !QFile::exists(path)) {
            report(subsystem, device, value);
            connection.send(message.createErrorReply(QDBusError::InvalidArgs, "no such device"));
            return true;
        }
        if (m_options.forkWriters) {
            enqueue(QFile::encodeName(path), device.toUtf8(), value, message);
            return true;
        }
        if (leds) {
            const bool written = writeInPlace(QFile::encodeName(path), value) == 0;
            report(subsystem, device, value);
            connection.send(written ? message.createReply()
                                    : message.createErrorReply(QDBusError::Failed, "not written"));
            return true;
        }
        // Written whole under another name and put in place, so that a reader never finds the
        // file half written; reported once it is.
        QFile file(path + QStringLiteral(".new"));
        if (!file.open(QIODevice::WriteOnly)) {
            report(subsystem, device, value);
            connection.send(message.createErrorReply(QDBusError::InvalidArgs, "no such device"));
            return true;
        }
        file.write(QByteArray::number(value) + '\n');
        file.close();
        std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(path).constData());
        report(subsystem, device, value);
        connection.send(message.createReply());
        return true;
    }

private:
    static void report(const QString &subsystem, const QString &device, uint value)
    {
        std::printf("%s %s %u\n", qPrintable(subsystem), qPrintable(device), value);
        std::fflush(stdout);
    }

    void enqueue(const QByteArray &path, const QByteArray &device, uint value,
                 const QDBusMessage &message)
    {
        message.setDelayedReply(true);
        std::unique_ptr<Writer> &slot = m_writers[path];
        if (!slot) {
            slot = std::make_unique<Writer>();
            slot->device = device;
            slot->path = path;
        }
        Writer &writer = *slot;
        if (writer.child == 0) {
            writer.answering = {message};
            fork(writer, value);
            return;
        }
        if (writer.again)
            std::printf("dropped %s %u\n", device.constData(), writer.nextValue);
        std::printf("queued %s %u\n", device.constData(), value);
        std::fflush(stdout);
        writer.again = true;
        writer.nextValue = value;
        writer.waiting.append(message);
    }

    void fork(Writer &writer, uint value)
    {
        writer.value = value;
        writer.forkedNs = monotonicNs();
        const pid_t child = ::fork();
        if (child == 0) {
            if (m_options.writerUs > 0)
                ::usleep(m_options.writerUs);
            ::_exit(writeInPlace(writer.path, value) == 0 ? 0 : 1);
        }
        if (child < 0) {
            answer(writer, false);
            return;
        }
        writer.child = child;
        writer.pidFd = int(::syscall(SYS_pidfd_open, child, 0));
        writer.exited = std::make_unique<QSocketNotifier>(writer.pidFd, QSocketNotifier::Read);
        QObject::connect(writer.exited.get(), &QSocketNotifier::activated, writer.exited.get(),
                         [this, &writer] { reap(writer); });
    }

    void reap(Writer &writer)
    {
        const qint64 exitedNs = monotonicNs();
        int status = 0;
        ::waitpid(writer.child, &status, 0);
        writer.exited.release()->deleteLater();
        ::close(writer.pidFd);
        writer.pidFd = -1;
        writer.child = 0;
        std::printf("writer %s %u %lld %lld\n", writer.device.constData(), writer.value,
                    static_cast<long long>(writer.forkedNs), static_cast<long long>(exitedNs));
        std::fflush(stdout);
        answer(writer, WIFEXITED(status) && WEXITSTATUS(status) == 0);
        if (writer.again) {
            writer.again = false;
            writer.answering = std::exchange(writer.waiting, {});
            fork(writer, writer.nextValue);
        }
    }

    void answer(Writer &writer, bool written)
    {
        for (const QDBusMessage &message : std::as_const(writer.answering))
            m_bus.send(written ? message.createReply()
                               : message.createErrorReply(QDBusError::Failed, "not written"));
        writer.answering.clear();
    }

    QString m_dir;
    Options m_options;
    QDBusConnection m_bus;
    std::map<QByteArray, std::unique_ptr<Writer>> m_writers;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    QDBusConnection bus = QDBusConnection::connectToBus(args[1], QStringLiteral("logind"));
    Options options;
    const QString slowPrefix = QStringLiteral("slow-first=");
    const QString ledsPrefix = QStringLiteral("leds=");
    for (const QString &option : args.mid(3)) {
        if (option == QLatin1String("refuse"))
            options.refuse = true;
        else if (option.startsWith(slowPrefix))
            options.slowFirstMs = option.mid(slowPrefix.size()).toULong();
        else if (option.startsWith(ledsPrefix))
            options.ledsDir = option.mid(ledsPrefix.size());
        else if (option.startsWith(QLatin1String("writer-ms=")))
            options.writerUs = option.mid(10).toUInt() * 1000;
        else if (option == QLatin1String("fork-writers"))
            options.forkWriters = true;
    }
    Session session(args[2], options, bus);
    if (!bus.registerVirtualObject(QStringLiteral("/org/freedesktop/login1/session/auto"),
                                   &session) ||
        !bus.registerService(QStringLiteral("org.freedesktop.login1"))) {
        std::fprintf(stderr, "standin_logind: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
