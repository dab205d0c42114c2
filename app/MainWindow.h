#pragma once

#include "Platform.h"

#include <QQmlEngine>
#include <QSize>
#include <memory>

class QQuickWindow;

namespace lumiko {
struct Controllers;

// Creates the main window: the torch, the screen light and the menu, then the layout over
// them. Tests build it with stand-in platform services. Given a size, the layout
// is made at that size from the start, so its pictures are decoded once, for the size shown.
class MainWindow {
public:
    explicit MainWindow(Platform platform, QSize size = {});
    ~MainWindow();

    Controllers &controllers() { return *m_controllers; }
    QQuickWindow *window() const { return m_window.get(); }
    QQmlEngine &engine() { return m_engine; }

private:
    // Keeps the display awake while the window is shown and active.
    void keepAwakeWhileInFront();

    QQmlEngine m_engine;
    std::unique_ptr<SleepInhibitor> m_sleepInhibitor; // taken from the platform first
    QMetaObject::Connection m_activeChanged;
    QMetaObject::Connection m_visibilityChanged;
    std::unique_ptr<Controllers> m_controllers;
    std::unique_ptr<QQuickWindow> m_window;
};

} // namespace lumiko
