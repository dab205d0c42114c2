// lumiko-torch-guard: switches the torch's LED off when Lumiko ends with it lit and cannot do
// it itself (killed, crashed, ended by its display server at once). Lumiko starts it before
// it first lights the LED, in a session of its own, with a socket on standard input over
// which it says "1" (lit: switch off if I go) and "0" (dark, or already switched off); the
// LED's lock, when there is one, comes on descriptor 3 and is held until the end, so no other
// program takes the LED before the guard has switched it off. The end of the socket is the
// end of Lumiko, however it came.
//
//   lumiko-torch-guard file LED-FOLDER
//   lumiko-torch-guard logind LED-NAME BUS-ADDRESS|system

#include "LedFile.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

constexpr int kAttempts = 3;
constexpr useconds_t kRetryUs = 20000;
constexpr int kLogindTimeoutMs = 400;

bool switchOffFile(const char *folder)
{
    int error = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        error = lumiko::ledfile::writeBrightnessAt(folder, 0);
        // Gone: a LED whose driver went away is dark.
        if (error == 0 || error == ENOENT)
            return true;
        ::usleep(kRetryUs);
    }
    std::fprintf(stderr, "lumiko-torch-guard: cannot switch %s off: %s\n", folder,
                 std::strerror(error));
    return false;
}

bool switchOffThroughLogind(int argc, char **argv, const char *name, const char *address)
{
    // Only now, at the end: a guard that never has to act never loads D-Bus.
    QCoreApplication app(argc, argv);
    const QString connectionName = QStringLiteral("guard");
    QDBusConnection bus =
        std::strcmp(address, "system") == 0
            ? QDBusConnection::systemBus()
            : QDBusConnection::connectToBus(QString::fromLocal8Bit(address), connectionName);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"),
        QStringLiteral("/org/freedesktop/login1/session/auto"),
        QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("SetBrightness"));
    call << QStringLiteral("leds") << QString::fromLocal8Bit(name) << 0u;
    const QDBusMessage reply = bus.call(call, QDBus::Block, kLogindTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    std::fprintf(stderr, "lumiko-torch-guard: logind did not switch %s off: %s\n", name,
                 qPrintable(reply.errorMessage()));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    const bool file = argc == 3 && std::strcmp(argv[1], "file") == 0;
    const bool logind = argc == 4 && std::strcmp(argv[1], "logind") == 0;
    if (!file && !logind) {
        std::fprintf(stderr, "usage: lumiko-torch-guard file LED-FOLDER\n"
                             "       lumiko-torch-guard logind LED-NAME BUS-ADDRESS|system\n");
        return 2;
    }
    // Whatever ends the session, the terminal or Lumiko's group ends Lumiko too; the guard
    // stays for the moment it takes to switch off after it.
    for (int signalNumber :
         {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGTSTP, SIGTTIN,
          SIGTTOU, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGXCPU, SIGXFSZ})
        std::signal(signalNumber, SIG_IGN);
    // Holds no folder, and no descriptor but its socket, its output and the lock.
    [[maybe_unused]] const int root = ::chdir("/");
    ::close_range(4, ~0U, 0);

    bool armed = false;
    char bytes[64];
    for (;;) {
        const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        for (ssize_t i = 0; i < count; ++i) {
            if (bytes[i] == '1')
                armed = true;
            else if (bytes[i] == '0')
                armed = false;
        }
    }
    if (!armed)
        return 0;
    const bool off =
        file ? switchOffFile(argv[2]) : switchOffThroughLogind(argc, argv, argv[2], argv[3]);
    return off ? 0 : 1;
}
