#pragma once

#include <utility>

namespace lumiko {

// One log line for a run of failures, not one for each: a LED that fails at every blink, or a
// service that refuses every call, is said once, and again only after it has worked.
class FailureRun {
public:
    // Whether this failure begins a run: the one to say.
    bool begins() { return !std::exchange(m_failing, true); }
    // It worked: the next failure begins a run of its own.
    void end() { m_failing = false; }

private:
    bool m_failing = false;
};

} // namespace lumiko
