#pragma once

#include "Torch.h"

#include <QString>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace lumiko {

// One of the choices given by a number, as the user makes it in the menu: one at a time.
enum class Choice {
    TorchLevel,
    OffAfter,
    ScreenFollowsSignal,
    FastFlashesAllowed,
    StrobeHz,
    MorseWpm,
    MorseRepeats,
    FlashColours
};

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
    // The torch's signals: the strobe's rate, the Morse speed in words a minute, whether a
    // text is sent over and over, and the last text entered in the window (at most
    // kMaxMorseMessageChars UTF-16 units).
    static constexpr int kMinStrobeHz = 1;
    static constexpr int kMaxStrobeHz = 20;
    static constexpr int kMinMorseWpm = 5;
    static constexpr int kMaxMorseWpm = 30;
    static constexpr qsizetype kMaxMorseMessageChars = 1000;
    static constexpr int kDefaultStrobeHz = 10;
    static constexpr int kDefaultMorseWpm = 15;
    int strobeHz = kDefaultStrobeHz;
    int morseWpm = kDefaultMorseWpm;
    bool morseRepeats = false;
    QString morseMessage = {};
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
    static constexpr bool isStrobeHz(int hz) { return hz >= kMinStrobeHz && hz <= kMaxStrobeHz; }
    static constexpr bool isMorseWpm(int wpm) { return wpm >= kMinMorseWpm && wpm <= kMaxMorseWpm; }
    // Whether value is one the choice takes (for the on/off ones 0 or 1).
    static constexpr bool isAllowed(Choice choice, int value);
    bool isAllowed() const
    {
        return isTorchLevel(torchLevelPercent) && isOffAfter(offAfterMinutes) &&
               isOnOff(screenFollowsSignal) && isOnOff(fastFlashesAllowed) &&
               isStrobeHz(strobeHz) && isMorseWpm(morseWpm) &&
               morseMessage.size() <= kMaxMorseMessageChars;
    }
    bool operator==(const Choices &) const = default;
};

constexpr bool Choices::isAllowed(Choice choice, int value)
{
    switch (choice) {
    case Choice::TorchLevel:
        return isTorchLevel(value);
    case Choice::OffAfter:
        return isOffAfter(value);
    case Choice::StrobeHz:
        return isStrobeHz(value);
    case Choice::MorseWpm:
        return isMorseWpm(value);
    case Choice::ScreenFollowsSignal:
    case Choice::FastFlashesAllowed:
    case Choice::MorseRepeats:
        return isOnOff(value);
    case Choice::FlashColours:
        return isFlashColours(value);
    }
    return false;
}

static_assert(Choices::isAllowed(Choice::TorchLevel, 100) &&
                  Choices::isAllowed(Choice::StrobeHz, Choices::kDefaultStrobeHz) &&
                  Choices::isAllowed(Choice::MorseWpm, Choices::kDefaultMorseWpm),
              "the defaults are among the steps");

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
    // The same for the Morse text entered in the window; false where it is longer than
    // Choices::kMaxMorseMessageChars.
    virtual bool saveMessage(const QString &text) = 0;
};

} // namespace lumiko
