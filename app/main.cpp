#include "MainWindow.h"
#include "QuitOnSignal.h"
#include "SingleInstance.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(LumikoPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Lumiko"));
    // Lets compositors and task switchers match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMIKO_APP_ID));
    QIcon icon;
    for (int size : {32, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/lumiko-%1.png").arg(size));
    QGuiApplication::setWindowIcon(icon);
    // A second launch brings the first window forward instead of starting a second program.
    const QDBusConnection bus = QDBusConnection::sessionBus();
    lumiko::SingleInstance instance(
        QStringLiteral(LUMIKO_APP_ID), bus,
        bus.isConnected() ? QString()
                          : QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    if (instance.claim() == lumiko::SingleInstance::Role::Later)
        return 0;
    // Ctrl+C and `kill` leave through exec() too, so the window and the platform it owns
    // (the torch among them) are taken down properly below.
    lumiko::QuitOnSignal quitOnSignal;

    lumiko::MainWindow mainWindow(lumiko::makeSystemPlatform());
    QQuickWindow *window = mainWindow.window();
    // Cover the screen even where no window manager honours the full-screen request.
    window->setGeometry(window->screen()->geometry());
    window->showFullScreen();
    QObject::connect(&instance, &lumiko::SingleInstance::activationRequested, window, [window] {
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
        window->raise();
        window->requestActivate();
    });
    return QGuiApplication::exec();
}
