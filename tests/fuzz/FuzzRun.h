#pragma once

#include "FuzzEvent.h"
#include "FuzzHarness.h"
#include "FuzzInvariants.h"

#include <functional>
#include <optional>

namespace lumiko {

// One episode: a case and the events driven into fresh controllers.
struct FuzzEpisode {
    FuzzCase fuzzCase;
    FuzzSequence events;

    // The episode a seed and an index stand for; the same on every run.
    static FuzzEpisode make(std::uint64_t seed, std::uint64_t index, int maxLength);
};

// Where a sequence broke a rule: the event's index (-1: at creation) and the rule.
struct FuzzBreak {
    qsizetype index = -1;
    FuzzFailure failure;
};

// Drives the events into a fresh harness, checking every rule after each; stops at the first
// broken one.
std::optional<FuzzBreak> runEpisode(const FuzzCase &c, const FuzzSequence &events);

// A shorter sequence that still breaks the same rule: the tail after the failing event cut,
// then chunks of halving size removed greedily (delta debugging). Stops shortening after
// maxRuns replays.
FuzzSequence shorten(const FuzzCase &c, FuzzSequence events, const FuzzBreak &original,
                     int maxRuns = 20000);

} // namespace lumiko
