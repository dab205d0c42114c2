#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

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
        return QString::fromUtf8(line.trimmed());
    }

    ~PrivateBus()
    {
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }

private:
    QProcess m_daemon;
};

} // namespace lumiko
