#pragma once

#include "Platform.h"

#include <QQmlEngine>
#include <QSize>
#include <memory>

class QQuickWindow;

namespace lumiko {
class TForm1;

// Creates the main window: the logic object, then the layout streamed in over it, then the
// creation handler. Tests build it with stand-in platform services. Given a size, the layout
// is made at that size from the start, so its pictures are decoded once, for the size shown.
class MainWindow {
public:
    explicit MainWindow(Platform platform, QSize size = {});
    ~MainWindow();

    TForm1 &form() { return *m_form; }
    QQuickWindow *window() const { return m_window.get(); }
    QQmlEngine &engine() { return m_engine; }

private:
    // Keeps the display awake while the window is shown and active.
    void keepAwakeWhileInFront();

    QQmlEngine m_engine;
    std::unique_ptr<SleepInhibitor> m_sleepInhibitor; // taken from the platform first
    QMetaObject::Connection m_activeChanged;
    QMetaObject::Connection m_visibilityChanged;
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<QQuickWindow> m_window;
};

} // namespace lumiko
