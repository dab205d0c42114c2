// Strobe timing of the sequencer on the real timer: a fake LED brightness file in a temporary
// folder, written as the LED torch writes it (open, value, close), each write stamped with
// CLOCK_MONOTONIC right after; a thread spinning on the same core all the while, unless
// --no-load. Prints the edge error against the ideal schedule (edge k at k half-periods from
// the start) and the drift over the run.
//
//   bench_strobe [hz, default 20] [seconds, default 60] [--no-load] [--short-slice]
//
// --short-slice: the sequencer's thread asks the scheduler for a short time slice (Linux 6.12
// and later, no privilege needed), so that it takes the core from the spinning thread as soon
// as its timer wakes it, rather than at the end of the spinner's slice.
#include "BlinkSequencer.h"
#include "QtTimer.h"
#include "Torch.h"
#include "TorchSwitch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace lumiko;

namespace {
qint64 monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// A LED that is a file: every command one write, stamped once the file is closed.
class FileTorch final : public Torch {
public:
    explicit FileTorch(QByteArray path) : m_path(std::move(path)) { writes.reserve(4096); }
    bool hasFlash() const override { return true; }
    bool setTorchMode(TorchMode mode) override
    {
        const qint64 calledNs = monotonicNs();
        const int fd = ::open(m_path.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool on = mode == TorchMode::On;
        const bool written = ::write(fd, on ? "255\n" : "0\n", on ? 4 : 2) == (on ? 4 : 2);
        ::close(fd);
        writes.push_back({calledNs, monotonicNs(), on});
        m_lit = written ? on : m_lit;
        return written;
    }
    bool isLit() const override { return m_lit; }
    bool hasLevels() const override { return false; }
    bool setLevel(int) override { return false; }
    int level() const override { return kFullTorchLevel; }

    struct Write {
        qint64 calledNs; // when the sequencer commanded it
        qint64 ns;       // when the file was closed
        bool on;
    };
    std::vector<Write> writes;

private:
    QByteArray m_path;
    bool m_lit = false;
};

// Asks for a time slice of `ns` for the calling thread, its policy and nice level kept.
bool askShortSlice(std::uint64_t ns)
{
    struct {
        std::uint32_t size;
        std::uint32_t policy;
        std::uint64_t flags;
        std::int32_t nice;
        std::uint32_t priority;
        std::uint64_t runtime; // for SCHED_OTHER, the slice
        std::uint64_t deadline;
        std::uint64_t period;
        std::uint32_t utilMin;
        std::uint32_t utilMax;
    } attr{};
    attr.size = sizeof attr;
    attr.policy = SCHED_OTHER;
    attr.nice = 0;
    attr.runtime = ns;
    return ::syscall(SYS_sched_setattr, 0, &attr, 0) == 0;
}

double percentile(std::vector<double> sorted, double p)
{
    if (sorted.empty())
        return 0;
    const auto i = std::size_t(std::lround(p * double(sorted.size() - 1)));
    return sorted[i];
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int hz = 20;
    int seconds = 60;
    bool load = true;
    bool shortSlice = false;
    int number = 0;
    for (const QString &arg : app.arguments().mid(1)) {
        if (arg == QLatin1String("--no-load"))
            load = false;
        else if (arg == QLatin1String("--short-slice"))
            shortSlice = true;
        else if (number++ == 0)
            hz = arg.toInt();
        else
            seconds = arg.toInt();
    }
    if (hz < Signal::MinStrobeHz || hz > Signal::MaxStrobeHz || seconds < 1) {
        std::fprintf(stderr, "usage: bench_strobe [hz 1..20] [seconds] [--no-load]\n");
        return 2;
    }

    // The sequencer and the load on one core: the first this process may run on.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    int cpu = 0;
    while (cpu < CPU_SETSIZE && !CPU_ISSET(cpu, &allowed))
        ++cpu;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    pthread_setaffinity_np(pthread_self(), sizeof one, &one);
    std::atomic<bool> spinning{load};
    std::thread spinner([&] {
        pthread_setaffinity_np(pthread_self(), sizeof one, &one);
        volatile std::uint64_t n = 0;
        while (spinning.load(std::memory_order_relaxed))
            n = n + 1;
    });

    // On a tmpfs where there is one: the LED's sysfs file costs no disk either.
    // After the spinner is made, which keeps the ordinary slice.
    if (shortSlice && !askShortSlice(100000)) {
        std::perror("sched_setattr");
        spinning = false;
        spinner.join();
        return 1;
    }

    QTemporaryDir dir(QFile::exists(QStringLiteral("/dev/shm"))
                          ? QStringLiteral("/dev/shm/bench_strobe-XXXXXX")
                          : QDir::tempPath() + QStringLiteral("/bench_strobe-XXXXXX"));
    const QByteArray path = dir.filePath(QStringLiteral("brightness")).toLocal8Bit();
    if (QFile file(QString::fromLocal8Bit(path)); !file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot make %s\n", path.constData());
        return 1;
    }
    FileTorch torch(path);
    torch.setTorchMode(TorchMode::Off);
    torch.writes.clear();
    QtTimer timer;
    TorchSwitch torchSwitch(torch);
    BlinkSequencer blink(timer, torch, torchSwitch);
    timer.setOnTimeout([&blink] { blink.tick(); });

    const Signal strobe = Signal::strobe(hz);
    torchSwitch.click(); // the first flash, lit now
    const qint64 startMs = timer.currentTime();
    blink.playLitSince(strobe, startMs);
    const qint64 startNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                               timer.monotonicClockOrigin().value().time_since_epoch())
                               .count() +
                           startMs * 1000000;
    QTimer::singleShot(seconds * 1000 + 10, Qt::PreciseTimer, &app, &QCoreApplication::quit);
    app.exec();
    spinning = false;
    spinner.join();

