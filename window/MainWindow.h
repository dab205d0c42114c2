#pragma once

#include "Platform.h"

#include <QQmlEngine>
#include <QSize>
#include <memory>

class QQuickWindow;

namespace lumiko {
class Controllers;
class ScreenKeptLit;

// Creates the main window: the layout over the torch, the screen light and the menu, and what
// follows the window (the display kept awake, the backlight, the LED read back). Tests build
// it with stand-in platform services. Given a size, the layout is made at that size from the
// start, so its pictures are decoded once, for the size shown.
class MainWindow {
public:
    // The controllers made first, on that platform's part for them.
    explicit MainWindow(Platform platform, QSize size = {});
    // Over controllers made beforehand, which may already have lit the torch: the layout shows
    // them as they are.
    MainWindow(std::unique_ptr<Controllers> controllers, DisplayServices display, QSize size = {});
    ~MainWindow();

    Controllers &controllers() { return *m_controllers; }
    QQuickWindow *window() const { return m_window.get(); }
    QQmlEngine &engine() { return m_engine; }

private:
    // Slows the flashing modes where the desktop asks for less animation.
    void followMotionPreference();

    QQmlEngine m_engine;
    std::unique_ptr<Controllers> m_controllers;
    std::unique_ptr<MotionPreference> m_motion; // null: the desktop tells no wish
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<ScreenKeptLit> m_screenKeptLit; // first to go: gives the display back
};

} // namespace lumiko
