#pragma once

#include "CommandLine.h"
#include "Platform.h"
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace lumiko {

class Controllers;

// What the start has learnt and made so far, from one step to the next.
struct Start {
    Start(int &argc, char **argv) : argc(argc), argv(argv) {}

    int &argc;
    char **argv;
    QStringList arguments;
    bool outputClosed = false;
    QString language;
    // Read once, before the window system is opened.
    CommandLine commandLine;
    // What a later launch hands over to the copy already running: the launcher's activation
    // token, taken before Qt takes it out of the environment, and the command line's request.
    QVariantMap launchData;
    // The start's own lines, read before the application object can translate anything.
    QTranslator ownTexts;
    // A QGuiApplication where a window can open, a QCoreApplication where none can.
    std::unique_ptr<QCoreApplication> app;
    bool windowPossible = false;
    // Held by the copy that runs, for as long as it runs.
    std::unique_ptr<SingleInstance> instance;
};

// Each step either ends the program, returning its exit status, or lets the next one go on.

// The standard streams made safe, the command line read once, in the interface language.
void readCommandLine(Start &start);
// Help, version and a wrong command line: printed, and the end.
std::optional<int> printAndEnd(const Start &start);
// The application object: on the display where one is named (a machine that allows too few
// threads or too little memory for the window ends here), else without one, for a request
// to hand over.
std::optional<int> openApplication(Start &start);
// To the copy already running in the session, which takes the request (and the launch ends),
// or this copy becomes the one. Without a display only a hand-over can come of it.
std::optional<int> handOverOrClaim(Start &start);
// This machine's services, the display's backlight left alone where the command line asks.
Platform systemPlatform(const Start &start);
// The controllers, made before the window so that a --torch light comes first; a blinking
// signal (--sos, --strobe, --morse) waits for runWindow, which starts it after the first
// frame, its first step exact.
std::unique_ptr<Controllers> lightFirst(const Start &start, ControllerServices services);
// The window over them, full screen, taking later launches' requests until it closes.
int runWindow(Start &start, std::unique_ptr<Controllers> controllers, DisplayServices display);

} // namespace lumiko
