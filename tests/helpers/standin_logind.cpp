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
// standin_logind BUS_ADDRESS BACKLIGHT_DIR [refuse | slow-first=MS]
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <utility>

namespace {

class Session final : public QDBusVirtualObject {
public:
    Session(QString dir, bool refuse, unsigned long slowFirstMs)
        : m_dir(std::move(dir)), m_refuse(refuse), m_slowMs(slowFirstMs)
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
        QThread::msleep(std::exchange(m_slowMs, 0));
        if (m_refuse) {
            report(subsystem, device, value);
            connection.send(message.createErrorReply(QDBusError::AccessDenied, "not allowed"));
            return true;
        }
        // Written whole under another name and put in place, so that a reader never finds the
        // file half written; reported once it is.
        const QString path = QDir(m_dir).filePath(device + QStringLiteral("/brightness"));
        QFile file(path + QStringLiteral(".new"));
        if (subsystem != QLatin1String("backlight") || !QFile::exists(path) ||
            !file.open(QIODevice::WriteOnly)) {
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

    QString m_dir;
    bool m_refuse;
    unsigned long m_slowMs;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    QDBusConnection bus = QDBusConnection::connectToBus(args[1], QStringLiteral("logind"));
    const QString option = args.value(3);
    const QString slowPrefix = QStringLiteral("slow-first=");
    Session session(args[2], option == QLatin1String("refuse"),
                    option.startsWith(slowPrefix) ? option.mid(slowPrefix.size()).toULong() : 0UL);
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
