#pragma once

#include "SleepInhibitor.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <optional>

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

namespace lumiko {

struct DBusSleepInhibitorOptions {
    // The bus the desktop's services answer on. Unset: the session bus.
    std::optional<QDBusConnection> bus;
    QString applicationName = QStringLiteral("Lumiko");
    QString reason = QStringLiteral("The screen is used as a light");
    // How long a call may go unanswered before the service counts as absent, in ms.
    int timeoutMs = 2000;
};

// Keeps the display awake through the desktop's D-Bus services: the XDG desktop portal's
// Inhibit with the idle flag where a portal answers (sandboxed or not, and on phones), else
// org.freedesktop.ScreenSaver, else nothing, quietly. Every call is asynchronous; a change of
// mind while one is under way is applied when its answer comes. The service in use is
// watched: one that dies takes its inhibition with it, and one that comes back is asked
// afresh while the window is in front. A release goes only to the very program that gave
// the inhibition (its unique bus name), never to a successor under the same name.
class DBusSleepInhibitor final : public SleepInhibitor {
public:
    enum class Service { NotAskedYet, Portal, ScreenSaver, None };

    explicit DBusSleepInhibitor(DBusSleepInhibitorOptions options = {});
    // Releases a held inhibition, waiting a moment for the service to take it: the program is
    // ending and the display must not stay awake after it.
    ~DBusSleepInhibitor() override;

    void setInhibited(bool inhibited) override;

    Service service() const { return m_service; }
    bool isHeld() const { return m_held; }

private:
    // Brings what is held in line with what is wanted, unless a call is under way.
    void reconcile();
    void inhibitThroughPortal();
    void inhibitThroughScreenSaver();
    void release(bool wait);
    void watch(const class QDBusPendingCall &call,
               void (DBusSleepInhibitor::*answered)(QDBusPendingCallWatcher *));
    void portalAnswered(QDBusPendingCallWatcher *watcher);
    void screenSaverAnswered(QDBusPendingCallWatcher *watcher);
    // Watches the owner of the service now in use.
    void watchService(const QString &name);
    void ownerChanged(const QString &name, const QString &oldOwner, const QString &newOwner);

    DBusSleepInhibitorOptions m_options;
    QDBusConnection m_bus;
    QObject m_context; // receives the answers; gone with this object
    Service m_service = Service::NotAskedYet;
    bool m_wanted = false;
    bool m_held = false;
    bool m_pending = false;
    QString m_portalRequest; // the portal's handle for the held inhibition
    uint m_cookie = 0;       // the screen saver's
    QString m_giver;         // the unique bus name of the program that gave what is held
    QDBusServiceWatcher *m_watcher = nullptr;
};

} // namespace lumiko
