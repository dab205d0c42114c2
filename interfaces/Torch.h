#pragma once

#include "BootClock.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

namespace lumiko {

enum class TorchMode { Off, On };

// A torch's level: how bright it shines when lit, in percent of its full light.
inline constexpr int kDimmestTorchLevel = 1;
inline constexpr int kFullTorchLevel = 100;

constexpr int clampTorchLevel(int percent)
{
    return std::clamp(percent, kDimmestTorchLevel, kFullTorchLevel);
}

// The brightness to write to a LED whose max_brightness is `maxBrightness` for a level
// (clamped to 1..100). Rounded up, so a lit LED is never set to 0 and no level is dimmer
// than asked.
constexpr std::uint32_t ledBrightnessFor(int percent, std::uint32_t maxBrightness)
{
    const std::uint64_t scaled =
        std::uint64_t(maxBrightness) * std::uint64_t(clampTorchLevel(percent));
    return std::uint32_t((scaled + kFullTorchLevel - 1) / kFullTorchLevel);
}

// The camera's torch. A command takes effect at once or fails; a failing command leaves the
// LED as it was, and the next command tries again.
class Torch {
public:
    virtual ~Torch() = default;
    virtual bool hasFlash() const = 0;
    // Returns whether the torch took the command.
    [[nodiscard]] virtual bool setTorchMode(TorchMode mode) = 0;
    // Whether the LED is lit as far as the backend can tell, after a command failed: it may
    // still show what it showed before.
    virtual bool isLit() const = 0;

    // Whether the torch can shine at more than one level, so a choice of level is worth
    // offering.
    virtual bool hasLevels() const = 0;
    // Chooses the level (clamped to 1..100): at once where this torch has the LED lit, and at
    // every later switch-on, blinking and SOS included. Returns false where the torch keeps
    // no level, or where the lit LED refused the new one, which the next switch-on tries again.
    [[nodiscard]] virtual bool setLevel(int percent) = 0;
    // The level chosen; full until one is, and always on a torch that keeps none.
    virtual int level() const = 0;

    // When the light is to go out by itself (unset: never), on the boot clock. A torch with a
    // guard of its own puts the light out then even if this program cannot; others need not
    // know.
    virtual void setDeadline(std::optional<BootClock::time_point> deadline)
    {
        static_cast<void>(deadline);
    }
    // Whether the torch lost what puts it out should this program be killed; `handler` is
    // told when that comes about outside a command.
    virtual bool isUnguarded() const { return false; }
    virtual void setOnUnguarded(std::function<void()> handler) { static_cast<void>(handler); }
    // Asks the device again whether it has levels (a driver may change its mind while the
    // program runs); a switch-on asks it too. For a torch that cannot change, nothing.
    virtual void followLevels() {}
};

// A device without a torch.
class NoTorch final : public Torch {
public:
    bool hasFlash() const override { return false; }
    [[nodiscard]] bool setTorchMode(TorchMode) override { return false; }
    bool isLit() const override { return false; }
    bool hasLevels() const override { return false; }
    [[nodiscard]] bool setLevel(int) override { return false; }
    int level() const override { return kFullTorchLevel; }
};

} // namespace lumiko