    // Edge 0 is the click, before the schedule's start; the timer's edges follow.
    const auto &w = torch.writes;
    const qint64 edges = std::max<qint64>(0, qint64(w.size()) - 1);
    const qint64 expected = qint64(2) * hz * seconds;
    std::vector<double> error, commandError;
    int wrongValues = 0;
    double firstSecond = 0, lastSecond = 0;
    int inFirst = 0, inLast = 0;
    for (qint64 k = 1; k <= std::min(edges, expected); ++k) {
        const double ideal = double(startNs) + double(k) * 500e6 / hz;
        const double e = (double(w[std::size_t(k)].ns) - ideal) / 1e6;
        error.push_back(e);
        commandError.push_back(std::fabs((double(w[std::size_t(k)].calledNs) - ideal) / 1e6));
        if (w[std::size_t(k)].on != (k % 2 == 0))
            ++wrongValues;
        if (k <= 2 * hz) {
            firstSecond += e;
            ++inFirst;
        }
        if (k > expected - 2 * hz) {
            lastSecond += e;
            ++inLast;
        }
    }
    std::vector<double> magnitude;
    for (double e : error)
        magnitude.push_back(std::fabs(e));
    std::sort(magnitude.begin(), magnitude.end());
    std::printf("strobe %d Hz for %d s on cpu %d, %s%s\n", hz, seconds, cpu,
                load ? "a spinning thread on the same core" : "no load",
                shortSlice ? ", a 0.1 ms slice asked for" : "");
    std::printf("edges: %lld (ideal %lld), wrong values: %d\n", edges, expected, wrongValues);
    std::printf("edge error |actual - ideal|: p50 %.3f ms, p99 %.3f ms, max %.3f ms\n",
                percentile(magnitude, 0.5), percentile(magnitude, 0.99),
                magnitude.empty() ? 0.0 : magnitude.back());
    std::sort(commandError.begin(), commandError.end());
    std::printf("of which the command's own lateness, before the write: p50 %.3f ms, p99 %.3f "
                "ms, max %.3f ms\n",
                percentile(commandError, 0.5), percentile(commandError, 0.99),
                commandError.empty() ? 0.0 : commandError.back());
    if (inFirst > 0 && inLast > 0)
        std::printf("drift over the run: %.3f ms (mean error, last second %.3f ms, first %.3f "
                    "ms); last edge %.3f ms from ideal\n",
                    lastSecond / inLast - firstSecond / inFirst, lastSecond / inLast,
                    firstSecond / inFirst, error.back());
    return edges >= expected && wrongValues == 0 ? 0 : 1;
}
