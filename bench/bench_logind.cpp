// How exactly the knob's SOS and a 20 Hz strobe reach the LED by each route the torch has: its
// brightness file written directly, and logind's Session.SetBrightness, here a stand-in logind
// (tests/helpers/standin_logind, "fork-writers") on a private bus that carries out each call
// as logind does: a forked writer per call, calls that come while one runs merged into the
// next. The sequencer, the real timer and the real LED torch play each signal on a fake LED on
// a tmpfs; a thread of its own, on another core, stamps each value as it reaches the file
// (inotify, CLOCK_MONOTONIC), and each edge is compared with its ideal time from the start.
//
//   bench_logind STANDIN_LOGIND [sos seconds, default 60] [strobe seconds, default 30]
//       [--load] [--only file|logind] [--writer-ms MS]
//
// --load: a thread spins on the sequencer's core all the while. --writer-ms: each of the
// stand-in's writers waits that long before it writes (a slower machine, a driver that sleeps). Run
// under taskset with two cores or more: the sequencer takes the first, the recorder the last, the
// bus daemon and the stand-in any of them. BENCH_LOGIND_DUMP=1 prints every value the LED took, ms
// from the start.
#include "BlinkSequencer.h"
#include "GuardedTorch.h"
#include "LinuxLedTorch.h"
#include "PrivateBus.h"
#include "QtTimer.h"
#include "Signal.h"
#include "TorchSwitch.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/inotify.h>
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

void pinTo(int cpu)
{
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    pthread_setaffinity_np(pthread_self(), sizeof one, &one);
}

