#pragma once

#include "Platform.h"

#include <QQmlEngine>
#include <QSize>
#include <memory>

class QQuickWindow;

namespace lumiko {
struct Controllers;
class ScreenAsLight;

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
    // Slows the flashing modes where the desktop asks for less animation.
    void followMotionPreference();

    QQmlEngine m_engine;
    // Taken from the platform first; handed to m_screenAsLight once the window exists.
    std::unique_ptr<SleepInhibitor> m_sleepInhibitor;
    std::unique_ptr<Backlight> m_backlight;
    std::unique_ptr<MotionPreference> m_motion;
    std::unique_ptr<Controllers> m_controllers;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<ScreenAsLight> m_screenAsLight; // first to go: gives the display back
};

} // namespace lumiko
