#include "WindowSystem.h"

#include <QtGlobal>

#include <cstdio>
#include <unistd.h>

namespace lumiko {

bool windowSystemNamed(const QStringList &arguments)
{
    // Qt's own option takes its value as the next argument, or after "=".
    for (const QString &argument : arguments) {
        if (argument == u"-platform" || argument == u"--platform" ||
            argument.startsWith(u"-platform=") || argument.startsWith(u"--platform="))
            return true;
    }
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("DISPLAY");
}

namespace {

QByteArray fatalLine;
QtMessageHandler previousHandler = nullptr;

void endOnFatal(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        previousHandler(type, context, message);
        return;
    }
    // Qt's warnings before this one have named the display; its fatal message would only
    // suggest reinstalling.
    Q_UNUSED(message);
    std::fprintf(stderr, "%s\n", fatalLine.constData());
    std::fflush(stderr);
    // Nothing has been lit or changed yet: there is nothing to undo on the way out.
    ::_exit(1);
}

} // namespace

FatalEndsWithStatus1::FatalEndsWithStatus1(QByteArray line)
{
    fatalLine = std::move(line);
    previousHandler = qInstallMessageHandler(endOnFatal);
}

FatalEndsWithStatus1::~FatalEndsWithStatus1()
{
    qInstallMessageHandler(previousHandler);
}

} // namespace lumiko
