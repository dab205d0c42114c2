// lumiko-light-guard: puts back what Lumiko changed when Lumiko ends without doing it itself
// (killed, crashed, ended at once by its display server): switches the torch's LED off, or
// gives the backlight the level it had. A LED followed by trigger=WORD is put back on that
// trigger once dark (the one it had before Lumiko wrote it: feedbackd's pattern, say), and
// also where Lumiko had switched it off itself but ended without giving the trigger back. Lumiko
// starts one for each light before it first changes it, in a session of its own, with a socket on
// standard input whose end is the end of Lumiko, however it came, and a page of shared memory on
// descriptor 3 that says what to do then (see LightGuardPage.h). The LED's lock, when there is one,
// comes on descriptor 4 and is held until the end, so no other program takes the LED before the
// guard switched it off. The page may also hold the auto-off deadline: a LED still armed past it is
// switched off then, Lumiko running or not (stopped, or stuck on a display that does not answer),
// and the guard goes on guarding. The deadline is on the boot clock, which counts a suspend: one
// that passed while the machine slept comes at the resume (the guard does not wake the machine).
//
//   lumiko-light-guard led-file LED-FOLDER [trigger=WORD]...
//   lumiko-light-guard led-logind LED-NAME... BUS-ADDRESS|system
//   lumiko-light-guard backlight BACKLIGHT-FOLDER BUS-ADDRESS|system

#include "BootClock.h"
#include "DeviceAttribute.h"
#include "LightGuardPage.h"
#include "LogindSession.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <poll.h>
#include <sys/mman.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

constexpr int kAttempts = 3;
constexpr useconds_t kRetryUs = 20000;
// logind answers a LED at once; a backlight behind a slow bus (DDC/CI over I2C) may take
// longer, and the call must still be on the bus when logind reads who sent it.
constexpr int kLedTimeoutMs = 400;
constexpr int kBacklightTimeoutMs = 3000;
// Past the deadline, Lumiko has this long to put the light out itself before the guard does.
constexpr std::uint64_t kDeadlineGraceNs = 200'000'000;

std::uint64_t bootNs()
{
    return std::uint64_t(lumiko::BootClock::now().time_since_epoch().count());
}

// Sets the alarm to ring at `dueNs` on the boot clock; 0: never.
void setAlarm(int alarm, std::uint64_t dueNs)
{
    itimerspec when{};
    when.it_value.tv_sec = time_t(dueNs / 1'000'000'000U);
    when.it_value.tv_nsec = long(dueNs % 1'000'000'000U);
    ::timerfd_settime(alarm, TFD_TIMER_ABSTIME, &when, nullptr);
}

// The application D-Bus needs, made once, when first needed: at the end, or at a deadline.
// Taken down in main(), before the library's own globals go.
struct Application {
    int &argc;
    char **argv;
    std::optional<QCoreApplication> app;
    void need()
    {
        if (!app)
            app.emplace(argc, argv);
    }
};

bool switchOffFile(const char *folder)
{
    int error = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        error = lumiko::attribute::writeBrightnessAt(folder, 0);
        // Gone: a LED whose driver went away is dark.
        if (error == 0 || error == ENOENT)
            return true;
        ::usleep(kRetryUs);
    }
    std::fprintf(stderr, "lumiko-light-guard: cannot switch %s off: %s\n", folder,
                 std::strerror(error));
    return false;
}

// Session.SetBrightness for this user's session, as Lumiko calls it.
bool setThroughLogind(Application &application, const char *subsystem, const QString &device,
                      quint32 value, const char *address, int timeoutMs)
{
    // Only now: a guard that never has to act never loads D-Bus.
    application.need();
    QDBusConnection bus = std::strcmp(address, "system") == 0
                              ? QDBusConnection::systemBus()
                              : QDBusConnection::connectToBus(QString::fromLocal8Bit(address),
                                                              QStringLiteral("guard"));
    const QDBusMessage call =
        lumiko::logind::setBrightnessCall(QString::fromLatin1(subsystem), device, value);
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    std::fprintf(stderr, "lumiko-light-guard: logind did not set %s to %u: %s\n",
                 qPrintable(device), value, qPrintable(reply.errorMessage()));
    return false;
}

// The backlight's level given back, only while it is still one Lumiko left there.
bool giveBackBacklight(Application &application, const char *folder, const char *address,
                       const lumiko::LightGuardPage &page)
{
    const quint32 before = page.before.load(std::memory_order_acquire);
    const quint32 set = page.set.load(std::memory_order_acquire);
    const int dirFd = lumiko::attribute::openFolder(folder);
    const long level = dirFd >= 0 ? lumiko::attribute::readNumber(dirFd, "brightness") : -1;
    if (dirFd >= 0)
        ::close(dirFd);
    // Gone, or set since by the user or the desktop: nothing of Lumiko's to undo.
    if (level < 0 || (quint32(level) != before && quint32(level) != set))
        return true;
    const QString device = QFileInfo(QString::fromLocal8Bit(folder)).fileName();
    return setThroughLogind(application, "backlight", device, before, address, kBacklightTimeoutMs);
}

} // namespace

