// Stands in for the user's service manager (systemd --user) on a test's own bus: answers
// org.freedesktop.systemd1.Manager.StartTransientUnit for a scope by making a cgroup of that
// name in CGROUP_PARENT (a cgroup v2 folder) and moving the PIDs the call names into it, as
// the manager does, then returns a job's path. Each scope is printed on stdout once its
// processes are in it: "scope NAME MODE PID... collect=COLLECT_MODE". A call it cannot carry
// out (a property missing, the cgroup refused) is answered with an error and printed as
// "refused NAME: WHY". "refuse" refuses every call, as a manager that may not move a process
// does.
//
// standin_user_manager BUS_ADDRESS CGROUP_PARENT [refuse]
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

QList<uint> pidsOf(const QVariant &value)
{
    QList<uint> pids;
    if (value.canConvert<QDBusArgument>())
        value.value<QDBusArgument>() >> pids;
    else
        pids = value.value<QList<uint>>();
    return pids;
}

class Manager final : public QDBusVirtualObject {
public:
    Manager(QString parent, bool refuse) : m_parent(std::move(parent)), m_refuse(refuse) {}
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        const QVariantList args = message.arguments();
        if (message.member() != QLatin1String("StartTransientUnit") || args.size() != 4 ||
            message.signature() != QLatin1String("ssa(sv)a(sa(sv))")) {
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, "unknown"));
            return true;
        }
        const QString name = args[0].toString();
        const QString mode = args[1].toString();
        QList<uint> pids;
        QString collect;
        const QDBusArgument properties = args[2].value<QDBusArgument>();
        properties.beginArray();
        while (!properties.atEnd()) {
            QString key;
            QDBusVariant value;
            properties.beginStructure();
            properties >> key >> value;
            properties.endStructure();
            if (key == QLatin1String("PIDs"))
                pids = pidsOf(value.variant());
            else if (key == QLatin1String("CollectMode"))
                collect = value.variant().toString();
        }
        properties.endArray();
        const QString why = m_refuse ? QStringLiteral("not allowed") : carryOut(name, pids);
        if (!why.isEmpty()) {
            std::printf("refused %s: %s\n", qPrintable(name), qPrintable(why));
            std::fflush(stdout);
            connection.send(message.createErrorReply(QDBusError::AccessDenied, why));
            return true;
        }
        QStringList pidTexts;
        for (const uint pid : std::as_const(pids))
            pidTexts.append(QString::number(pid));
        std::printf("scope %s %s %s collect=%s\n", qPrintable(name), qPrintable(mode),
                    qPrintable(pidTexts.join(QLatin1Char(' '))), qPrintable(collect));
        std::fflush(stdout);
        connection.send(message.createReply(QVariant::fromValue(
            QDBusObjectPath(QStringLiteral("/org/freedesktop/systemd1/job/%1").arg(++m_jobs)))));
        return true;
    }

private:
    // The scope's cgroup made and the processes moved in: empty, or why not.
    QString carryOut(const QString &name, const QList<uint> &pids) const
    {
        if (!name.endsWith(QLatin1String(".scope")) || name.contains(QLatin1Char('/')))
            return QStringLiteral("not a scope's name");
        if (pids.isEmpty())
            return QStringLiteral("no PIDs");
        const QString folder = QDir(m_parent).filePath(name);
        if (!QDir().mkpath(folder))
            return QStringLiteral("cannot make %1").arg(folder);
        for (const uint pid : pids) {
            QFile procs(QDir(folder).filePath(QStringLiteral("cgroup.procs")));
            // One PID a write, as the kernel takes them.
            if (!procs.open(QIODevice::WriteOnly) || procs.write(QByteArray::number(pid)) < 0 ||
                !procs.flush())
                return QStringLiteral("cannot move %1: %2").arg(pid).arg(procs.errorString());
        }
        return {};
    }

    QString m_parent;
    bool m_refuse;
    int m_jobs = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    QDBusConnection bus = QDBusConnection::connectToBus(args[1], QStringLiteral("manager"));
    Manager manager(args[2], args.value(3) == QLatin1String("refuse"));
    if (!bus.registerVirtualObject(QStringLiteral("/org/freedesktop/systemd1"), &manager) ||
        !bus.registerService(QStringLiteral("org.freedesktop.systemd1"))) {
        std::fprintf(stderr, "standin_user_manager: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
