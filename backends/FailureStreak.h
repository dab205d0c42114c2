#pragma once

#include <utility>

namespace lumiko {

// Whether failures are coming one after another, so that a run of them is logged in one line,
// not one a failure: a LED that fails at every blink, or a service that refuses every call, is
// said once, and again only after it has worked.
class FailureStreak {
public:
    // Whether this failure begins a streak: the one to say.
    bool begins() { return !std::exchange(m_failing, true); }
    // It worked: the next failure begins a streak of its own.
    void end() { m_failing = false; }

private:
    bool m_failing = false;
};

} // namespace lumiko
