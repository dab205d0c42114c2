#include "SessionBusProbe.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QLoggingCategory>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace lumiko {

namespace {

Q_LOGGING_CATEGORY(lcBus, "lumiko.bus")

// The Unix socket of the first address libdbus would try: "unix:path=..." or
// "unix:abstract=..." (abstract names start with '@' here). Empty where there is none to try.
QByteArray socketOfAddress(const QByteArray &addresses)
{
    for (const QByteArray &address : addresses.split(';')) {
        if (!address.startsWith("unix:"))
            return {};
        for (const QByteArray &pair : address.mid(5).split(',')) {
            if (pair.startsWith("path="))
                return QByteArray::fromPercentEncoding(pair.mid(5));
            if (pair.startsWith("abstract="))
                return '@' + QByteArray::fromPercentEncoding(pair.mid(9));
        }
    }
    return {};
}

QByteArray sessionBusSocket()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return socketOfAddress(qgetenv("DBUS_SESSION_BUS_ADDRESS"));
    // Unset: libdbus tries the user's bus in the runtime folder.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return {};
    const QByteArray path = runtime + "/bus";
    struct stat st = {};
    return ::stat(path.constData(), &st) == 0 && S_ISSOCK(st.st_mode) ? path : QByteArray();
}

bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, int(deadline.remainingTime()));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

bool sessionBusAnswers(int timeoutMs)
{
    const QByteArray path = sessionBusSocket();
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path)
        return true;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(path.size()));
    if (path.startsWith('@'))
        address.sun_path[0] = '\0';
    else
        ++length;

    const QDeadlineTimer deadline(timeoutMs);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return true;
    bool answered = false;
    int connected = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), length);
    if (connected != 0 && (errno == EINPROGRESS || errno == EAGAIN) &&
        waitFor(fd, POLLOUT, deadline)) {
        int error = 0;
        socklen_t size = sizeof error;
        connected =
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0 ? 0 : -1;
    }
    if (connected != 0) {
        // Nothing listens there: no bus, which Qt finds out at once by itself.
        const bool refused = errno == ECONNREFUSED || errno == ENOENT;
        ::close(fd);
        return refused;
    }
    // The daemon answers the first line of its handshake from its main loop, whatever it
    // makes of it: an answer of any kind means it runs.
    const QByteArray uid = QByteArray::number(::getuid()).toHex();
    const QByteArray hello = QByteArray(1, '\0') + "AUTH EXTERNAL " + uid + "\r\n";
    if (::send(fd, hello.constData(), size_t(hello.size()), MSG_NOSIGNAL) == hello.size() &&
        waitFor(fd, POLLIN, deadline)) {
        char reply[64];
        answered = ::recv(fd, reply, sizeof reply, 0) > 0;
    }
    ::close(fd);
    return answered;
}

void avoidAStalledSessionBus(int timeoutMs)
{
    if (sessionBusAnswers(timeoutMs))
        return;
    // An address of a kind libdbus does not know fails at once, where an unset one would send
    // it to the same daemon through the runtime folder.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qCWarning(lcBus, "The session bus does not answer: going on without it");
}

} // namespace lumiko
