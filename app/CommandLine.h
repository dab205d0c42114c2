#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

namespace lumiko {

// What a launch asks of the torch.
enum class TorchRequest { None, Steady, Sos };

// Lumiko's command line, read before the window system is opened, so --help and --version
// work in a terminal without a display, and a mistyped option opens no window and leaves the
// torch as it is.
struct CommandLine {
    enum class Outcome { Run, Help, Version, Error };

    Outcome outcome = Outcome::Run;
    TorchRequest torch = TorchRequest::None;
    bool keepBrightness = false;
    // For Help and Version the text to print on standard output; for Error the message and
    // the usage, for standard error.
    QString text;

    // arguments: as main() got them, the program's name first. Qt's own window-system options
    // (-platform and the like) are let through for QGuiApplication. translation: the
    // interface language's texts, where there are any (the help and errors are English
    // otherwise).
    static CommandLine parse(const QStringList &arguments, const QString &version,
                             const QTranslator *translation = nullptr);
};

// The name of the desktop action for a torch request ("torch", "sos"), and back.
QString actionName(TorchRequest request);
TorchRequest torchRequestFromAction(const QString &action);

} // namespace lumiko
