#pragma once

#include <atomic>
#include <cstdint>

namespace lumiko {

// What the light guard is to do when Lumiko is gone: a page of memory the two processes share.
// Lumiko writes it with plain stores, which never wait for the guard (a stopped guard cannot
// stall it); the guard reads it at the end of its socket, when no one writes any more, and
// at the auto-off deadline.
struct LightGuardPage {
    // Not zero: the light is Lumiko's, to switch off or give back at the end. Each arming
    // stores a new number, so the guard tells a light it already put out from one lit since.
    std::atomic<std::uint32_t> armed{0};
    // The backlight's level before Lumiko raised it, and the level it asked for: the guard
    // gives the first back only while the backlight shows one of the two (a raise logind has
    // not carried out yet, or carried out); any other level is the user's.
    std::atomic<std::uint32_t> before{0};
    std::atomic<std::uint32_t> set{0};
    // When the light is to go out by itself (the auto-off time), in nanoseconds on the boot
    // clock (BootClock, which counts a suspend); 0: never. Past it, a light still armed is the
    // guard's to put out, even while Lumiko runs: a Lumiko that cannot run (stopped, or stuck
    // on its display) must not keep it on. A deadline brought forward comes with a byte on the
    // socket, which wakes the guard to read it; one put back is read when the earlier one comes.
    std::atomic<std::uint64_t> deadlineNs{0};
};
static_assert(std::atomic<std::uint32_t>::is_always_lock_free &&
                  std::atomic<std::uint64_t>::is_always_lock_free,
              "shared between processes: must not hide a lock");

// The guard's descriptors, besides its socket on standard input: the page, and a lock it
// holds for as long as it runs (when there is one).
inline constexpr int kLightGuardPageFd = 3;
inline constexpr int kLightGuardHeldFd = 4;

} // namespace lumiko
