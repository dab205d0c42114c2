#include "ScreenKeptLit.h"

#include <QWindow>

namespace lumiko {

ScreenKeptLit::ScreenKeptLit(QWindow *window, std::unique_ptr<SleepInhibitor> sleepInhibitor,
                             std::unique_ptr<Backlight> backlight)
    : m_window(window), m_sleepInhibitor(std::move(sleepInhibitor)),
      m_backlight(std::move(backlight))
{
    if (!m_sleepInhibitor)
        m_sleepInhibitor = std::make_unique<NoSleepInhibitor>();
    if (!m_backlight)
        m_backlight = std::make_unique<NoBacklight>();
    m_activeChanged =
        QObject::connect(window, &QWindow::activeChanged, window, [this] { update(); });
    m_visibilityChanged =
        QObject::connect(window, &QWindow::visibilityChanged, window, [this] { update(); });
    update();
}

ScreenKeptLit::~ScreenKeptLit()
{
    QObject::disconnect(m_activeChanged);
    QObject::disconnect(m_visibilityChanged);
    // The services' own destructors give the display back, waiting a moment for the desktop
    // to take it: a release sent while the window goes down might not leave before the end.
}

void ScreenKeptLit::update()
{
    m_inFront = m_window->isVisible() && m_window->isActive() &&
                m_window->visibility() != QWindow::Minimized;
    m_sleepInhibitor->setInhibited(lighting());
    m_backlight->setRaised(lighting());
}

void ScreenKeptLit::setResting(bool resting)
{
    m_resting = resting;
    update();
}

} // namespace lumiko
