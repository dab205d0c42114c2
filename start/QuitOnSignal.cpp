#include "QuitOnSignal.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumiko {

namespace {

Q_LOGGING_CATEGORY(lcSignals, "lumiko.signals")

// [0]: written by the handler, [1]: read in the event loop. A handler may do little more
// than write(), so the signal travels to the event loop as one byte.
int g_pipe[2] = {-1, -1};
// Set by the handler: the program is on its way out.
volatile std::sig_atomic_t g_received = 0;

// How long the way out may take once a signal asked for it, in seconds: a program whose event
// loop is stuck (a thread it waits for never started) still ends, by SIGALRM's default action,
// and its light guard switches the LED off. Set before the handler is installed.
unsigned g_wayOutSeconds = unsigned(QuitOnSignal::defaultWayOut.count());

extern "C" void forwardSignal(int signalNumber)
{
    if (!g_received) {
        struct sigaction end = {};
        end.sa_handler = SIG_DFL;
        sigemptyset(&end.sa_mask);
        ::sigaction(SIGALRM, &end, nullptr);
        ::alarm(g_wayOutSeconds);
    }
    g_received = 1;
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t ignored = ::write(g_pipe[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

std::vector<int> QuitOnSignal::endingSignals()
{
    std::vector<int> numbers{SIGINT,  SIGTERM,   SIGHUP,  SIGQUIT, SIGUSR1,
                             SIGUSR2, SIGALRM,   SIGPIPE, SIGXCPU, SIGXFSZ,
                             SIGPROF, SIGVTALRM, SIGPOLL, SIGPWR,  SIGSTKFLT};
    for (int realTime = SIGRTMIN; realTime <= SIGRTMAX; ++realTime)
        numbers.push_back(realTime);
    return numbers;
}

QuitOnSignal::QuitOnSignal(std::vector<int> signalNumbers, std::chrono::seconds wayOut,
                           QObject *parent)
    : QObject(parent)
{
    if (g_pipe[0] != -1) {
        qCWarning(lcSignals, "Signal handling is already installed");
        return;
    }
    // Non-blocking on the writer's side: a full buffer means a quit is pending anyway.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0) {
        qCWarning(lcSignals, "No socket pair for signal handling: %s", strerror(errno));
        g_pipe[0] = g_pipe[1] = -1;
        return;
    }
    g_received = 0;
    // At least a second: alarm(0) would set no alarm at all.
    g_wayOutSeconds = unsigned(std::max<std::chrono::seconds::rep>(wayOut.count(), 1));
    m_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitOnSignal::readPending);

    for (const int signalNumber : signalNumbers) {
        struct sigaction action = {};
        action.sa_handler = forwardSignal;
        sigemptyset(&action.sa_mask);
        // The handler stays for repeats: a second signal a moment after the first (a shell
        // and a service manager both passing one on) must not end the program before the
        // torch is switched off on the way out. A program stuck on its way out is for SIGKILL.
        action.sa_flags = SA_RESTART;
        Saved saved{signalNumber, {}};
        // Beyond the three that ask a program to end, a signal that something in the process
        // already handles (a library's timer, say) is left to it.
        const bool askedToEnd =
            signalNumber == SIGINT || signalNumber == SIGTERM || signalNumber == SIGHUP;
        if (!askedToEnd && ::sigaction(signalNumber, nullptr, &saved.previous) == 0 &&
            ((saved.previous.sa_flags & SA_SIGINFO) ||
             (saved.previous.sa_handler != SIG_DFL && saved.previous.sa_handler != SIG_IGN)))
            continue;
        if (::sigaction(signalNumber, &action, &saved.previous) == 0)
            m_saved.push_back(saved);
        else
            qCWarning(lcSignals, "Cannot handle signal %d: %s", signalNumber, strerror(errno));
    }
}

QuitOnSignal::~QuitOnSignal()
{
    if (!m_notifier)
        return;
    // The way out went as it should.
    ::alarm(0);
    // After a signal the program is ending: a repeat arriving during the last of the
    // teardown is ignored rather than turning a clean end into a kill.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (const Saved &saved : m_saved)
        ::sigaction(saved.signalNumber, g_received ? &ignore : &saved.previous, nullptr);
    delete m_notifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void QuitOnSignal::readPending()
{
    unsigned char bytes[16];
    const ssize_t count = ::read(g_pipe[1], bytes, sizeof bytes);
    if (count <= 0)
        return;
    for (ssize_t i = 0; i < count; ++i)
        Q_EMIT received(bytes[i]);
    QCoreApplication::quit();
}

} // namespace lumiko
