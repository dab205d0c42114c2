/*
 * Derives a random episode from a seed, replays event sequences against the rules, and cuts a
 * failing sequence down. Each replay builds its own harness and rule checker, so no state carries
 * over and the outcome depends on the case and events passed in. Shortening relies on this: it
 * judges a candidate by running it again from creation.
 */
#include "FuzzRun.h"

namespace lumiko {

namespace {
// splitmix64: independent, well-spread seeds for each episode from one run seed.
std::uint64_t mix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}
} // namespace

FuzzEpisode FuzzEpisode::make(std::uint64_t seed, std::uint64_t index, int maxLength)
{
    // The seed is mixed before the index goes in: with a plain seed ^ index, seed 1 episode 2 and
    // seed 2 episode 1 would both start from 3. The draws below share this generator, so their
    // order is part of what a seed means.
    std::mt19937_64 rng(mix(mix(seed) ^ index));
    FuzzEpisode e;
    e.fuzzCase.flash = std::uniform_int_distribution<int>(0, 3)(rng) != 0;
    // English and Polish mostly; Polish by its other code, and languages that fall back.
    static const char *const languages[] = {"en", "pl", "en", "pl", "po", "de", nullptr, "PL"};
    const char *lang = languages[std::uniform_int_distribution<int>(0, 7)(rng)];
    e.fuzzCase.lang = lang ? QString::fromLatin1(lang) : QString();
    e.fuzzCase.randomSeed = std::uint32_t(rng());
    // maxLength must be at least 1. It shapes the draw, so a replay needs the same value.
    const int length = std::uniform_int_distribution<int>(1, maxLength)(rng);
    e.events.reserve(std::size_t(length));
    for (int i = 0; i < length; ++i)
        e.events.push_back(FuzzEvent::random(rng));
    return e;
}

std::optional<FuzzBreak> runEpisode(const FuzzCase &c, const FuzzSequence &events)
{
    FuzzHarness harness(c);
    FuzzInvariants rules(c, harness);
    if (auto f = rules.checkStart(harness))
        return FuzzBreak{-1, *f};
    for (std::size_t i = 0; i < events.size(); ++i) {
        events[i].applyTo(harness);
        if (auto f = rules.check(events[i], harness))
            return FuzzBreak{qsizetype(i), *f};
    }
    return std::nullopt;
}

FuzzSequence shorten(const FuzzCase &c, FuzzSequence events, const FuzzBreak &original, int maxRuns)
{
    // A break at creation has index -1: nothing is left, and the loop below ends after one empty
    // pass.
    events.resize(std::size_t(original.index + 1));
    int runs = 0;
    // Keeps a candidate that breaks the same rule, cut after the event where it broke.
    const auto keeps = [&](FuzzSequence &candidate) {
        ++runs;
        const auto b = runEpisode(c, candidate);
        if (!b || b->failure.rule != original.failure.rule)
            return false;
        candidate.resize(std::size_t(b->index + 1));
        return true;
    };
    for (std::size_t chunk = std::max<std::size_t>(events.size() / 2, 1); runs < maxRuns;) {
        bool removed = false;
        for (std::size_t at = 0; at < events.size() && runs < maxRuns;) {
            FuzzSequence candidate;
            candidate.reserve(events.size());
            candidate.insert(candidate.end(), events.begin(), events.begin() + qsizetype(at));
            // The last chunk may be short: with 5 events and chunk 2, at 4 the end is clamped from
            // 6 to 5.
            candidate.insert(candidate.end(),
                             events.begin() + qsizetype(std::min(at + chunk, events.size())),
                             events.end());
            if (!candidate.empty() && keeps(candidate)) {
                // The position stays, as the following events have moved into it.
                events = std::move(candidate);
                removed = true;
            } else {
                at += chunk;
            }
        }
        // Single-event passes repeat until one removes nothing, since a later removal can make an
        // earlier event dispensable.
        if (chunk > 1)
            chunk /= 2;
        else if (!removed)
            break; // no single event can go
    }
    return events;
}

} // namespace lumiko
