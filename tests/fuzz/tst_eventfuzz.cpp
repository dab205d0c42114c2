// The event fuzzer: long random sequences of every handler driven into the torch, the screen
// light, the menu and the auto-off time on a virtual clock and a fake platform, with the LED
// switched from outside now and then, every rule checked after each event. A broken rule is
// reported with the seed, the episode and a shortened sequence that still breaks it.
//
//   tst_eventfuzz [--seed N] [--events N] [--seconds S] [--length N] [--episode I]
//
// Each run draws a fresh seed (so runs test different sequences) unless --seed or
// LUMIKO_FUZZ_SEED gives one; the same seed gives the same events. The seed and the command
// that replays the run are printed first, and again with a broken rule, with the command that
// replays its episode alone. It stops after --events events (LUMIKO_FUZZ_EVENTS, default
// 6 000 000), which CTest sets, so a slower machine tests as much, only longer; --seconds
// (LUMIKO_FUZZ_SECONDS) bounds a manual run's time as well, whichever comes first. --length is
// the longest episode; --episode replays one episode.
#include "FuzzRun.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

using namespace lumiko;

namespace {
constexpr quint64 kDefaultEvents = 6000000;
constexpr int kDefaultLength = 2000;

void print(const QString &line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

// What a run was given, and how to run it again.
struct RunOptions {
    std::uint64_t seed = 0;
    int maxLength = kDefaultLength;

    // The command line that runs the same sequences: this program with the seed, the episode
    // length where it is not the default, and the rest.
    QString command(const QString &rest) const
    {
        QString line = QStringLiteral("QT_QPA_PLATFORM=offscreen %1 --seed %2")
                           .arg(QCoreApplication::applicationFilePath())
                           .arg(seed);
        if (maxLength != kDefaultLength)
            line += QStringLiteral(" --length %1").arg(maxLength);
        return line + u' ' + rest;
    }
};

void report(const RunOptions &run, std::uint64_t index, const FuzzEpisode &episode,
            const FuzzBreak &b, double seconds, quint64 eventsBefore)
{
    const quint64 eventsIn = eventsBefore + quint64(b.index + 1);
    print(
        QStringLiteral("eventfuzz: BROKEN rule \"%1\": %2").arg(b.failure.rule, b.failure.detail));
    print(QStringLiteral("  seed %1, episode %2, event %3 of it (%4 events and %5 s into the run)")
              .arg(run.seed)
              .arg(index)
              .arg(b.index + 1)
              .arg(eventsIn)
              .arg(seconds, 0, 'f', 2));
    print(QStringLiteral("  case: %1").arg(episode.fuzzCase.describe()));
    print(QStringLiteral("  replay the episode: %1")
              .arg(run.command(QStringLiteral("--episode %1").arg(index))));
    print(QStringLiteral("  replay the run up to it: %1")
              .arg(run.command(QStringLiteral("--events %1").arg(eventsIn))));
    QElapsedTimer t;
    t.start();
    const FuzzSequence shortest = shorten(episode.fuzzCase, episode.events, b);
    const auto again = runEpisode(episode.fuzzCase, shortest);
    print(QStringLiteral("  shortened from %1 to %2 events in %3 s; it breaks the rule with: %4")
              .arg(b.index + 1)
              .arg(shortest.size())
              .arg(double(t.elapsed()) / 1000, 0, 'f', 2)
              .arg(again ? again->failure.detail : QStringLiteral("(nothing: not reproducible)")));
    for (std::size_t i = 0; i < shortest.size(); ++i)
        print(QStringLiteral("  %1. %2").arg(i + 1).arg(shortest[i].describe()));
}

// A number given on the command line or in the environment; nothing if neither gives one.
// A value that is no number ends the program.
std::optional<quint64> option(const QCommandLineParser &args, const QString &name, const char *env)
{
    QString text;
    if (args.isSet(name))
        text = args.value(name);
    else if (env && qEnvironmentVariableIsSet(env))
        text = qEnvironmentVariable(env);
    else
        return std::nullopt;
    bool ok = false;
    const quint64 value = text.trimmed().toULongLong(&ok);
    if (!ok) {
        std::fprintf(stderr, "tst_eventfuzz: --%s takes a whole number, not \"%s\"\n",
                     qPrintable(name), qPrintable(text));
        std::exit(2);
    }
    return value;
}

// A seed no run had before: the system's entropy, and the clock should it have none.
std::uint64_t freshSeed()
{
    std::random_device device;
    const std::uint64_t entropy = (std::uint64_t(device()) << 32) ^ device();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return entropy ^
           std::uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}
} // namespace

int main(int argc, char **argv)
{
    // The screen light reads its palette picture: a GUI application, but no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser args;
    args.addHelpOption();
    args.addOptions({
        {"seed", "Seed of the sequences (default: a fresh one each run).", "n"},
        {"events", "Stop after this many events (default 6000000).", "n"},
        {"seconds", "Stop after this many seconds as well.", "s"},
        {"length", "Longest episode, in events (default 2000).", "n"},
        {"episode", "Replay only this episode of the seed.", "i"},
    });
    args.process(app);

    RunOptions run;
    const std::optional<quint64> givenSeed = option(args, "seed", "LUMIKO_FUZZ_SEED");
    run.seed = givenSeed ? *givenSeed : freshSeed();
    const quint64 maxEvents = option(args, "events", "LUMIKO_FUZZ_EVENTS").value_or(kDefaultEvents);
    const std::optional<quint64> maxSeconds = option(args, "seconds", "LUMIKO_FUZZ_SECONDS");
    run.maxLength = int(
        std::clamp<quint64>(option(args, "length", nullptr).value_or(kDefaultLength), 1, 1u << 30));

    QElapsedTimer clock;
    clock.start();
    if (const std::optional<quint64> episodeIndex = option(args, "episode", nullptr)) {
        const std::uint64_t index = *episodeIndex;
        const FuzzEpisode episode = FuzzEpisode::make(run.seed, index, run.maxLength);
        if (const auto b = runEpisode(episode.fuzzCase, episode.events)) {
            report(run, index, episode, *b, 0, 0);
            return 1;
        }
        print(QStringLiteral("eventfuzz: seed %1 episode %2: %3 events, no rule broken")
                  .arg(run.seed)
                  .arg(index)
                  .arg(episode.events.size()));
        return 0;
    }

    print(QStringLiteral("eventfuzz: seed %1 (%2), up to %3 events%4")
              .arg(run.seed)
              .arg(QLatin1String(givenSeed ? "given" : "fresh"))
              .arg(maxEvents)
              .arg(maxSeconds ? QStringLiteral(" or %1 s").arg(*maxSeconds) : QString()));
    print(QStringLiteral("  replay: %1")
              .arg(run.command(QStringLiteral("--events %1").arg(maxEvents))));
    quint64 events = 0;
    std::uint64_t index = 0;
    qint64 nextNote = 60000;
    const auto inTime = [&] {
        return !maxSeconds || quint64(clock.elapsed()) < *maxSeconds * 1000;
    };
    for (; events < maxEvents && inTime(); ++index) {
        FuzzEpisode episode = FuzzEpisode::make(run.seed, index, run.maxLength);
        if (episode.events.size() > maxEvents - events)
            episode.events.resize(std::size_t(maxEvents - events));
        if (const auto b = runEpisode(episode.fuzzCase, episode.events)) {
            report(run, index, episode, *b, double(clock.elapsed()) / 1000, events);
            return 1;
        }
        events += episode.events.size();
        if (clock.elapsed() >= nextNote) { // a long run shows it is alive
            print(QStringLiteral("eventfuzz: %1 events, %2 episodes, %3 s")
                      .arg(events)
                      .arg(index + 1)
                      .arg(clock.elapsed() / 1000));
            nextNote += 60000;
        }
    }
    const double seconds = double(clock.elapsed()) / 1000;
    print(QStringLiteral("eventfuzz: seed %1: %2 events in %3 episodes, %4 s, %5 events/s; no "
                         "rule broken")
              .arg(run.seed)
              .arg(events)
              .arg(index)
              .arg(seconds, 0, 'f', 1)
              .arg(qint64(double(events) / std::max(seconds, 1e-3))));
    return 0;
}