int main(int argc, char **argv)
{
    // Several LEDs go out together, each tried however the one before fared.
    const bool ledFile = argc >= 3 && std::strcmp(argv[1], "led-file") == 0;
    const bool ledLogind = argc >= 4 && std::strcmp(argv[1], "led-logind") == 0;
    const bool backlight = argc == 4 && std::strcmp(argv[1], "backlight") == 0;
    if (!ledFile && !ledLogind && !backlight) {
        std::fprintf(stderr, "usage: lumiko-light-guard led-file LED-FOLDER [trigger=WORD]...\n"
                             "       lumiko-light-guard led-logind LED-NAME... "
                             "BUS-ADDRESS|system\n"
                             "       lumiko-light-guard backlight BACKLIGHT-FOLDER "
                             "BUS-ADDRESS|system\n");
        return 2;
    }
    void *memory = ::mmap(nullptr, sizeof(lumiko::LightGuardPage), PROT_READ, MAP_SHARED,
                          lumiko::kLightGuardPageFd, 0);
    if (memory == MAP_FAILED) {
        std::fprintf(stderr, "lumiko-light-guard: no page on descriptor %d: %s\n",
                     lumiko::kLightGuardPageFd, std::strerror(errno));
        return 2;
    }
    ::close(lumiko::kLightGuardPageFd);
    const auto &page = *static_cast<const lumiko::LightGuardPage *>(memory);
    // Whatever ends the session, the terminal or Lumiko's group ends Lumiko too; the guard
    // stays for the moment it takes to act after it.
    for (int signalNumber :
         {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGTSTP, SIGTTIN,
          SIGTTOU, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGXCPU, SIGXFSZ})
        std::signal(signalNumber, SIG_IGN);
    // Holds no folder, and no descriptor but its socket, its output and the lock.
    [[maybe_unused]] const int root = ::chdir("/");
    ::close_range(lumiko::kLightGuardHeldFd + 1, ~0U, 0);

    Application application{argc, argv, std::nullopt};
    // Each LED followed by trigger=WORD put back on it; onlyAsLeft: only where the LED is still
    // dark and on no trigger, as Lumiko left it (not where something has used it since).
    const auto giveBackTriggers = [&](bool onlyAsLeft) {
        for (int led = 3; ledFile && led < argc; ++led) {
            if (std::strncmp(argv[led], "trigger=", 8) != 0 ||
                std::strncmp(argv[led - 1], "trigger=", 8) == 0)
                continue;
            if (onlyAsLeft && !lumiko::attribute::darkWithoutTriggerAt(argv[led - 1]))
                continue;
            const int error = lumiko::attribute::writeTriggerAt(argv[led - 1], argv[led] + 8);
            if (error != 0 && error != ENOENT)
                std::fprintf(stderr, "lumiko-light-guard: cannot put %s back on %s: %s\n",
                             argv[led - 1], argv[led] + 8, std::strerror(error));
        }
    };
    const auto switchOffLed = [&] {
        bool all = true;
        const int leds = ledFile ? argc : argc - 1;
        for (int led = 2; led < leds; ++led) {
            if (ledFile && std::strncmp(argv[led], "trigger=", 8) == 0)
                continue;
            all =
                (ledFile ? switchOffFile(argv[led])
                         : setThroughLogind(application, "leds", QString::fromLocal8Bit(argv[led]),
                                            0, argv[argc - 1], kLedTimeoutMs)) &&
                all;
        }
        // Dark first: writing the brightness takes a LED off its trigger again.
        giveBackTriggers(false);
        return all;
    };
    // The arming whose LED the guard put out at its deadline: nothing more to do for it.
    std::uint32_t outAtDeadline = 0;
    // Rings at the deadline on the boot clock. poll()'s own time-out stands still while the
    // machine sleeps, and would leave a LED lit for as long as the sleep lasted after the
    // resume; the time-out serves only where there is no such alarm.
    const int alarm = backlight ? -1 : ::timerfd_create(lumiko::BootClock::id, TFD_CLOEXEC);
    // The socket's end is Lumiko's end; a byte on it says the deadline came forward.
    char bytes[64];
    for (;;) {
        int timeoutMs = -1;
        std::uint64_t alarmNs = 0;
        const std::uint64_t deadline = page.deadlineNs.load(std::memory_order_acquire);
        if (!backlight && deadline != 0) {
            const std::uint64_t due = deadline + kDeadlineGraceNs;
            const std::uint64_t now = bootNs();
            const std::uint32_t armed = page.armed.load(std::memory_order_acquire);
            if (now >= due) {
                if (armed != 0 && armed != outAtDeadline) {
                    switchOffLed();
                    outAtDeadline = armed;
                }
            } else if (alarm >= 0) {
                alarmNs = due;
            } else {
                // Rounded up: woken before it, the guard would only sleep again.
                timeoutMs = int(std::min<std::uint64_t>((due - now + 999'999) / 1'000'000,
                                                        std::uint64_t(INT32_MAX)));
            }
        }
        if (alarm >= 0)
            setAlarm(alarm, alarmNs);
        pollfd waits[2] = {{STDIN_FILENO, POLLIN, 0}, {alarm, POLLIN, 0}};
        const int ready = ::poll(waits, alarm >= 0 ? 2 : 1, timeoutMs);
        if (ready == 0 || (ready < 0 && errno == EINTR))
            continue;
        // The alarm rang: the deadline is read again at the top. Setting it anew there takes
        // back the ring, so there is nothing to read from it.
        if (ready > 0 && waits[0].revents == 0)
            continue;
        const ssize_t count = ready < 0 ? -1 : ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
    }
    const std::uint32_t armed = page.armed.load(std::memory_order_acquire);
    // Switched off by Lumiko itself, which then ended without giving the LEDs their triggers
    // back (killed while dark): each LED still as it left it goes back on its own.
    if (armed == 0) {
        giveBackTriggers(true);
        return 0;
    }
    // Put out at the deadline and not lit by Lumiko since: a LED lit by something else after
    // that stays as it is.
    if (armed == outAtDeadline)
        return 0;
    const bool done =
        backlight ? giveBackBacklight(application, argv[2], argv[3], page) : switchOffLed();
    return done ? 0 : 1;
}
