#pragma once

#include <QtGlobal>

namespace lumiko {

// Spans of the virtual clock, in its milliseconds.
inline constexpr qint64 kMinuteMs = 60 * 1000;
inline constexpr qint64 kSecondMs = 1000;

} // namespace lumiko