double percentile(const std::vector<double> &sorted, double p)
{
    if (sorted.empty())
        return 0;
    return sorted[std::size_t(std::lround(p * double(sorted.size() - 1)))];
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Every value that reaches a brightness file, stamped when its writer closed it.
class Recorder {
public:
    struct Write {
        qint64 ns;
        bool lit;
    };

    Recorder(const QByteArray &path, int cpu)
    {
        m_fd = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (m_fd < 0 || inotify_add_watch(m_fd, path.constData(), IN_CLOSE_WRITE) < 0)
            return;
        m_thread = std::thread([this, path, cpu] {
            pinTo(cpu);
            alignas(inotify_event) char events[4096];
            pollfd wait{m_fd, POLLIN, 0};
            while (m_running.load()) {
                if (::poll(&wait, 1, 50) <= 0)
                    continue;
                const qint64 ns = monotonicNs();
                const ssize_t n = ::read(m_fd, events, sizeof events);
                for (ssize_t at = 0; at < n;) {
                    const auto *event = reinterpret_cast<const inotify_event *>(events + at);
                    at += ssize_t(sizeof(inotify_event) + event->len);
                    if (at < n)
                        ++m_coalesced; // more than one close seen in one wake-up
                }
                if (n <= 0)
                    continue;
                char value[16] = {};
                const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
                if (fd < 0)
                    continue;
                const ssize_t got = ::pread(fd, value, sizeof value - 1, 0);
                ::close(fd);
                if (got <= 0)
                    continue;
                QMutexLocker lock(&m_mutex);
                m_writes.push_back({ns, std::atoi(value) > 0});
            }
        });
    }
    ~Recorder() { stop(); }
    bool isWatching() const { return m_thread.joinable(); }
    void stop()
    {
        m_running = false;
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    std::vector<Write> writes()
    {
        QMutexLocker lock(&m_mutex);
        return m_writes;
    }
    int coalesced() const { return m_coalesced; }

private:
    int m_fd = -1;
    std::atomic<bool> m_running{true};
    std::atomic<int> m_coalesced{0};
    QMutex m_mutex;
    std::vector<Write> m_writes;
    std::thread m_thread;
};

// The stand-in logind's account of its writers.
struct StandInLog {
    std::vector<double> writerMs; // fork to exit seen, each writer
    int queued = 0;
    int dropped = 0;

    void read(const QByteArray &output)
    {
        for (const QByteArray &line : output.split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.value(0) == "writer" && words.size() == 5)
                writerMs.push_back(double(words[4].toLongLong() - words[3].toLongLong()) / 1e6);
            else if (words.value(0) == "queued")
                ++queued;
            else if (words.value(0) == "dropped")
                ++dropped;
        }
    }
};

struct Edge {
    double idealNs;
    bool lit;
    bool reached = false;
};

// The edges `signal` has after its start, the first lit step under way at `startNs`, up to
// `endNs`; placed by exact units, not the ms the sequencer rounds to.
std::vector<Edge> idealEdges(const Signal &signal, qint64 startNs, qint64 endNs)
{
    std::vector<Edge> edges;
    const double unitNs = 1e6 * double(signal.unitNumerator) / double(signal.unitDenominator);
    qint64 units = 0;
    for (qsizetype step = 0;; ++step) {
        const SignalStep &s = signal.steps[step % signal.steps.size()];
        units += s.units;
        const double at = double(startNs) + double(units) * unitNs;
        if (at > double(endNs))
            break;
        edges.push_back({at, signal.steps[(step + 1) % signal.steps.size()].lit});
    }
    return edges;
}

struct Outcome {
    QString label;
    std::size_t edges = 0;
    std::size_t reached = 0;
    int repeats = 0; // writes of the value the LED already had: a merge, or a value written twice
    std::vector<double> magnitudeMs;
    double firstLitMs = -1; // the first command to the LED lit
    StandInLog standIn;
};

Outcome play(const QString &label, const Signal &signal, bool knob, int seconds,
             GuardedTorch &torch, Recorder &recorder)
{
    Outcome out;
    out.label = label;
    QtTimer timer;
    TorchSwitch torchSwitch(torch);
    BlinkSequencer blink(timer, torch, torchSwitch);
    timer.setOnTimeout([&blink] { blink.tick(); });

    const qint64 clickNs = monotonicNs();
    torchSwitch.click();
    const auto start = std::chrono::steady_clock::now();
    const qint64 startNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    if (knob)
        blink.setKnobLitSince(BlinkSequencer::SosPosition, start);
    else
        blink.playLitSince(signal, start);
    QEventLoop loop;
    // The edges counted are those due within `seconds`; the signal plays on a little longer, so
    // that the last is not cut off by the end of the run.
    QTimer::singleShot(seconds * 1000 + 200, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    // Dark again, and time for the last writes to land before the next case.
    if (torchSwitch.isOn())
        torchSwitch.click();
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();

    std::vector<Edge> edges = idealEdges(signal, startNs, startNs + qint64(seconds) * 1000000000);
    out.edges = edges.size();
    const std::vector<Recorder::Write> writes = recorder.writes();
    bool lit = false;
    bool first = true;
    const bool dump = qEnvironmentVariableIsSet("BENCH_LOGIND_DUMP");
    for (const Recorder::Write &w : writes) {
        if (dump)
            std::printf("write %.3f ms %d\n", double(w.ns - startNs) / 1e6, int(w.lit));
        if (w.ns < clickNs || w.ns > startNs + qint64(seconds) * 1000000000 + 100000000)
            continue;
        if (first && w.lit) { // the switch's own, before the signal's start
            out.firstLitMs = double(w.ns - clickNs) / 1e6;
            first = false;
            lit = true;
            continue;
        }
        first = false;
        if (w.lit == lit) {
            ++out.repeats;
            continue;
        }
        lit = w.lit;
        // The nearest ideal edge to this value: a lost edge leaves its neighbours' places.
        Edge *best = nullptr;
        for (Edge &e : edges) {
            if (e.lit == w.lit && !e.reached &&
                (!best ||
                 std::fabs(double(w.ns) - e.idealNs) < std::fabs(double(w.ns) - best->idealNs)))
                best = &e;
            if (e.idealNs > double(w.ns) + 5e9)
                break;
        }
        if (!best)
            continue; // the switch-off at the end
        best->reached = true;
        ++out.reached;
        out.magnitudeMs.push_back(std::fabs(double(w.ns) - best->idealNs) / 1e6);
    }
    std::sort(out.magnitudeMs.begin(), out.magnitudeMs.end());
    return out;
}

void print(const Outcome &o)
{
    std::printf("%-22s edges %5zu reached %5zu lost %4zu repeated %3d | p50 %7.3f p99 %7.3f "
                "max %7.3f ms | first lit %.2f ms\n",
                qPrintable(o.label), o.edges, o.reached, o.edges - o.reached, o.repeats,
                percentile(o.magnitudeMs, 0.5), percentile(o.magnitudeMs, 0.99),
                o.magnitudeMs.empty() ? 0.0 : o.magnitudeMs.back(), o.firstLitMs);
    if (!o.standIn.writerMs.empty()) {
        std::vector<double> w = o.standIn.writerMs;
        std::sort(w.begin(), w.end());
        std::printf("%-22s stand-in: %zu writers, fork to exit p50 %.3f p99 %.3f max %.3f ms; "
                    "%d calls waited, %d values dropped\n",
                    "", w.size(), percentile(w, 0.5), percentile(w, 0.99), w.back(),
                    o.standIn.queued, o.standIn.dropped);
    }
    std::fflush(stdout);
}

// A white flash LED in `dir`; its brightness a folder where the file is to be out of reach
// (the test's root writes any file).
bool makeLed(const QString &dir, bool writable)
{
    const QString led = QDir(dir).filePath(QStringLiteral("white:flash"));
    return QDir().mkpath(led) && writeFile(led + QStringLiteral("/color"), "white\n") &&
           writeFile(led + QStringLiteral("/max_brightness"), "255\n") &&
           (writable ? writeFile(led + QStringLiteral("/brightness"), "0\n")
                     : QDir().mkpath(led + QStringLiteral("/brightness")));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_logind STANDIN_LOGIND [sos s] [strobe s] [--load] "
                             "[--only file|logind]\n");
        return 2;
    }
    const QString standInProgram = args[1];
    int sosSeconds = 60;
    int strobeSeconds = 30;
    bool load = false;
    QString only;
    QString writerMs = QStringLiteral("0");
    int number = 0;
    for (int i = 2; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--load"))
            load = true;
        else if (args[i] == QLatin1String("--only") && i + 1 < args.size())
            only = args[++i];
        else if (args[i] == QLatin1String("--writer-ms") && i + 1 < args.size())
            writerMs = args[++i];
        else if (number++ == 0)
            sosSeconds = args[i].toInt();
        else
            strobeSeconds = args[i].toInt();
    }

    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    int firstCpu = -1, lastCpu = -1;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            firstCpu = firstCpu < 0 ? cpu : firstCpu;
            lastCpu = cpu;
        }
    }

    QTemporaryDir root(QFile::exists(QStringLiteral("/dev/shm"))
                           ? QStringLiteral("/dev/shm/bench_logind-XXXXXX")
                           : QDir::tempPath() + QStringLiteral("/bench_logind-XXXXXX"));
    const QString fileDir = root.filePath(QStringLiteral("file"));
    const QString torchDir = root.filePath(QStringLiteral("logind-seen"));
    const QString logindDir = root.filePath(QStringLiteral("logind-sysfs"));
    if (!makeLed(fileDir, true) || !makeLed(torchDir, false) || !makeLed(logindDir, true)) {
        std::fprintf(stderr, "cannot make the fake LEDs in %s\n", qPrintable(root.path()));
        return 1;
    }

    // The bus, the stand-in and the bus's threads here start before the sequencer's thread is
    // pinned, so they may run on any core allowed.
    PrivateBus privateBus;
    const QString address = privateBus.start();
    QDBusConnection client = privateBus.connect();
    QProcess standIn;
    standIn.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    standIn.start(standInProgram,
                  {address, root.path(), QStringLiteral("leds=") + logindDir,
                   QStringLiteral("fork-writers"), QStringLiteral("writer-ms=") + writerMs});
    if (address.isEmpty() || !client.isConnected() || !standIn.waitForReadyRead(5000) ||
        !standIn.readLine().startsWith("ready")) {
        std::fprintf(stderr, "no private bus or stand-in logind\n");
        return 1;
    }

    pinTo(firstCpu);
    std::atomic<bool> spinning{load};
    std::thread spinner([&] {
        pinTo(firstCpu);
        volatile std::uint64_t n = 0;
        while (spinning.load(std::memory_order_relaxed))
            n = n + 1;
    });
    std::printf("sequencer on cpu %d%s, recorder on cpu %d; SOS %d s, strobe 20 Hz %d s; "
                "stand-in writers wait %s ms\n",
                firstCpu, load ? " beside a spinning thread" : ", no load", lastCpu, sosSeconds,
                strobeSeconds, qPrintable(writerMs));

    int failures = 0;
    for (const bool throughLogind : {false, true}) {
        if (!only.isEmpty() &&
            only != (throughLogind ? QLatin1String("logind") : QLatin1String("file")))
            continue;
        LinuxLedTorchOptions options;
        options.ledDir = throughLogind ? torchDir : fileDir;
        options.guardProgram = QString();
        if (throughLogind)
            options.bus = client;
        auto backend = std::make_unique<LinuxLedTorch>(options);
        const bool viaLogind = backend->usesLogind();
        GuardedTorch torch(std::move(backend), options);
        if (!torch.hasFlash() || viaLogind != throughLogind) {
            std::fprintf(stderr, "the torch did not take the %s route\n",
                         throughLogind ? "logind" : "file");
            ++failures;
            continue;
        }
        const QByteArray watched =
            QFile::encodeName(QDir(throughLogind ? logindDir : fileDir)
                                  .filePath(QStringLiteral("white:flash/brightness")));
        const QString route = throughLogind ? QStringLiteral("logind") : QStringLiteral("file");
        struct Case {
            QString name;
            Signal signal;
            bool knob;
            int seconds;
        };
        const Case cases[] = {
            {QStringLiteral("SOS"), Signal::knobSos(), true, sosSeconds},
            {QStringLiteral("strobe 20 Hz"), Signal::strobe(20), false, strobeSeconds}};
        for (const Case &c : cases) {
            if (c.seconds <= 0)
                continue;
            Recorder recorder(watched, lastCpu);
            if (!recorder.isWatching()) {
                std::fprintf(stderr, "cannot watch %s\n", watched.constData());
                return 1;
            }
            standIn.readAllStandardOutput();
            Outcome o = play(route + QStringLiteral(", ") + c.name, c.signal, c.knob, c.seconds,
                             torch, recorder);
            recorder.stop();
            QCoreApplication::processEvents();
            if (throughLogind)
                o.standIn.read(standIn.readAllStandardOutput());
            print(o);
            if (recorder.coalesced() > 0)
                std::printf("%-22s (%d writes seen together, the recorder was late)\n", "",
                            recorder.coalesced());
        }
    }
    spinning = false;
    spinner.join();
    standIn.terminate();
    standIn.waitForFinished(2000);
    return failures == 0 ? 0 : 1;
}
