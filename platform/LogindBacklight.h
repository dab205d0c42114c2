#pragma once

#include "AtExit.h"
#include "Backlight.h"

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QObject>
#include <QString>

#include <optional>

namespace lumiko {

struct LogindBacklightOptions {
    // The kernel's backlight class directory.
    QString backlightDir = QStringLiteral("/sys/class/backlight");
    // The bus logind answers on. Unset: the system bus.
    std::optional<QDBusConnection> bus;
    // This program's own session: logind resolves "auto" to the caller's.
    QString sessionPath = QStringLiteral("/org/freedesktop/login1/session/auto");
    // How long a call may go unanswered; at the end, the give-back waits this long at most.
    int busTimeoutMs = 1000;
};

// The display's backlight as Linux exposes it (/sys/class/backlight/DEVICE), set through
// logind's Session.SetBrightness, which the user of the active session may call without
// privileges. The device is chosen as desktops choose it: firmware before platform before raw.
//
// Raising remembers the level before; giving back restores it only while the backlight still
// shows the level set here. No backlight, no logind or a refused call leave the light as it
// is, with one log line at most.
class LogindBacklight final : public Backlight {
public:
    explicit LogindBacklight(LogindBacklightOptions options = {});
    // Gives the level back, waiting briefly for logind: the program is ending.
    ~LogindBacklight() override;

    LogindBacklight(const LogindBacklight &) = delete;
    LogindBacklight &operator=(const LogindBacklight &) = delete;

    void setRaised(bool raised) override;

    // The chosen device's name, empty when there is none.
    QString deviceName() const { return m_name; }
    // Whether a raised level set here is held, to be given back.
    bool holdsRaise() const { return m_before.has_value(); }

    // The backlight device to use in `backlightDir`, empty when there is none.
    static QString findDevice(const QString &backlightDir);

private:
    std::optional<quint32> readLevel(const char *attribute) const;
    // Brings the backlight in line with what is wanted, unless a call is under way.
    void reconcile();
    void raise();
    void giveBack(bool wait);
    QDBusMessage setBrightnessCall(quint32 value) const;
    // Takes the answer to a raise: held when logind set it.
    void raiseAnswered(const QDBusPendingCall &call, quint32 before, quint32 raised);
    // At the end, or at exit(): waits for a raise on its way, then gives back.
    void giveBackAtEnd();
    void reportFailure(const QString &what);

    LogindBacklightOptions m_options;
    QString m_name;
    std::optional<QDBusConnection> m_bus; // connected at the first raise
    bool m_wanted = false;
    bool m_unavailable = false; // no logind on the bus: asked no more
    bool m_refused = false;     // the last raise failed: not asked again until wanted anew
    bool m_reported = false;
    std::optional<QDBusPendingCall> m_pending; // a raise under way
    quint32 m_pendingBefore = 0;
    quint32 m_pendingRaised = 0;
    std::optional<quint32> m_before; // the level before the raise held now
    quint32 m_raised = 0;            // the level set here
    QObject m_context;               // receives the answers; gone with this object
    AtExit m_giveBackAtExit{[this] { giveBackAtEnd(); }}; // last: taken out first
};

} // namespace lumiko
