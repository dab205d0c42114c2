#pragma once

#include "BootClock.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// Which of the flash's LEDs light, on a phone with LEDs of two colours: all of them, the white
// ones, or the warm ones (yellow, amber, orange).
enum class FlashColours { All, White, Warm };

// Who holds the light, as the last command found it.
enum class TorchState {
    // Lumiko's to light.
    Ready,
    // The camera holds the LED (its driver refused a write as busy); the next switch-on tries
    // again, and takes it back once the camera lets go.
    HeldByCamera,
    // The service that sets the LED refused (see TorchRefusal).
    Refused,
    // The flash reported a fault and was put out (see TorchFault).
    Fault,
};
// Why logind refused to set the LED.
enum class TorchRefusal { None, NoSeat, NotInForeground, NotPermitted, Other };
// What the flash reported: too hot, drawing too much current, too little power (a low
// battery), anything else.
enum class TorchFault { None, OverTemperature, OverCurrent, UnderVoltage, Other };

struct TorchCondition {
    TorchState state = TorchState::Ready;
    TorchRefusal refusal = TorchRefusal::None; // when Refused
    TorchFault fault = TorchFault::None;       // when Fault
    // The service's or the driver's own words, for the log; not for the window.
    std::string detail;

    friend bool operator==(const TorchCondition &, const TorchCondition &) = default;
};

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

    // Who holds the light, as the last command (or logind's answer to it, or a fault check)
    // found it; `handler` is told each time that changes.
    virtual TorchCondition condition() const { return {}; }
    virtual void setOnConditionChanged(std::function<void()> handler)
    {
        static_cast<void>(handler);
    }
    // The level the LEDs shine at, read back from them, in percent of their range: a driver may
    // clamp what it was given (an on/off LED takes any value as its one level) or cut it. Unset
    // while dark, or where it cannot be read.
    virtual std::optional<int> shiningLevel() const { return std::nullopt; }

    // The colour selections this flash offers, All first; none where its LEDs are all of one
    // colour.
    virtual std::vector<FlashColours> flashColours() const { return {}; }
    // Chooses which LEDs light: at once where lit, and at every later switch-on. False where
    // the flash does not offer it, or the lit LEDs refused.
    [[nodiscard]] virtual bool setFlashColours(FlashColours colours)
    {
        return colours == FlashColours::All;
    }
    virtual FlashColours chosenFlashColours() const { return FlashColours::All; }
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
