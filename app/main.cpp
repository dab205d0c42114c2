#include "MainWindow.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(LumikoPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Lumiko"));

    MainWindow mainWindow(makeSystemPlatform());
    QQuickWindow *window = mainWindow.window();
    // Cover the screen even where no window manager honours the full-screen request.
    window->setGeometry(window->screen()->geometry());
    window->showFullScreen();
    return QGuiApplication::exec();
}
