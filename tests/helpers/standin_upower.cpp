// Stands in for UPower on a test's own bus: its DisplayDevice answers Get and GetAll of
// org.freedesktop.UPower.Device with Percentage, State, IsPresent (and Type). A line on stdin
// changes one and sends PropertiesChanged, as UPower does: "set NAME VALUE" with the new value,
// "invalidate NAME VALUE" with the name alone among the invalidated ones; each is echoed on
// stdout once sent.
//
// standin_upower BUS_ADDRESS [NAME=VALUE...]
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice");
const QString kDevice = QStringLiteral("org.freedesktop.UPower.Device");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// A property's value in its D-Bus type: Percentage a double, State and Type a uint32,
// IsPresent a boolean.
QVariant valueOf(const QString &name, const QString &text)
{
    if (name == QLatin1String("Percentage"))
        return text.toDouble();
    if (name == QLatin1String("IsPresent"))
        return text == QLatin1String("true");
    return text.toUInt();
}

class DisplayDevice final : public QDBusVirtualObject {
public:
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        const QVariantList args = message.arguments();
        if (message.interface() != kProperties || args.value(0).toString() != kDevice) {
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, "unknown"));
            return true;
        }
        if (message.member() == QLatin1String("GetAll")) {
            connection.send(message.createReply(properties));
            return true;
        }
        if (message.member() == QLatin1String("Get") &&
            properties.contains(args.value(1).toString())) {
            connection.send(message.createReply(
                QVariant::fromValue(QDBusVariant(properties.value(args.value(1).toString())))));
            return true;
        }
        connection.send(message.createErrorReply(QDBusError::InvalidArgs, "no such property"));
        return true;
    }

    QVariantMap properties{{"Type", 2u}, {"Percentage", 0.0}, {"State", 0u}, {"IsPresent", false}};
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    DisplayDevice device;
    for (const QString &arg : args.mid(2)) {
        const QString name = arg.section(QLatin1Char('='), 0, 0);
        device.properties.insert(name, valueOf(name, arg.section(QLatin1Char('='), 1)));
    }
    QDBusConnection bus = QDBusConnection::connectToBus(args[1], QStringLiteral("upower"));
    if (!bus.registerVirtualObject(kPath, &device) ||
        !bus.registerService(QStringLiteral("org.freedesktop.UPower"))) {
        std::fprintf(stderr, "standin_upower: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input.setEnabled(false); // the test closed its end: keep serving
            return;
        }
        pending.append(buffer, n);
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QStringList words = QString::fromUtf8(pending.left(end)).split(QLatin1Char(' '));
            pending.remove(0, end + 1);
            if (words.size() == 3) {
                const QVariant value = valueOf(words[1], words[2]);
                device.properties.insert(words[1], value);
                const bool invalidate = words[0] == QLatin1String("invalidate");
                QDBusMessage signal =
                    QDBusMessage::createSignal(kPath, kProperties, "PropertiesChanged");
                signal << kDevice << (invalidate ? QVariantMap{} : QVariantMap{{words[1], value}})
                       << (invalidate ? QStringList{words[1]} : QStringList{});
                bus.send(signal);
            }
            std::printf("%s\n", qPrintable(words.join(QLatin1Char(' '))));
            std::fflush(stdout);
        }
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
