#pragma once

#include <chrono>
#include <ctime>

namespace lumiko {

// The clock of times that must count while the machine sleeps (the auto-off time): on Linux
// CLOCK_BOOTTIME, which goes on through a suspend where CLOCK_MONOTONIC (the steady clock)
// stands still. All programs of one boot (and one time namespace) read the same time on it, so
// its time points can be handed to another process. Not an _ALARM clock: nothing on it wakes
// a sleeping machine; a time that passed in the sleep comes at the resume.
struct BootClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<BootClock>;
    static constexpr bool is_steady = true;

#ifdef CLOCK_BOOTTIME
    static constexpr clockid_t id = CLOCK_BOOTTIME;
#else
    // Where there is none, the monotonic clock is the nearest.
    static constexpr clockid_t id = CLOCK_MONOTONIC;
#endif

    static time_point now() noexcept
    {
        timespec t{};
        ::clock_gettime(id, &t);
        return time_point(std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec));
    }
};

} // namespace lumiko
