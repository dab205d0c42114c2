#include "Controllers.h"
#include "QuitOnSignal.h"
#include "Steps.h"

#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(LumikoPlugin)

int main(int argc, char *argv[])
{
    lumiko::Start start(argc, argv);
    lumiko::readCommandLine(start);
    if (const std::optional<int> status = lumiko::printAndEnd(start))
        return *status;
    if (const std::optional<int> status = lumiko::openApplication(start))
        return *status;
    if (const std::optional<int> status = lumiko::handOverOrClaim(start))
        return *status;
    // Ctrl+C, `kill` and the other signals that would end the program at once leave through
    // exec() too, so the window and the services it owns (the torch among them) are taken
    // down properly. What cannot be caught is the light guard's.
    const lumiko::QuitOnSignal quitOnSignal;
    // Each part of the machine's services to its owner: the torch's and the choices' to the
    // controllers, the display's to the window.
    lumiko::Platform platform = lumiko::systemPlatform(start);
    std::unique_ptr<lumiko::Controllers> controllers =
        lumiko::lightFirst(start, std::move(platform.controllers));
    return lumiko::runWindow(start, std::move(controllers), std::move(platform.display));
}
