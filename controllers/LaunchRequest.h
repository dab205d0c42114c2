#pragma once

#include "Torch.h"

#include <QString>
#include <QVariantMap>

#include <optional>

namespace lumiko {

// What a launch asks of the torch.
enum class TorchRequest { None, Steady, Sos };

// What a launch asks for, at its own start or handed over to the copy already running: the
// torch lit, and the level and auto-off time for that run (never kept for the next one).
struct LaunchRequest {
    TorchRequest torch = TorchRequest::None;
    std::optional<int> torchLevelPercent;
    std::optional<int> offAfterMinutes;
    // Which of a two-colour flash's LEDs light, for that run.
    std::optional<FlashColours> flashColours;
    // The ranges a launch may ask for, on the command line and handed over alike.
    static constexpr int kTorchLevelMinPercent = 1;
    static constexpr int kTorchLevelMaxPercent = 100;
    static constexpr int kOffAfterMinMinutes = 1;
    static constexpr int kOffAfterMaxMinutes = 24 * 60;

    // Whether it asks more than for the window to come forward.
    bool asksAnything() const
    {
        return torch != TorchRequest::None || torchLevelPercent || offAfterMinutes || flashColours;
    }
    // The level and the time in the platform data of org.freedesktop.Application's Activate
    // and ActivateAction, under keys of Lumiko's own, which other programs leave out; the
    // torch request goes as the desktop action's name (actionName()).
    void addTo(QVariantMap &platformData) const;
    // A request handed over: a value outside its range, or of another type, is left out.
    static LaunchRequest handedOver(const QString &action, const QVariantMap &platformData);
    bool operator==(const LaunchRequest &) const = default;
};

// The name of the desktop action for a torch request ("torch", "sos"), and back.
QString actionName(TorchRequest request);
TorchRequest torchRequestFromAction(const QString &action);

} // namespace lumiko
