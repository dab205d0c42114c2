#pragma once

#include "BacklightBackend.h"
#include "FailureStreak.h"
#include "LightOptions.h"
#include "LogindSession.h"

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QObject>
#include <QString>

#include <optional>

namespace lumiko {

struct LogindBacklightOptions : LightOptions {
    // `busTimeoutMs` is how long the end waits for logind to answer the give-back. Other
    // calls wait as long as logind takes: a slow answer is not a refusal.
    LogindBacklightOptions() { busTimeoutMs = 1000; }
    // The kernel's backlight class directory.
    QString backlightDir = QStringLiteral("/sys/class/backlight");
    // This program's own session: logind resolves "auto" to the caller's.
    QString sessionPath = logind::ownSessionPath();
};

// The display's backlight as Linux exposes it (/sys/class/backlight/DEVICE), set through
// logind's Session.SetBrightness, which the user of the active session may call without
// privileges. The device is chosen as desktops choose it: firmware before platform before raw.
//
// Raising remembers the level before; giving back restores it only while the backlight still
// shows the level set here, or the level before (a raise logind has not carried out yet).
// Calls go out in order on one connection, which logind carries out in order: a give-back
// sent while a raise is unanswered lands after it. No backlight, no logind or a refused call
// leave the light as it is, with one log line at most.
//
// A backend: GuardedBacklight makes a Backlight of it, with the give-back at the end and the
// guard that gives the level back if this process ends without doing it.
class LogindBacklight final : public BacklightBackend {
public:
    explicit LogindBacklight(LogindBacklightOptions options = {});

    LogindBacklight(const LogindBacklight &) = delete;
    LogindBacklight &operator=(const LogindBacklight &) = delete;

    void setRaised(bool raised) override;
    // Gives back what is held, and waits for what is on its way.
    void giveBackAtEnd() override;
    GuardOrder guardOrder() const override;

    // The chosen device's name, empty when there is none.
    QString deviceName() const { return m_name; }
    // Whether a raise was sent (answered or not) and is to be given back.
    bool holdsRaise() const { return m_held.has_value(); }

    // The backlight device to use in `backlightDir`, empty when there is none.
    static QString findDevice(const QString &backlightDir);

private:
    struct Raise {
        quint32 before = 0; // the level given back
        quint32 set = 0;    // the level asked for
    };

    std::optional<quint32> readLevel(const char *attribute) const;
    // Brings the backlight in line with what is wanted. A raise waits for a give-back still
    // unanswered (the level read meanwhile is not the user's); a give-back never waits.
    void reconcile();
    void raise();
    // Gives the held raise back; at the end, waits for logind's answer, briefly.
    void giveBack(bool atEnd);
    QDBusMessage setBrightnessCall(quint32 value) const;
    void raiseAnswered(const QDBusPendingCall &call, quint64 raise);
    void giveBackAnswered(const QDBusPendingCall &call);
    void reportFailure(const QString &what);

    LogindBacklightOptions m_options;
    QString m_name;
    std::optional<QDBusConnection> m_bus; // connected at the first raise
    bool m_wanted = false;
    bool m_unavailable = false;  // no logind on the bus: asked no more
    bool m_refused = false;      // the last raise failed: not asked again until wanted anew
    FailureStreak m_failures;    // said once: a backlight that cannot be raised stays so
    std::optional<Raise> m_held; // a raise sent (answered or not) and not given back
    quint64 m_raises = 0;        // raises sent: an answer counts for the latest only
    int m_givingBack = 0;        // give-backs not answered yet
    std::optional<QDBusPendingCall> m_lastGiveBack;
    QObject m_context; // receives the answers; gone with this object
};

} // namespace lumiko
