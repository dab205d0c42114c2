/*
 * Turns a yes/no wish to keep the display awake into D-Bus calls, one inhibit request at a time.
 * setInhibited() records the wish and reconcile() compares it with what is held, then asks or
 * releases. An answer comes back through watch(), which stores the result and reconciles again, so
 * a fallback or a changed wish is acted on there. A successful answer also starts watching the
 * service's bus name, and ownerChanged() drops a lost inhibition and asks the new owner.
 */
#include "DBusSleepInhibitor.h"

#include "DesktopPortal.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QVariantMap>

namespace lumiko {

namespace {
const QString kPortalService = portal::service();
const QString kPortalInhibit = QStringLiteral("org.freedesktop.portal.Inhibit");
const QString kPortalRequest = QStringLiteral("org.freedesktop.portal.Request");
// The portal's flag for "the session going idle" (blanking, locking, suspending for it).
constexpr uint kPortalIdle = 8;

const QString kScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kScreenSaverInterface = QStringLiteral("org.freedesktop.ScreenSaver");
// How long the release at the end may hold the program up, in ms.
constexpr int kFinalReleaseMs = 250;
} // namespace

// m_bus is chosen by reading m_options after the argument has been moved into it, so m_options
// must stay declared ahead of m_bus.
DBusSleepInhibitor::DBusSleepInhibitor(DBusSleepInhibitorOptions options)
    : m_options(std::move(options)),
      m_bus(m_options.bus ? *m_options.bus : QDBusConnection::sessionBus())
{
}

DBusSleepInhibitor::~DBusSleepInhibitor()
{
    if (m_held)
        release(true);
}

void DBusSleepInhibitor::setInhibited(bool inhibited)
{
    m_wanted = inhibited;
    reconcile();
}

void DBusSleepInhibitor::reconcile()
{
    // With a call in flight, m_held is not yet settled. If the wish goes true, then false before
    // the answer, nothing is sent here; the answer sets m_held, and the reconcile() after it
    // releases.
    if (m_pending)
        return;
    if (m_wanted && !m_held) {
        // Before anything has answered, the portal is tried first. With None the wish stays
        // recorded in m_wanted, but no call goes out.
        switch (m_service) {
        case Service::NotAskedYet:
        case Service::Portal:
            inhibitThroughPortal();
            break;
        case Service::ScreenSaver:
            inhibitThroughScreenSaver();
            break;
        case Service::None:
            break;
        }
    } else if (!m_wanted && m_held) {
        release(false);
    }
}

void DBusSleepInhibitor::watch(const QDBusPendingCall &call,
                               void (DBusSleepInhibitor::*answered)(QDBusPendingCallWatcher *))
{
    // Set before control returns to the event loop, so a further setInhibited() cannot start a
    // second request.
    m_pending = true;
    auto *watcher = new QDBusPendingCallWatcher(call, &m_context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_context,
                     [this, answered](QDBusPendingCallWatcher *w) {
                         w->deleteLater();
                         // Must be cleared before reconcile() below, which returns at once while a
                         // call is pending. The answer handler runs in between, so reconcile()
                         // sees the updated m_service and m_held.
                         m_pending = false;
                         (this->*answered)(w);
                         reconcile();
                     });
}

void DBusSleepInhibitor::inhibitThroughPortal()
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(kPortalService, portal::path(), kPortalInhibit, "Inhibit");
    // No parent window handle: the portal then applies the inhibition to the whole session.
    call << QString() << kPortalIdle << QVariantMap{{QStringLiteral("reason"), m_options.reason}};
    watch(m_bus.asyncCall(call, m_options.timeoutMs), &DBusSleepInhibitor::portalAnswered);
}

