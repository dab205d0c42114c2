#include "Signal.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace lumiko {

qint64 Signal::totalUnits() const
{
    qint64 sum = 0;
    for (const SignalStep &step : steps)
        sum += step.units;
    return sum;
}

qint64 Signal::shortestDarkMs() const
{
    int units = std::numeric_limits<int>::max();
    for (const SignalStep &step : steps) {
        if (!step.lit)
            units = std::min(units, step.units);
    }
    if (units == std::numeric_limits<int>::max())
        units = 1;
    return std::max<qint64>(1, msAfterUnits(units));
}

Signal Signal::evenBlink(int halfPeriodMs)
{
    Signal s;
    s.steps = {{true, halfPeriodMs}, {false, halfPeriodMs}};
    s.repeats = true;
    return s;
}

Signal Signal::knobSos()
{
    // Lit and dark times, in ms: longer than Morse's own ratios, so that each symbol is easy
    // to tell apart by eye from afar.
    constexpr int kDotMs = 500;
    constexpr int kDashMs = 1200;
    constexpr int kGapMs = 500;
    constexpr int kPassGapMs = 1200;
    constexpr std::string_view kPattern = "...---...";
    Signal s;
    for (std::size_t i = 0; i < kPattern.size(); ++i) {
        s.steps.append({true, kPattern[i] == '-' ? kDashMs : kDotMs});
        s.steps.append({false, i + 1 == kPattern.size() ? kPassGapMs : kGapMs});
    }
    s.repeats = true;
    return s;
}

Signal Signal::strobe(int hz)
{
    Signal s;
    s.steps = {{true, 1}, {false, 1}};
    s.repeats = true;
    // A unit is half a period: 1000 / (2 hz) ms.
    s.unitNumerator = 500;
    s.unitDenominator = std::clamp(hz, MinStrobeHz, MaxStrobeHz);
    return s;
}

} // namespace lumiko
