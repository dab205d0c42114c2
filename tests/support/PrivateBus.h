#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <csignal>
#include <sys/prctl.h>

namespace lumiko {

// A D-Bus daemon of the test's own (Debian package dbus), so no service of the machine is
// asked anything and stand-ins can take any name. It ends with the test, even on a crash.
class PrivateBus {
public:
    // Starts the daemon; the bus address, or an empty string when it did not start.
    QString start()
    {
        m_daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--print-address=1"),
                        QStringLiteral("--nofork")});
        if (!m_daemon.waitForStarted(5000))
            return {};
        QByteArray line;
        while (!line.contains('\n') && m_daemon.waitForReadyRead(5000))
            line += m_daemon.readAllStandardOutput();
        m_address = QString::fromUtf8(line.trimmed());
        return m_address;
    }

    // A connection of the test's own to the daemon, closed when this object goes.
    QDBusConnection connect(const QString &name = QStringLiteral("client"))
    {
        m_connections << name;
        return QDBusConnection::connectToBus(m_address, name);
    }

    ~PrivateBus()
    {
        for (const QString &name : m_connections)
            QDBusConnection::disconnectFromBus(name);
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

} // namespace lumiko
