#pragma once

#include <atomic>
#include <cstdint>

namespace lumiko {

// What the light guard is to do when Lumiko is gone: a page of memory the two processes share.
// Lumiko writes it with plain stores, which never wait for the guard (a stopped guard cannot
// stall it); the guard reads it once, after the end of its socket, when no one writes any more.
struct LightGuardPage {
    // Not zero: the light is Lumiko's, to switch off or give back at the end.
    std::atomic<std::uint32_t> armed{0};
    // The backlight's level before Lumiko raised it, and the level it asked for: the guard
    // gives the first back only while the backlight shows one of the two (a raise logind has
    // not carried out yet, or carried out); any other level is the user's.
    std::atomic<std::uint32_t> before{0};
    std::atomic<std::uint32_t> set{0};
};
static_assert(std::atomic<std::uint32_t>::is_always_lock_free,
              "shared between processes: must not hide a lock");

// The guard's descriptors, besides its socket on standard input: the page, and a lock it
// holds for as long as it runs (when there is one).
inline constexpr int kLightGuardPageFd = 3;
inline constexpr int kLightGuardHeldFd = 4;

} // namespace lumiko
