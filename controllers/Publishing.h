#pragma once

#include <array>
#include <cstddef>

namespace lumiko {

// How every QML-facing object tells the layout what changed. Each handler holds a
// PublishOnReturn; as it returns, the object's publish() compares each group of properties
// with what it published last (recordChange) and emits that group's change signal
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

// Stores now in published; true when it differed.
template <typename T> bool recordChange(T &published, const T &now)
{
    if (published == now)
        return false;
    published = now;
    return true;
}

// Element by element: a handful of values, where a call to memcmp costs more than the compare.
template <typename T, std::size_t N>
bool recordChange(std::array<T, N> &published, const std::array<T, N> &now)
{
    bool differs = false;
    for (std::size_t i = 0; i < N; ++i)
        differs |= published[i] != now[i];
    if (differs)
        published = now;
    return differs;
}

} // namespace lumiko
