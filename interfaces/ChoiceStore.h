#pragma once

#include "Torch.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace lumiko {

// What Lumiko remembers from one run to the next: the user's last choices among a few steps.
struct Choices {
    static constexpr std::array<int, 4> kTorchLevelsPercent{25, 50, 75, 100};
    static constexpr std::array<int, 6> kOffAfterMinutes{0, 1, 5, 15, 30, 60};

    int torchLevelPercent = 100; // the torch LED's brightness, one of kTorchLevelsPercent
    int offAfterMinutes = 0;     // one of kOffAfterMinutes; 0: the light stays on
    // Whether the screen flashes with the torch's signal (0: no, 1: yes).
    int screenFollowsSignal = 0;
    // Whether the user said yes to a screen flashing faster than three times a second, once
    // asked (0: not yet, or no: asked again; 1: yes, never asked again).
    int fastFlashesAllowed = 0;
    // Which of a two-colour flash's LEDs light; kept as a word (flashColourWord).
    FlashColours flashColours = FlashColours::All;

    static constexpr bool isTorchLevel(int percent)
    {
        return std::find(kTorchLevelsPercent.begin(), kTorchLevelsPercent.end(), percent) !=
               kTorchLevelsPercent.end();
    }
    static constexpr bool isOffAfter(int minutes)
    {
        return std::find(kOffAfterMinutes.begin(), kOffAfterMinutes.end(), minutes) !=
               kOffAfterMinutes.end();
    }
    static constexpr bool isOnOff(int value) { return value == 0 || value == 1; }
    static constexpr bool isFlashColours(int value)
    {
        return value >= int(FlashColours::All) && value <= int(FlashColours::Warm);
    }
    constexpr bool isAllowed() const
    {
        return isTorchLevel(torchLevelPercent) && isOffAfter(offAfterMinutes) &&
               isOnOff(screenFollowsSignal) && isOnOff(fastFlashesAllowed);
    }
    bool operator==(const Choices &) const = default;
};

static_assert(Choices().isAllowed(), "the defaults are among the steps");

// One of the choices, as the user makes it in the menu: one at a time.
enum class Choice { TorchLevel, OffAfter, ScreenFollowsSignal, FastFlashesAllowed, FlashColours };

// The flash's colours as the choices' file and the command line write them, and back (the
// command line's "yellow" too); unset for any other word.
constexpr std::string_view flashColourWord(FlashColours colours)
{
    switch (colours) {
    case FlashColours::White:
        return "white";
    case FlashColours::Warm:
        return "warm";
    case FlashColours::All:
        break;
    }
    return "both";
}
constexpr std::optional<FlashColours> flashColoursNamed(std::string_view word)
{
    for (const FlashColours colours : {FlashColours::All, FlashColours::White, FlashColours::Warm})
        if (word == flashColourWord(colours))
            return colours;
    if (word == "yellow")
        return FlashColours::Warm;
    return std::nullopt;
}

// Where the choices are kept between runs. A store that cannot be read or written never stops
// the program: it gives the defaults, and says so once.
class ChoiceStore {
public:
    virtual ~ChoiceStore() = default;
    // The choices kept, each one that is missing or not understood as its default. Writes
    // nothing.
    virtual Choices load() = 0;
    // Keeps the one choice the user made for the next run, the others kept as they are now
    // (another copy of the program may have saved one since this one loaded); false where it
    // was not kept (a value outside the steps, or a store that cannot be written or must be
    // left as it is).
    virtual bool save(Choice choice, int value) = 0;
};

} // namespace lumiko
