// The bare full-screen Qt Quick window that bench/run.sh and startup.sh measure Lumiko
// against: a gradient and twelve labels, about what a picture-button menu needs of Qt Quick.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

static const char kScene[] = R"(
import QtQuick
Window {
    title: "Minimal"
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#ffd27f" }
            GradientStop { position: 1; color: "#3f51b5" }
        }
    }
    Column {
        anchors.centerIn: parent
        Repeater {
            model: 12
            Text { text: "Label " + (index + 1); font.pixelSize: 24 }
        }
    }
}
)";

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kScene, QUrl());
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    if (!window)
        return 1;
    window->setGeometry(window->screen()->geometry());
    window->showFullScreen();
    return QGuiApplication::exec();
}
