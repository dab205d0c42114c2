/*
 * Filters the watched object's events and calls onActivity when a press, touch, key or wheel turn
 * arrives; moves and releases do not count.
 */
#include "UserActivity.h"

#include <QEvent>

namespace lumiko {

UserActivity::UserActivity(QObject *watched, std::function<void()> onActivity, QObject *parent)
    : QObject(parent), m_onActivity(std::move(onActivity))
{
    watched->installEventFilter(this);
}

bool UserActivity::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        m_onActivity();
        break;
    default:
        break;
    }
    // The base filter returns false, so the event still reaches its target.
    return QObject::eventFilter(watched, event);
}

} // namespace lumiko