void DBusSleepInhibitor::portalAnswered(QDBusPendingCallWatcher *watcher)
{
    const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
    if (reply.isValid()) {
        m_service = Service::Portal;
        m_portalRequest = reply.value().path();
        // The reply's sender is the unique bus name, not the well-known one that was called.
        // release() addresses it and ownerChanged() compares against it.
        m_giver = watcher->reply().service();
        m_held = true;
        watchService(kPortalService);
    } else if (m_service == Service::NotAskedYet) {
        // Only the first attempt falls back this way. The reconcile() that follows in watch()
        // makes the screen saver call straight away if the wish still stands.
        m_service = Service::ScreenSaver; // no portal here: the next try asks the screen saver
    }
}

void DBusSleepInhibitor::inhibitThroughScreenSaver()
{
    QDBusMessage call = QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath,
                                                       kScreenSaverInterface, "Inhibit");
    call << m_options.applicationName << m_options.reason;
    watch(m_bus.asyncCall(call, m_options.timeoutMs), &DBusSleepInhibitor::screenSaverAnswered);
}

void DBusSleepInhibitor::screenSaverAnswered(QDBusPendingCallWatcher *watcher)
{
    const QDBusPendingReply<uint> reply = *watcher;
    if (reply.isValid()) {
        // The cookie identifies this inhibition to the screen saver and is handed back in
        // UnInhibit. Zero is not treated specially, since m_held alone says whether one exists.
        m_cookie = reply.value();
        m_giver = watcher->reply().service();
        m_held = true;
        watchService(kScreenSaverService);
    } else {
        m_service = Service::None; // neither service: keep quiet from now on
    }
}

void DBusSleepInhibitor::watchService(const QString &name)
{
    if (m_watcher) {
        // Repeated inhibitions from the same service keep the existing watch. A different name
        // replaces the old one, so one watcher and one connection serve throughout.
        if (m_watcher->watchedServices().contains(name))
            return;
        m_watcher->setWatchedServices({name});
        return;
    }
    m_watcher =
        new QDBusServiceWatcher(name, m_bus, QDBusServiceWatcher::WatchForOwnerChange, &m_context);
    QObject::connect(
        m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, &m_context,
        [this](const QString &service, const QString &oldOwner, const QString &newOwner) {
            ownerChanged(service, oldOwner, newOwner);
        });
}

void DBusSleepInhibitor::ownerChanged(const QString &name, const QString &oldOwner,
                                      const QString &newOwner)
{
    // The program that gave the inhibition is gone, and its inhibition with it.
    if (m_held && oldOwner == m_giver) {
        // For example, if :1.42 gave the inhibition and exits, oldOwner is :1.42 and newOwner is
        // empty: the hold is dropped and nothing is asked. When :1.57 then takes the name,
        // newOwner is set and reconcile() asks again if still wanted.
        m_held = false;
        m_giver.clear();
    }
    if (newOwner.isEmpty())
        return;
    // Back (or another in its place): asked afresh, if the window is in front.
    m_service = name == kPortalService ? Service::Portal : Service::ScreenSaver;
    reconcile();
}

void DBusSleepInhibitor::release(bool wait)
{
    // To the program that gave it: a successor under the same name never gets another's
    // cookie.
    QDBusMessage call;
    // The portal ends an inhibition by closing its request object, the screen saver by taking back
    // the cookie.
    if (m_service == Service::Portal) {
        call = QDBusMessage::createMethodCall(m_giver.isEmpty() ? kPortalService : m_giver,
                                              m_portalRequest, kPortalRequest, "Close");
    } else {
        call = QDBusMessage::createMethodCall(m_giver.isEmpty() ? kScreenSaverService : m_giver,
                                              kScreenSaverPath, kScreenSaverInterface, "UnInhibit");
        call << m_cookie;
    }
    // The state is cleared without looking at the reply, and only after the message has taken its
    // destination from m_giver.
    m_held = false;
    m_giver.clear();
    if (wait)
        m_bus.call(call, QDBus::Block, kFinalReleaseMs);
    else
        m_bus.asyncCall(call, m_options.timeoutMs);
}

} // namespace lumiko
