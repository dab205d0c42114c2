#pragma once

#include <QDBusMessage>
#include <QString>

// logind's session interface, as the LED, the backlight and the light guard call it.
namespace lumiko::logind {

inline QString service()
{
    return QStringLiteral("org.freedesktop.login1");
}

// The caller's own session: logind resolves "auto" to it.
inline QString ownSessionPath()
{
    return QStringLiteral("/org/freedesktop/login1/session/auto");
}

// Session.SetBrightness(subsystem, device, value): "leds" or "backlight", the device's name in
// its class folder, the value to write. The user of the active session may call it without
// privileges.
inline QDBusMessage setBrightnessCall(const QString &subsystem, const QString &device,
                                      quint32 value, const QString &sessionPath = ownSessionPath())
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        service(), sessionPath, QStringLiteral("org.freedesktop.login1.Session"),
        QStringLiteral("SetBrightness"));
    call << subsystem << device << value;
    return call;
}

} // namespace lumiko::logind
