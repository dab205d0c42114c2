#pragma once

#include "MorseCode.h"
#include "Signal.h"
#include "Torch.h"

#include <QString>
#include <QVariantMap>

#include <optional>

namespace lumiko {

// What a launch asks of the torch.
enum class TorchRequest { None, Steady, Sos, Strobe, Morse };

// What a launch asks for, at its own start or handed over to the copy already running: the
// torch lit, and the level and auto-off time for that run (never kept for the next one).
struct LaunchRequest {
    TorchRequest torch = TorchRequest::None;
    std::optional<int> torchLevelPercent;
    std::optional<int> offAfterMinutes;
    // For Strobe: the rate; unset, the one kept from the menu.
    std::optional<int> strobeHz = std::nullopt;
    // For Morse: the text (every character one Morse can send), its speed in words a minute
    // (unset: the one kept from the menu) and whether it is sent over and over. None of them
    // is kept for the next run.
    QString morseText = {};
    std::optional<int> morseWpm = std::nullopt;
    bool morseRepeats = false;
    // Which of a two-colour flash's LEDs light, for that run.
    std::optional<FlashColours> flashColours = std::nullopt;
    // The ranges a launch may ask for, on the command line and handed over alike.
    static constexpr int kTorchLevelMinPercent = 1;
    static constexpr int kTorchLevelMaxPercent = 100;
    static constexpr int kOffAfterMinMinutes = 1;
    static constexpr int kOffAfterMaxMinutes = 24 * 60;
    static constexpr int kStrobeMinHz = Signal::MinStrobeHz;
    static constexpr int kStrobeMaxHz = Signal::MaxStrobeHz;
    static constexpr int kMorseMinWpm = kMinMorseWpm;
    static constexpr int kMorseMaxWpm = kMaxMorseWpm;
    // A text to send longer than this is no message for a torch (and not taken over the bus).
    static constexpr qsizetype kMorseMaxChars = 1000;

    // Whether it asks more than for the window to come forward.
    bool asksAnything() const
    {
        return torch != TorchRequest::None || torchLevelPercent || offAfterMinutes || flashColours;
    }
    // The level and the time in the platform data of org.freedesktop.Application's Activate
    // and ActivateAction, under keys of Lumiko's own, which other programs leave out; the
    // torch request goes as the desktop action's name (actionName()). The strobe's rate and
    // the Morse text, speed and repetition go the same way.
    void addTo(QVariantMap &platformData) const;
    // A request handed over: a value outside its range, or of another type, is left out; a
    // Morse request without a text Morse can send all of asks nothing of the torch.
    static LaunchRequest handedOver(const QString &action, const QVariantMap &platformData);
    bool operator==(const LaunchRequest &) const = default;
};

// Whether Morse can send every character of text (spaces aside), and at most
// LaunchRequest::kMorseMaxChars of them: a text a launch may ask to send.
bool isSendableMorse(const QString &text);

// The name of the desktop action for a torch request ("torch", "sos", "strobe", "morse"), and
// back.
QString actionName(TorchRequest request);
TorchRequest torchRequestFromAction(const QString &action);

} // namespace lumiko
