/*
 * Builds a Platform from the Qt-backed services and a fresh random seed.
 */
#include "Platform.h"
#include "QtAppEventService.h"
#include "QtLocaleService.h"
#include "QtTimer.h"

#include <chrono>
#include <random>

Platform makeSystemPlatform()
{
    Platform p;
    // A factory, not an instance: each call makes a new timer.
    p.createTimer = [] { return std::make_unique<QtTimer>(); };
    p.locale = std::make_unique<QtLocaleService>();
    p.urlOpener = std::make_unique<QtUrlOpener>();
    p.appEvents = std::make_unique<QtAppEventService>();
    // Runs differ: the clock and the system's entropy together.
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // The cast keeps the tick count's low 32 bits, which change fastest.
    p.randomSeed = std::random_device{}() ^ std::uint32_t(ticks);
    return p;
}
