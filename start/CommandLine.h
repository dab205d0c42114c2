#pragma once

#include "LaunchRequest.h"
#include <QString>
#include <QStringList>

#include <QVariantMap>

#include <cstdio>
#include <optional>

namespace lumiko {

// Lumiko's command line, read before the window system is opened, so --help and --version
// work in a terminal without a display, and a mistyped option opens no window and leaves the
// torch as it is.
struct CommandLine {
    enum class Outcome { Run, Help, Version, Error };

    Outcome outcome = Outcome::Run;
    TorchRequest torch = TorchRequest::None;
    bool keepBrightness = false;
    // --level: the torch LED's brightness for this run, in percent of its full; unset where
    // the option is not given.
    std::optional<int> torchLevelPercent;
    // --off-after: the minutes after which the light goes out, for this run; unset where the
    // option is not given.
    std::optional<int> offAfterMinutes;
    // --strobe: the rate; --morse, --wpm and --morse-repeat: the text, its speed and whether
    // it is sent over and over. For this run only, as --level.
    std::optional<int> strobeHz;
    QString morseText;
    std::optional<int> morseWpm;
    bool morseRepeats = false;
    // --flash: which of a two-colour flash's LEDs light, for this run; unset where not given.
    std::optional<FlashColours> flashColours;
    static constexpr int kTorchLevelMinPercent = LaunchRequest::kTorchLevelMinPercent;
    static constexpr int kTorchLevelMaxPercent = LaunchRequest::kTorchLevelMaxPercent;
    static constexpr int kOffAfterMinMinutes = LaunchRequest::kOffAfterMinMinutes;
    static constexpr int kOffAfterMaxMinutes = LaunchRequest::kOffAfterMaxMinutes;
    // For Help and Version the text to print on standard output; for Error the message and
    // the usage, for standard error.
    QString text;
    // The line for standard error where the text cannot be written, "%1" standing for why.
    QString writeFailure;

    LaunchRequest request() const
    {
        return {torch,     torchLevelPercent, offAfterMinutes, strobeHz,
                morseText, morseWpm,          morseRepeats,    flashColours};
    }

    // arguments: as main() got them, the program's name first. Qt's own window-system options
    // (-platform and the like) are let through for QGuiApplication. The help and the errors
    // are in the language of the application object's translators (English without one).
    static CommandLine parse(const QStringList &arguments, const QString &version);

    // For Help, Version and Error: prints the text (Help and Version on out, Error on err) and
    // returns the exit status, 0 or 2 for Error. Help or version that cannot be written all
    // the way (a full disk, a closed descriptor; no out at all) is an error, as for coreutils:
    // a line on err, and 1.
    int print(std::FILE *out, std::FILE *err) const;
};

} // namespace lumiko
