/*
 * Listens to the application object from construction on and passes its state changes, translated,
 * and its quit notice to whichever handler is set at that moment.
 */
#include "QtAppEventService.h"

#include <QGuiApplication>

namespace lumiko {

QtAppEventService::QtAppEventService()
{
    // Null unless a QGuiApplication already exists: a service made before it, or under a plain
    // QCoreApplication, connects nothing and never delivers an event.
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    QObject::connect(app, &QGuiApplication::applicationStateChanged, &m_context,
                     [this](Qt::ApplicationState state) { deliver(eventFor(state)); });
    QObject::connect(app, &QCoreApplication::aboutToQuit, &m_context,
                     [this] { deliver(AppEvent::WillTerminate); });
}

AppEvent QtAppEventService::eventFor(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        return AppEvent::BecameActive;
    case Qt::ApplicationInactive:
        return AppEvent::WillBecomeInactive;
    case Qt::ApplicationSuspended:
    case Qt::ApplicationHidden:
        return AppEvent::EnteredBackground;
    }
    return AppEvent::BecameActive;
}

void QtAppEventService::deliver(AppEvent event)
{
    if (m_handler)
        m_handler(event);
}

} // namespace lumiko
