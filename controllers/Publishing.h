#pragma once

#include <array>
#include <cstddef>

namespace lumiko {

// How every QML-facing object tells the layout what changed. Each handler holds a
// PublishOnReturn; as it returns, the object's publish() compares each group of properties
// with what the layout was last shown (showIfChanged) and emits that group's change signal
// only where it differs. One handler that changes several things is one round of signals,
// and a handler that changes nothing emits none.
template <typename Publisher> class PublishOnReturn {
public:
    explicit PublishOnReturn(Publisher &publisher) : m_publisher(publisher) {}
    ~PublishOnReturn() { m_publisher.publish(); }
    PublishOnReturn(const PublishOnReturn &) = delete;
    PublishOnReturn &operator=(const PublishOnReturn &) = delete;

private:
    Publisher &m_publisher;
};

// Stores now in shown; true when it differed.
template <typename T> bool showIfChanged(T &shown, const T &now)
{
    if (shown == now)
        return false;
    shown = now;
    return true;
}

// Element by element: a handful of values, where a call to memcmp costs more than the compare.
template <typename T, std::size_t N>
bool showIfChanged(std::array<T, N> &shown, const std::array<T, N> &now)
{
    bool differs = false;
    for (std::size_t i = 0; i < N; ++i)
        differs |= shown[i] != now[i];
    if (differs)
        shown = now;
    return differs;
}

} // namespace lumiko
