#include "AddressSpace.h"
#include "Artwork.h"
#include "CommandLine.h"
#include "Controllers.h"
#include "Language.h"
#include "MainWindow.h"
#include "QtLocaleService.h"
#include "QuitOnSignal.h"
#include "SessionBusProbe.h"
#include "SingleInstance.h"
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
#include <QTranslator>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

Q_IMPORT_QML_PLUGIN(LumikoPlugin)

int main(int argc, char *argv[])
{
    lumiko::useFewMallocArenas();
    const bool outputClosed = lumiko::fillClosedStandardStreams();
    // Read before the window system is opened: --help works without a display, and a wrong
    // option opens no window and leaves the torch alone.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString language = lumiko::chooseLanguage(lumiko::QtLocaleService().uiLanguages());
    const lumiko::CommandLine commandLine =
        lumiko::CommandLine::parse(arguments, QStringLiteral(LUMIKO_VERSION));
    if (commandLine.outcome != lumiko::CommandLine::Outcome::Run) {
        // Help, version or an error, printed in the interface language, Qt's own words in them
        // too ("Options:", "Unknown option"): translators work only through an application
        // object, made here since the program ends after printing (one made and gone before
        // the window's would leave Qt's accessibility without its bus).
        int readerArgc = 1;
        QCoreApplication reader(readerArgc, argv);
        const lumiko::Translation texts(language);
        return lumiko::CommandLine::parse(arguments, QStringLiteral(LUMIKO_VERSION))
            .print(outputClosed ? nullptr : stdout, stderr);
    }
    // Lines said before the application object exists, from the translation itself.
    QTranslator ownTexts;
    lumiko::Translation::load(ownTexts, language);
    const auto say = [&ownTexts](const char *text) {
        const QString translated = ownTexts.translate("CommandLine", text);
        return (translated.isEmpty() ? QString::fromUtf8(text) : translated).toLocal8Bit();
    };
    //: Printed on the terminal where the program starts outside a desktop session.
    //: WAYLAND_DISPLAY and DISPLAY are environment variables: keep them as they are.
    const QByteArray noDisplay = say(QT_TRANSLATE_NOOP(
        "CommandLine",
        "Lumiko cannot open its window: no display is set (neither WAYLAND_DISPLAY nor DISPLAY)."));
    const QByteArray displayFailed =
        //: Printed on the terminal where the display the environment names cannot be reached or
        //: refuses the program.
        say(QT_TRANSLATE_NOOP("CommandLine", "Lumiko cannot open its window on the display."));
    //: Printed on the terminal by a second launch where the copy already running in the
    //: desktop session does not take its request within 2 seconds.
    const QByteArray unanswered = say(QT_TRANSLATE_NOOP(
        "CommandLine", "Lumiko already runs in this session but did not answer in time."));
    //: Printed on the terminal by a later launch with options for the copy already running in
    //: the desktop session, where there is no session bus to hand them over on (that copy
    //: keeps a lock file instead). --torch, --sos, --level and --off-after are options: keep
    //: them as they are.
    const QByteArray cannotHandOver = say(QT_TRANSLATE_NOOP(
        "CommandLine", "Lumiko already runs in this session, but without a session bus "
                       "--torch, --sos, --level and --off-after cannot be handed over to it."));
    // Qt takes the launcher's activation token out of the environment as it starts. The
    // whole request goes to a copy already running: --level and --off-after with it.
    QVariantMap launchData = lumiko::SingleInstance::launchPlatformData();
    commandLine.request().addTo(launchData);
    // Qt Quick packs small pictures into an atlas texture as large as the screen rounded up to
    // powers of two: 16 MiB at 1080 x 1920, in main memory on a software renderer, for under
    // 2 MiB of pictures. Each picture gets a texture of its own size instead (unless the user
    // chose otherwise).
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_SIZE_LIMIT"))
        qputenv("QSG_ATLAS_SIZE_LIMIT", "0");
    // How a launch that found another copy holding the session ends: 0 once that copy took
    // the request, 1 (and why) where it did not answer; nothing for the first.
    const auto statusOfALaterLaunch = [&unanswered](lumiko::SingleInstance::Role role) {
        std::optional<int> status;
        if (role == lumiko::SingleInstance::Role::Later)
            status = 0;
        if (role == lumiko::SingleInstance::Role::Unanswered) {
            std::fprintf(stderr, "%s\n", unanswered.constData());
            status = 1;
        }
        return status;
    };
    // Qt connects to the session bus while it starts, waiting as long as the daemon takes:
    // one that does not answer is left out before that.
    constexpr int kSessionBusAnswerMs = 800;
    lumiko::avoidAStalledSessionBus(kSessionBusAnswerMs);
    if (!lumiko::windowSystemNamed(arguments)) {
        // No window can open here (a shell over SSH, a hot-key daemon, a user service): a
        // torch request can still go to the copy running in the session, over D-Bus.
        QCoreApplication app(argc, argv);
        const QDBusConnection bus = QDBusConnection::sessionBus();
        if (commandLine.request().asksAnything() && bus.isConnected()) {
            lumiko::SingleInstance instance(QStringLiteral(LUMIKO_APP_ID), bus, QString());
            instance.handOverAction(lumiko::actionName(commandLine.torch), launchData);
            if (const std::optional<int> status = statusOfALaterLaunch(instance.claim()))
                return *status;
        }
        std::fprintf(stderr, "%s\n", noDisplay.constData());
        return 1;
    }
    // Under a thread limit that leaves too little room, Qt would wait for ever on a thread of
    // its own that never started, or end on an abort when its render thread cannot start: end
    // at once, and say why. Lumiko runs a dozen threads of its own, and a drawing and a pool
    // thread more for each core when it draws in software (Mesa's llvmpipe).
    constexpr int kCoresCounted = 32;
    const int cores = std::min(QThread::idealThreadCount(), kCoresCounted);
    QString why;
    constexpr int kOwnThreads = 12;
    constexpr int kThreadsPerCore = 2;
    if (!lumiko::canRunThreads(kOwnThreads + kThreadsPerCore * cores, &why)) {
        qCritical("Lumiko cannot start: too few threads allowed (%s)", qPrintable(why));
        return 1;
    }
    // Under an address-space limit Mesa and Qt fail in places that end the program with no
    // word, or leave it waiting on a thread that never started. What the window takes beyond
    // this point: about 400 MiB on two cores, and a stack for each core's drawing and pool
    // thread more.
    constexpr qint64 kMiB = 1 << 20;
    constexpr qint64 kWindowMiB = 416;
    constexpr qint64 kStacksPerCoreMiB = 2 * 8; // a drawing and a pool thread, 8 MiB each
    if (!lumiko::canMapMore((kWindowMiB + kStacksPerCoreMiB * cores) * kMiB, &why)) {
        qCritical("Lumiko cannot start: too little memory allowed (%s)", qPrintable(why));
        return 1;
    }
    std::optional<lumiko::FatalEndsWithStatus1> displayMustAnswer(std::in_place, displayFailed);
    QGuiApplication app(argc, argv);
    displayMustAnswer.reset();
    QGuiApplication::setApplicationName(QStringLiteral("Lumiko"));
    QGuiApplication::setApplicationVersion(QStringLiteral(LUMIKO_VERSION));
    // Lets compositors and task switchers match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMIKO_APP_ID));
    // A second launch brings the first window forward instead of starting a second program.
    const QDBusConnection bus = QDBusConnection::sessionBus();
    lumiko::SingleInstance instance(
        QStringLiteral(LUMIKO_APP_ID), bus,
        bus.isConnected() ? QString()
                          : QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    // A launch with --torch or --sos hands its action to the program already running, and
    // --level and --off-after with it (or alone).
    instance.handOverAction(lumiko::actionName(commandLine.torch), launchData);
    const lumiko::SingleInstance::Role role = instance.claim();
    // Without a bus the lock only tells that a copy runs: what this launch asks for cannot
    // reach it, which is an error of the launch rather than a request silently dropped.
    if (role == lumiko::SingleInstance::Role::Later && !bus.isConnected() &&
        commandLine.request().asksAnything()) {
        std::fprintf(stderr, "%s\n", cannotHandOver.constData());
        return 2;
    }
    if (const std::optional<int> status = statusOfALaterLaunch(role))
        return *status;
    // Ctrl+C, `kill` and the other signals that would end the program at once leave through
    // exec() too, so the window and the platform it owns (the torch among them) are taken
    // down properly below. What cannot be caught is the light guard's.
    lumiko::QuitOnSignal quitOnSignal;

    // Made at the screen's size: the window opens full screen.
    QScreen *screen = QGuiApplication::primaryScreen();
    lumiko::Platform platform = lumiko::makeSystemPlatform();
    if (commandLine.keepBrightness)
        platform.backlight = std::make_unique<lumiko::NoBacklight>();
    // Asked for in the dark, the light comes first: the controllers are quick to make, the
    // layout takes most of the start. Only the copy that holds the session gets here.
    auto controllers = std::make_unique<lumiko::Controllers>(std::move(platform));
    lumiko::Controllers &launched = *controllers;
    launched.takeLaunch(commandLine.request());
    lumiko::MainWindow mainWindow(std::move(controllers), screen->geometry().size());
    // The desktop entry's actions, and what a later launch asks for (--torch, --sos, --level,
    // --off-after). A hand-over is the user acting too: the activation that follows every
    // request starts the auto-off time again.
    QObject::connect(&instance, &lumiko::SingleInstance::launchRequested, &launched.torch,
                     [&launched](const QString &action, const QVariantMap &platformData) {
                         launched.takeLaunch(
                             lumiko::LaunchRequest::handedOver(action, platformData));
                     });
    QQuickWindow *window = mainWindow.window();
    // Cover the screen even where no window manager honours the full-screen request.
    window->setGeometry(screen->geometry());
    window->showFullScreen();
    // The icon is for task switchers; decoding it can wait until the light is on the screen.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window] {
            QIcon icon;
            for (int size : {32, 64, 128, 256})
                icon.addPixmap(QPixmap::fromImage(
                    lumiko::readPicture(QStringLiteral(":/icons/lumiko-%1.png").arg(size))));
            window->setIcon(icon);
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    // A later launch is the user acting, whether or not the window was in front already.
    QObject::connect(&instance, &lumiko::SingleInstance::activationRequested, window,
                     [window, &launched] {
                         launched.autoOff.restart();
                         window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
                         window->raise();
                         window->requestActivate();
                     });
    return QGuiApplication::exec();
}
