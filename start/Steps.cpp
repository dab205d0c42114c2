#include "Steps.h"

#include "AddressSpace.h"
#include "Artwork.h"
#include "Controllers.h"
#include "Language.h"
#include "MainWindow.h"
#include "QtLocaleService.h"
#include "SessionBusProbe.h"
#include "StandardStreams.h"
#include "SystemPlatform.h"
#include "ThreadProbe.h"
#include "Translation.h"
#include "WindowSystem.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

namespace lumiko {

namespace {

// One of the start's own lines, in the interface language, for the terminal.
QByteArray startLine(const Start &start, const char *text)
{
    const QString translated = start.ownTexts.translate("CommandLine", text);
    return (translated.isEmpty() ? QString::fromUtf8(text) : translated).toLocal8Bit();
}

int endSaying(const Start &start, const char *text, int status)
{
    std::fprintf(stderr, "%s\n", startLine(start, text).constData());
    return status;
}

// Under a thread limit that leaves too little room, Qt would wait for ever on a thread of its
// own that never started, or end on an abort when its render thread cannot start. Under an
// address-space limit Mesa and Qt fail in places that end the program with no word, or leave
// it waiting on a thread that never started. Either ends the start at once, saying why.
std::optional<int> refuseTooSmallAMachine()
{
    // Lumiko runs a dozen threads of its own, and a drawing and a pool thread more for each
    // core when it draws in software (Mesa's llvmpipe).
    constexpr int kCoresCounted = 32;
    const int cores = std::min(QThread::idealThreadCount(), kCoresCounted);
    QString why;
    constexpr int kOwnThreads = 12;
    constexpr int kThreadsPerCore = 2;
    if (!canRunThreads(kOwnThreads + kThreadsPerCore * cores, &why)) {
        qCritical("Lumiko cannot start: too few threads allowed (%s)", qPrintable(why));
        return 1;
    }
    // What the window takes beyond this point: 416 MiB, and the stacks of each core's drawing
    // and pool thread more (448 MiB on two cores).
    constexpr qint64 kMiB = 1 << 20;
    constexpr qint64 kWindowMiB = 416;
    constexpr qint64 kStacksPerCoreMiB = 2 * 8; // a drawing and a pool thread, 8 MiB each
    if (!canMapMore((kWindowMiB + kStacksPerCoreMiB * cores) * kMiB, &why)) {
        qCritical("Lumiko cannot start: too little memory allowed (%s)", qPrintable(why));
        return 1;
    }
    return std::nullopt;
}

} // namespace

void readCommandLine(Start &start)
{
    useFewMallocArenas();
    start.outputClosed = fillClosedStandardStreams();
    // Read before the window system is opened: --help works without a display, and a wrong
    // option opens no window and leaves the torch alone.
    for (int i = 0; i < start.argc; ++i)
        start.arguments << QString::fromLocal8Bit(start.argv[i]);
    start.language = chooseLanguage(QtLocaleService().uiLanguages());
    start.commandLine = CommandLine::parse(start.arguments, QStringLiteral(LUMIKO_VERSION));
    // Qt takes the launcher's activation token out of the environment as it starts. The
    // whole request goes to a copy already running: --level and --off-after with it.
    start.launchData = SingleInstance::launchPlatformData();
    start.commandLine.request().addTo(start.launchData);
}

std::optional<int> printAndEnd(const Start &start)
{
    if (start.commandLine.outcome == CommandLine::Outcome::Run)
        return std::nullopt;
    // Help, version or an error, printed in the interface language, Qt's own words in them too
    // ("Options:", "Unknown option"). Qt translates only through an application object, which
    // the reading came before (one made and gone before the window's would leave Qt's
    // accessibility without its bus): made here, since the program ends after printing. The
    // reading's texts are English; in another language the same arguments are worded again.
    int readerArgc = 1;
    QCoreApplication reader(readerArgc, start.argv);
    const Translation texts(start.language);
    const CommandLine worded =
        texts.language() == u"en"
            ? start.commandLine
            : CommandLine::parse(start.arguments, QStringLiteral(LUMIKO_VERSION));
    return worded.print(start.outputClosed ? nullptr : stdout, stderr);
}

std::optional<int> openApplication(Start &start)
{
    // Lines said before the application object exists, from the translation itself.
    Translation::load(start.ownTexts, start.language);
    // Qt Quick packs small pictures into an atlas texture as large as the screen rounded up to
    // powers of two: 16 MiB at 1080 x 1920, in main memory on a software renderer, for under
    // 2 MiB of pictures. Each picture gets a texture of its own size instead (unless the user
    // chose otherwise).
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_SIZE_LIMIT"))
        qputenv("QSG_ATLAS_SIZE_LIMIT", "0");
    // Qt connects to the session bus while it starts, waiting as long as the daemon takes:
    // one that does not answer is left out before that.
    constexpr int kSessionBusAnswerMs = 800;
    avoidAStalledSessionBus(kSessionBusAnswerMs);
    start.windowPossible = windowSystemNamed(start.arguments);
    if (!start.windowPossible) {
        // No window can open here (a shell over SSH, a hot-key daemon, a user service): a
        // torch request can still go to the copy running in the session, over D-Bus.
        start.app = std::make_unique<QCoreApplication>(start.argc, start.argv);
        return std::nullopt;
    }
    if (const std::optional<int> status = refuseTooSmallAMachine())
        return status;
    {
        //: Printed on the terminal where the display the environment names cannot be reached or
        //: refuses the program.
        const FatalEndsWithStatus1 displayMustAnswer(
            startLine(start, QT_TRANSLATE_NOOP("CommandLine",
                                               "Lumiko cannot open its window on the display.")));
        start.app = std::make_unique<QGuiApplication>(start.argc, start.argv);
    }
    QGuiApplication::setApplicationName(QStringLiteral("Lumiko"));
    QGuiApplication::setApplicationVersion(QStringLiteral(LUMIKO_VERSION));
    // Lets compositors and task switchers match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMIKO_APP_ID));
    return std::nullopt;
}

std::optional<int> handOverOrClaim(Start &start)
{
    //: Printed on the terminal where the program starts outside a desktop session.
    //: WAYLAND_DISPLAY and DISPLAY are environment variables: keep them as they are.
    const char *const noDisplay = QT_TRANSLATE_NOOP(
        "CommandLine",
        "Lumiko cannot open its window: no display is set (neither WAYLAND_DISPLAY nor DISPLAY).");
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const bool asksAnything = start.commandLine.request().asksAnything();
    // Without a window only a request can come of this launch, and only over the bus: a plain
    // launch does not bring a running copy forward from a shell with no display.
    if (!start.windowPossible && !(asksAnything && bus.isConnected()))
        return endSaying(start, noDisplay, 1);
    // A second launch brings the first window forward instead of starting a second program;
    // without a bus a lock in the runtime folder tells that one runs.
    start.instance = std::make_unique<SingleInstance>(
        QStringLiteral(LUMIKO_APP_ID), bus,
        bus.isConnected() ? QString()
                          : QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    // A launch with --torch, --sos, --strobe, --kept-strobe or --morse hands its action to the
    // program already running, and --level and --off-after with it (or alone).
    start.instance->handOverAction(actionName(start.commandLine.torch), start.launchData);
    switch (start.instance->claim()) {
    case SingleInstance::Role::Later:
        // Without a bus the lock only tells that a copy runs: what this launch asks for cannot
        // reach it, which is an error of the launch rather than a request silently dropped.
        if (!bus.isConnected() && asksAnything) {
            //: Printed on the terminal by a later launch with options for the copy already
            //: running in the desktop session, where there is no session bus to hand them over
            //: on (that copy keeps a lock file instead). --torch, --sos, --strobe,
            //: --kept-strobe, --morse, --level and --off-after are options: keep them as they
            //: are.
            return endSaying(start,
                             QT_TRANSLATE_NOOP("CommandLine",
                                               "Lumiko already runs in this session, but without "
                                               "a session bus --torch, --sos, --strobe, "
                                               "--kept-strobe, --morse, --level and --off-after "
                                               "cannot be handed over to it."),
                             2);
        }
        return 0;
    case SingleInstance::Role::Unanswered:
        //: Printed on the terminal by a second launch where the copy already running in the
        //: desktop session does not take its request within 2 seconds.
        return endSaying(start,
                         QT_TRANSLATE_NOOP("CommandLine", "Lumiko already runs in this session "
                                                          "but did not answer in time."),
                         1);
    case SingleInstance::Role::First:
        break;
    }
    // The first copy in the session, but with no display to show its window on.
    if (!start.windowPossible)
        return endSaying(start, noDisplay, 1);
    return std::nullopt;
}

Platform systemPlatform(const Start &start)
{
    Platform platform = makeSystemPlatform();
    if (start.commandLine.keepBrightness)
        platform.display.backlight = std::make_unique<NoBacklight>();
    return platform;
}

namespace {
bool isBlinking(TorchRequest torch)
{
    return torch != TorchRequest::None && torch != TorchRequest::Steady;
}
} // namespace

std::unique_ptr<Controllers> lightFirst(const Start &start, ControllerServices services)
{
    // Asked for in the dark, the light comes first: the controllers are quick to make, the
    // layout takes most of the start. Only the copy that holds the session gets here.
    auto controllers = std::make_unique<Controllers>(std::move(services));
    const LaunchRequest request = start.commandLine.request();
    // A blinking signal (--sos, --strobe, --morse) waits for the window: runWindow starts it.
    if (!isBlinking(request.torch))
        controllers->takeLaunch(request);
    return controllers;
}

int runWindow(Start &start, std::unique_ptr<Controllers> controllers, DisplayServices display)
{
    // Made at the screen's size: the window opens full screen.
    QScreen *screen = QGuiApplication::primaryScreen();
    Controllers &launched = *controllers;
    MainWindow mainWindow(std::move(controllers), std::move(display), screen->geometry().size());
    // The desktop entry's actions, and what a later launch asks for (--torch, --sos, --level,
    // --off-after). A hand-over is the user acting too: the activation that follows every
    // request starts the auto-off time again.
    QObject::connect(start.instance.get(), &SingleInstance::launchRequested, &launched.torch(),
                     [&launched](const QString &action, const QVariantMap &platformData) {
                         launched.takeLaunch(LaunchRequest::handedOver(action, platformData));
                     });
    QQuickWindow *window = mainWindow.window();
    // Cover the screen even where no window manager honours the full-screen request.
    window->setGeometry(screen->geometry());
    window->showFullScreen();
    // A blinking signal asked for on the command line starts once the first frame is shown:
    // its steps are timed by this thread's timers, and until then the first frame holds the
    // thread, so a step begun before would last that much more. Started after it, every
    // symbol, the first too, has its own length. A window never drawn (hidden at once) starts
    // it all the same a little later.
    if (const LaunchRequest request = start.commandLine.request(); isBlinking(request.torch)) {
        auto started = std::make_shared<bool>(false);
        const auto startSignal = [&launched, request, started] {
            if (std::exchange(*started, true))
                return;
            launched.takeLaunch(request);
        };
        QObject::connect(window, &QQuickWindow::frameSwapped, &launched.torch(), startSignal,
                         Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        constexpr int kUndrawnStartMs = 3000;
        QTimer::singleShot(kUndrawnStartMs, &launched.torch(), startSignal);
    }
    // The icon is for task switchers; decoding it can wait until the light is on the screen.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window] {
            QIcon icon;
            for (int size : {32, 64, 128, 256})
                icon.addPixmap(QPixmap::fromImage(
                    readPicture(QStringLiteral(":/icons/lumiko-%1.png").arg(size))));
            window->setIcon(icon);
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    // A later launch is the user acting, whether or not the window was in front already.
    QObject::connect(start.instance.get(), &SingleInstance::activationRequested, window,
                     [window, &launched] {
                         launched.autoOff().restart();
                         window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
                         window->raise();
                         window->requestActivate();
                     });
    return QGuiApplication::exec();
}

} // namespace lumiko
