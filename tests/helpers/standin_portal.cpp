// Stands in for the desktop portal's Settings on a test's own session bus: ReadAll and Read
// answer GNOME's enable-animations and KDE's AnimationDurationFactor; a line on stdin
// ("gnome false", "kde 0") changes one and sends SettingChanged, as the portal does.
//
// standin_portal BUS_ADDRESS [gnome true|false] [kde FACTOR]
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGnome = QStringLiteral("org.gnome.desktop.interface");
const QString kKde = QStringLiteral("org.kde.kdeglobals.KDE");
using Groups = QMap<QString, QVariantMap>;

// Owns the one store of settings, groups: set() writes it and both reads answer from it. As a
// virtual object it gets every call made to its path as a raw message, so it sends each reply
// itself and returns true to tell Qt the call is dealt with.
class Portal final : public QDBusVirtualObject {
public:
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.interface() != kSettings) {
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, "unknown"));
            return true;
        }
        if (message.member() == QLatin1String("ReadAll")) {
            // A call without arguments gives an empty list here, which counts as asking for every
            // group. Names are compared whole, so a pattern such as "org.gnome.*" selects nothing.
            const QStringList wanted = message.arguments().value(0).toStringList();
            Groups answer;
            for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
                if (wanted.isEmpty() || wanted.contains(it.key()))
                    answer.insert(it.key(), it.value());
            }
            connection.send(message.createReply(QVariant::fromValue(answer)));
            return true;
        }
        if (message.member() == QLatin1String("Read")) {
            const QVariantMap group = groups.value(message.arguments().value(0).toString());
            const QString key = message.arguments().value(1).toString();
            // An unknown group comes back as an empty map, so it ends in the same error as an
            // unknown key in a known group.
            if (!group.contains(key)) {
                connection.send(message.createErrorReply(
                    QStringLiteral("org.freedesktop.portal.Error.NotFound"), "not found"));
                return true;
            }
            // Read wraps the value in one variant more.
            connection.send(message.createReply(QVariant::fromValue(
                QDBusVariant(QVariant::fromValue(QDBusVariant(group.value(key)))))));
            return true;
        }
        connection.send(message.createErrorReply(QDBusError::UnknownMethod, "unknown"));
        return true;
    }

    Groups groups;
};

// Stores the value before announcing it, so a client that reads again on the signal gets the new
// one. A null bus stores silently, for the values given at start-up; any other name than the two
// changes nothing.
void set(Portal &portal, const QString &which, const QString &value, QDBusConnection *bus)
{
    QString group, key;
    QVariant v;
    if (which == QLatin1String("gnome")) {
        group = kGnome;
        key = QStringLiteral("enable-animations");
        // Only the exact word "true" gives true.
        v = value == QLatin1String("true");
    } else if (which == QLatin1String("kde")) {
        group = kKde;
        key = QStringLiteral("AnimationDurationFactor");
        // Text that is not a number becomes 0.
        v = value.toDouble();
    } else {
        return;
    }
    portal.groups[group].insert(key, v);
    if (bus) {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kSettings, "SettingChanged");
        // The signal carries the value in a single variant, where the reply to Read has two.
        signal << group << key << QVariant::fromValue(QDBusVariant(v));
        bus->send(signal);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Without this registration QtDBus could not marshal the nested map that ReadAll returns.
    qDBusRegisterMetaType<Groups>();
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    Portal portal;
    // Takes whole pairs only: with "ADDRESS gnome false kde" there are five arguments, so i = 2
    // sets gnome and i = 4 stops the loop at the lone "kde".
    for (int i = 2; i + 1 < args.size(); i += 2)
        set(portal, args[i], args[i + 1], nullptr);
    QDBusConnection bus = QDBusConnection::connectToBus(args[1], QStringLiteral("portal"));
    // The object goes up before the name is claimed, so whoever sees the name appear can already
    // call it.
    if (!bus.registerVirtualObject(kPath, &portal) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fprintf(stderr, "standin_portal: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    // Outlives each activation because a read may stop in the middle of a line.
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            // At end of input the descriptor stays readable, so an enabled notifier would fire
            // without pause.
            input.setEnabled(false); // the test closed its end: keep serving
            return;
        }
        pending.append(buffer, n);
        int end;
        // One read can bring several lines: "gnome false\nkde 0\nkd" runs the loop twice and
        // leaves "kd" for the next read.
        while ((end = pending.indexOf('\n')) >= 0) {
            const QStringList words = QString::fromUtf8(pending.left(end)).split(QLatin1Char(' '));
            pending.remove(0, end + 1);
            if (words.size() == 2)
                set(portal, words[0], words[1], &bus);
            std::printf("set %s\n", qPrintable(words.join(QLatin1Char(' '))));
            // Output to a pipe is held in a buffer, so a test waiting for this line would not see
            // it without the flush.
            std::fflush(stdout);
        }
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
