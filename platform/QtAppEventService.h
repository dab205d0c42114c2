#pragma once

#include "AppEventService.h"

#include <QObject>
#include <Qt>

namespace lumiko {

// Maps QGuiApplication's state changes and quit notice onto AppEvent.
class QtAppEventService final : public AppEventService {
public:
    QtAppEventService();
    void setHandler(Handler handler) override { m_handler = std::move(handler); }

    static AppEvent eventFor(Qt::ApplicationState state);

private:
    void deliver(AppEvent event);

    QObject m_context; // ends the connections with this service
    Handler m_handler;
};

} // namespace lumiko
