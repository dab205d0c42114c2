/*
 * Filters the watched object's events and reports activity through a callback. Plain keys, the
 * wheel and ordinary presses count at once; a lone modifier, or a press where endsAt holds, is
 * kept in a flag and decided at its release. Events are passed on after being looked at, so the
 * controls still receive them.
 */
#include "UserActivity.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>
#include <optional>

namespace lumiko {

namespace {
bool isModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

// Where the pointer event's first point lies in the window, and whether it clicks: a left
// button or a touch.
std::optional<QPointF> clickingPoint(QEvent *event)
{
    // The filter calls this only for mouse button and touch events, which is what makes the cast
    // valid.
    auto *pointer = static_cast<QPointerEvent *>(event);
    if (pointer->pointCount() == 0)
        return std::nullopt;
    if (const auto *mouse = dynamic_cast<const QMouseEvent *>(pointer);
        mouse && mouse->button() != Qt::LeftButton)
        return std::nullopt;
    return pointer->point(0).scenePosition();
}
} // namespace

UserActivity::UserActivity(QObject *watched, std::function<void()> onActivity,
                           std::function<bool(QPointF)> endsAt, QObject *parent)
    : QObject(parent), m_onActivity(std::move(onActivity)), m_endsAt(std::move(endsAt))
{
    watched->installEventFilter(this);
}

void UserActivity::acted()
{
    // Clearing both flags makes one gesture count once: after Ctrl and then a click, letting Ctrl
    // go reports nothing more.
    m_modifierHeld = false;
    m_pressOnEnd = false;
    if (!m_ending)
        m_onActivity();
}

bool UserActivity::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        // An auto-repeat leaves the flag as it was: after Shift and then A, further repeats of
        // Shift keep it false, so its release does not count again.
        if (isModifier(key->key()))
            m_modifierHeld = !key->isAutoRepeat() || m_modifierHeld;
        else
            acted();
        break;
    }
    case QEvent::KeyRelease: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (isModifier(key->key()) && m_modifierHeld && !key->isAutoRepeat())
            acted();
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: {
        const std::optional<QPointF> at = clickingPoint(event);
        if (at && m_endsAt && m_endsAt(*at))
            m_pressOnEnd = true;
        else
            acted();
        break;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        // The flag is set only after m_endsAt was found callable, so it is called here without a
        // test.
        if (m_pressOnEnd) {
            const std::optional<QPointF> at = clickingPoint(event);
            // Let go on the signpost, the click ends the program; elsewhere it was a press.
            if (!at || !m_endsAt(*at))
                acted();
            m_pressOnEnd = false;
        }
        break;
    case QEvent::Wheel:
        acted();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lumiko
