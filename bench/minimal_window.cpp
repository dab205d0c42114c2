// The smallest Qt Quick program with a full-screen window: the reference for startup.sh.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nWindow { title: \"Minimal\"; color: \"white\" }", QUrl());
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    if (!window)
        return 1;
    window->setGeometry(window->screen()->geometry());
    window->showFullScreen();
    return QGuiApplication::exec();
}
