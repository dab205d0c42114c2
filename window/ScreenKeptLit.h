#pragma once

#include "Backlight.h"
#include "SleepInhibitor.h"

#include <QMetaObject>
#include <memory>

class QWindow;

namespace lumiko {

// The screen as the light: while the window is shown, active and not minimised, the display
// stays awake and its backlight is at full; when the window leaves the front, and when this
// object goes (the program ending), both are given back together.
class ScreenKeptLit {
public:
    // Null services stand for none.
    ScreenKeptLit(QWindow *window, std::unique_ptr<SleepInhibitor> sleepInhibitor,
                  std::unique_ptr<Backlight> backlight);
    ~ScreenKeptLit();

    ScreenKeptLit(const ScreenKeptLit &) = delete;
    ScreenKeptLit &operator=(const ScreenKeptLit &) = delete;

    // Whether the window is in front, as last seen.
    bool inFront() const { return m_inFront; }
    // Resting, the screen is no light even in front: the display may sleep and the backlight
    // is given back, so the desktop's own dimming takes over (after the auto-off time).
    void setResting(bool resting);
    // Whether the display is held awake and bright now.
    bool lighting() const { return m_inFront && !m_resting; }

private:
    void update();

    QWindow *m_window;
    std::unique_ptr<SleepInhibitor> m_sleepInhibitor;
    std::unique_ptr<Backlight> m_backlight;
    QMetaObject::Connection m_activeChanged;
    QMetaObject::Connection m_visibilityChanged;
    bool m_inFront = false;
    bool m_resting = false;
};

} // namespace lumiko
