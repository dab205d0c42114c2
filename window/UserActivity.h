#pragma once

#include <QObject>
#include <QPointF>
#include <functional>

namespace lumiko {

// Sees the user act on a window (a press of a pointer, a touch, a key, the wheel) before its
// controls do, and says so; what is pressed does not matter, with two exceptions for what ends
// the program, which must not wake the screen on its way out: a modifier (Ctrl of Ctrl+Q)
// counts only when it is let go with no other key seen meanwhile, and a press where `endsAt` says
// a click ends the program (the signpost) only when it is let go elsewhere. Keys bound to a
// shortcut never get here: their bindings tell the time themselves.
class UserActivity final : public QObject {
public:
    // endsAt: whether a left click at that point of the window (its scene) ends the program.
    UserActivity(QObject *watched, std::function<void()> onActivity,
                 std::function<bool(QPointF)> endsAt, QObject *parent = nullptr);

    // The program is ending: nothing counts any more.
    void setEnding() { m_ending = true; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void acted();

    std::function<void()> m_onActivity;
    std::function<bool(QPointF)> m_endsAt;
    bool m_modifierHeld = false; // a modifier pressed alone, not yet counted
    bool m_pressOnEnd = false;   // a press where a click ends the program, not yet counted
    bool m_ending = false;
};

} // namespace lumiko
