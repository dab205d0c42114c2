// The event fuzzer: long random sequences of every handler driven into the torch, the screen
// light and the menu on a virtual clock and a fake platform, every rule checked after each
// event. A broken rule is reported with the seed, the episode and a shortened sequence that
// still breaks it.
//
//   tst_eventfuzz [--seed N] [--events N] [--seconds S] [--length N] [--episode I]
//
// --seed (or LUMIKO_FUZZ_SEED) picks the sequences; the same seed gives the same events.
// It stops at --events events (LUMIKO_FUZZ_EVENTS) or after --seconds (LUMIKO_FUZZ_SECONDS),
// whichever comes first; --length is the longest episode; --episode replays one episode.
#include "FuzzRun.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

using namespace lumiko;

namespace {
void print(const QString &line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

void report(std::uint64_t seed, std::uint64_t index, const FuzzEpisode &episode, const FuzzBreak &b,
            double seconds, quint64 eventsBefore)
{
    print(
        QStringLiteral("eventfuzz: BROKEN rule \"%1\": %2").arg(b.failure.rule, b.failure.detail));
    print(QStringLiteral("  seed %1, episode %2, event %3 of it (%4 events and %5 s into the run)")
              .arg(seed)
              .arg(index)
              .arg(b.index + 1)
              .arg(eventsBefore + quint64(b.index + 1))
              .arg(seconds, 0, 'f', 2));
    print(QStringLiteral("  case: %1").arg(episode.fuzzCase.describe()));
    print(QStringLiteral("  replay: tst_eventfuzz --seed %1 --episode %2").arg(seed).arg(index));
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

quint64 option(const QCommandLineParser &args, const QString &name, const char *env,
               quint64 fallback)
{
    if (args.isSet(name))
        return args.value(name).toULongLong();
    if (qEnvironmentVariableIsSet(env))
        return qEnvironmentVariable(env).toULongLong();
    return fallback;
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
        {"seed", "Seed of the sequences (default 1).", "n"},
        {"events", "Stop after this many events.", "n"},
        {"seconds", "Stop after this many seconds.", "s"},
        {"length", "Longest episode, in events (default 2000).", "n"},
        {"episode", "Replay only this episode of the seed.", "i"},
    });
    args.process(app);

    const std::uint64_t seed = option(args, "seed", "LUMIKO_FUZZ_SEED", 1);
    const quint64 maxEvents = option(args, "events", "LUMIKO_FUZZ_EVENTS", ~quint64(0));
    const quint64 maxSeconds = option(args, "seconds", "LUMIKO_FUZZ_SECONDS", 10);
    const int maxLength = int(std::max<quint64>(1, option(args, "length", "", 2000)));

    QElapsedTimer clock;
    clock.start();
    if (args.isSet("episode")) {
        const std::uint64_t index = args.value("episode").toULongLong();
        const FuzzEpisode episode = FuzzEpisode::make(seed, index, maxLength);
        if (const auto b = runEpisode(episode.fuzzCase, episode.events)) {
            report(seed, index, episode, *b, 0, 0);
            return 1;
        }
        print(QStringLiteral("eventfuzz: seed %1 episode %2: %3 events, no rule broken")
                  .arg(seed)
                  .arg(index)
                  .arg(episode.events.size()));
        return 0;
    }

    print(QStringLiteral("eventfuzz: seed %1, up to %2 s").arg(seed).arg(maxSeconds));
    quint64 events = 0;
    std::uint64_t index = 0;
    qint64 nextNote = 60000;
    for (; events < maxEvents && quint64(clock.elapsed()) < maxSeconds * 1000; ++index) {
        FuzzEpisode episode = FuzzEpisode::make(seed, index, maxLength);
        if (episode.events.size() > maxEvents - events)
            episode.events.resize(std::size_t(maxEvents - events));
        if (const auto b = runEpisode(episode.fuzzCase, episode.events)) {
            report(seed, index, episode, *b, double(clock.elapsed()) / 1000, events);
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
              .arg(seed)
              .arg(events)
              .arg(index)
              .arg(seconds, 0, 'f', 1)
              .arg(qint64(double(events) / std::max(seconds, 1e-3))));
    return 0;
}
