#pragma once

#include "MotionPreference.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>

#include <optional>

namespace lumiko {

struct PortalMotionPreferenceOptions {
    // The bus the desktop portal answers on. Unset: the session bus.
    std::optional<QDBusConnection> bus;
    int timeoutMs = 2000;
};

// The desktop's wish for less animation, from the XDG desktop portal's settings: GNOME's
// org.gnome.desktop.interface enable-animations set to false, or KDE's
// AnimationDurationFactor at 0. Read once when made (without waiting) and followed through
// the portal's SettingChanged. Without a portal the answer stays "not reduced".
class PortalMotionPreference final : public QObject, public MotionPreference {
    Q_OBJECT
public:
    explicit PortalMotionPreference(PortalMotionPreferenceOptions options = {});

    bool reduced() const override { return m_gnomeOff || m_kdeOff; }
    void setOnChange(std::function<void(bool reduced)> onChange) override;

private Q_SLOTS:
    // SettingChanged(group, key, value).
    void settingChanged(const QDBusMessage &message);

private:
    // Takes one setting's value; true when it is one of the two this follows.
    bool take(const QString &group, const QString &key, const QVariant &value);
    void announceIfChanged(bool before);

    PortalMotionPreferenceOptions m_options;
    QDBusConnection m_bus;
    std::function<void(bool)> m_onChange;
    bool m_gnomeOff = false;
    bool m_kdeOff = false;
};

} // namespace lumiko
