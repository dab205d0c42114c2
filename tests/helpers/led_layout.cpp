// Makes the LED class folder of a phone of tests/support/LedFixtures.h in a folder, for the
// scripts that run the program on one. With --clamp it stays, putting back any brightness
// written above its LED's maximum as the driver would (the PinePhone's 255 reads back 1),
// until its standard input closes; "ready" on stdout once it watches.
//
// led_layout DIR LAYOUT [--clamp]     led_layout --list
#include "LedFixtures.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

using namespace lumiko::fixtures;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--list")) {
        for (const FakeLayout &layout : kLayouts)
            std::printf("%s\n", layout.name);
        return 0;
    }
    if (args.size() < 3)
        return 2;
    const FakeLayout *chosen = nullptr;
    for (const FakeLayout &layout : kLayouts) {
        if (args[2] == QLatin1String(layout.name))
            chosen = &layout;
    }
    if (!chosen) {
        std::fprintf(stderr, "led_layout: no layout %s\n", qPrintable(args[2]));
        return 2;
    }
    FakeLedClass leds(args[1]);
    if (!leds.isValid() || !leds.addLayout(*chosen)) {
        std::fprintf(stderr, "led_layout: cannot make %s\n", qPrintable(args[1]));
        return 1;
    }
    if (args.value(3) != QLatin1String("--clamp"))
        return 0;
    const LedClamp clamp(leds.path());
    if (!clamp.isValid()) {
        std::fprintf(stderr, "led_layout: cannot watch %s\n", qPrintable(args[1]));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    char byte;
    while (::read(STDIN_FILENO, &byte, 1) > 0) {
    }
    return 0;
}
