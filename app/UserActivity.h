#pragma once

#include <QObject>
#include <functional>

namespace lumiko {

// Sees the user act on a window (a press of a pointer, a touch, a key) before its controls do,
// and says so; what is pressed does not matter.
class UserActivity final : public QObject {
public:
    UserActivity(QObject *watched, std::function<void()> onActivity, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_onActivity;
};

} // namespace lumiko
