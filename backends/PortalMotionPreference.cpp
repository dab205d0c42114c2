/*
 * Asks the desktop portal over D-Bus for two animation settings and keeps one flag for each;
 * reduced() combines them. The constructor subscribes to changes, then sends an asynchronous
 * ReadAll. Its reply and each later signal take the same path: note reduced(), let take() update
 * the flags, then let announceIfChanged() compare. Replies and signals arrive through the event
 * loop, so the answer is "not reduced" until it runs.
 */
#include "PortalMotionPreference.h"

#include "DesktopPortal.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace lumiko {

namespace {
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGnomeGroup = QStringLiteral("org.gnome.desktop.interface");
const QString kGnomeKey = QStringLiteral("enable-animations");
const QString kKdeGroup = QStringLiteral("org.kde.kdeglobals.KDE");
const QString kKdeKey = QStringLiteral("AnimationDurationFactor");

using SettingsGroups = QMap<QString, QVariantMap>;

// The portal wraps values in one variant more than needed on some versions; unwrap them all.
QVariant unwrap(QVariant value)
{
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    // A value still in its D-Bus form is cast only when it holds a variant; any other type is
    // returned as it is.
    if (value.userType() == qMetaTypeId<QDBusArgument>()) {
        const auto argument = value.value<QDBusArgument>();
        if (argument.currentType() == QDBusArgument::VariantType)
            value = qdbus_cast<QDBusVariant>(argument).variant();
    }
    return value;
}
} // namespace

PortalMotionPreference::PortalMotionPreference(PortalMotionPreferenceOptions options)
    : m_options(std::move(options)),
      m_bus(m_options.bus ? *m_options.bus : QDBusConnection::sessionBus())
{
    // The reply can be turned into SettingsGroups only once this type is registered.
    qDBusRegisterMetaType<SettingsGroups>();
    if (!m_bus.isConnected())
        return;
    // Subscribed before the read is sent, so a change made while the reply is under way is not
    // missed.
    m_bus.connect(portal::service(), portal::path(), kSettings, QStringLiteral("SettingChanged"),
                  this, SLOT(settingChanged(QDBusMessage)));
    QDBusMessage call =
        QDBusMessage::createMethodCall(portal::service(), portal::path(), kSettings, "ReadAll");
    call << QStringList{kGnomeGroup, kKdeGroup};
    // The watcher is this object's child and the handler has this object as its context, so
    // neither outlives it.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_options.timeoutMs), this);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, this,
                     [this](QDBusPendingCallWatcher *w) {
                         w->deleteLater();
                         const QDBusPendingReply<SettingsGroups> reply = *w;
                         if (!reply.isValid())
                             return; // no portal, or one without settings: nothing changes
                         // Noted once before the loop, so a reply holding both settings leads to
                         // one callback at most.
                         const bool before = reduced();
                         const SettingsGroups groups = reply.value();
                         for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
                             for (auto key = group->cbegin(); key != group->cend(); ++key)
                                 take(group.key(), key.key(), key.value());
                         }
                         announceIfChanged(before);
                     });
}

void PortalMotionPreference::setOnChange(std::function<void(bool)> onChange)
{
    // Does not report the current answer; only later changes reach the callback.
    m_onChange = std::move(onChange);
}

bool PortalMotionPreference::take(const QString &group, const QString &key, const QVariant &value)
{
    const QVariant v = unwrap(value);
    if (group == kGnomeGroup && key == kGnomeKey) {
        // An invalid value counts as animations being on.
        m_gnomeOff = v.isValid() && !v.toBool();
        return true;
    }
    if (group == kKdeGroup && key == kKdeKey) {
        bool ok = false;
        const double factor = v.toDouble(&ok);
        // Only a factor of exactly 0 counts: 0.5 leaves the flag false, as does a value that is no
        // number.
        m_kdeOff = ok && factor == 0;
        return true;
    }
    return false;
}

void PortalMotionPreference::settingChanged(const QDBusMessage &message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 3)
        return;
    const bool before = reduced();
    if (take(arguments[0].toString(), arguments[1].toString(), arguments[2]))
        announceIfChanged(before);
}

void PortalMotionPreference::announceIfChanged(bool before)
{
    // If one flag clears while the other is still set, reduced() stays true and nothing is
    // announced.
    if (reduced() != before && m_onChange)
        m_onChange(reduced());
}

} // namespace lumiko
