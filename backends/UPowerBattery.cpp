/*
 * Keeps a cached copy of the display device's properties, so the getters answer at once without a
 * bus call. Full asynchronous reads and change signals both end in take(), which merges the values
 * it is given into the cache; a failed read or the service leaving the bus ends in forget(), which
 * empties it. Both run the change callback only where what the getters give has changed.
 */
#include "UPowerBattery.h"

#include <QDBusArgument>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

#include <algorithm>
#include <cmath>

namespace lumiko {

namespace {
const QString kService = QStringLiteral("org.freedesktop.UPower");
const QString kDisplayDevice = QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice");
const QString kDevice = QStringLiteral("org.freedesktop.UPower.Device");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// Loops because one variant may hold another; a value that is not wrapped comes back as it is.
QVariant unwrap(QVariant value)
{
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

BatteryState stateFrom(const QVariant &value)
{
    bool ok = false;
    const uint number = value.toUInt(&ok);
    // A state of a later UPower than these is as good as none.
    return ok && number <= uint(BatteryState::PendingDischarge) ? BatteryState(number)
                                                                : BatteryState::Unknown;
}
} // namespace

// m_bus is built from m_options, not from the moved-from parameter, so m_options must stay
// declared before it.
UPowerBattery::UPowerBattery(UPowerBatteryOptions options)
    : m_options(std::move(options)),
      m_bus(m_options.bus ? *m_options.bus : QDBusConnection::systemBus())
{
    if (!m_bus.isConnected())
        return;
    // Subscribed before the first read, so that a change made while the read is under way is not
    // missed.
    m_bus.connect(kService, kDisplayDevice, kProperties, QStringLiteral("PropertiesChanged"), this,
                  SLOT(propertiesChanged(QDBusMessage)));
    m_watcher =
        new QDBusServiceWatcher(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) {
                if (newOwner.isEmpty())
                    forget();
                else
                    readAll();
            });
    readAll();
}

void UPowerBattery::readAll()
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kDisplayDevice, kProperties,
                                                       QStringLiteral("GetAll"));
    call << kDevice;
    const quint64 read = ++m_reads;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_options.timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, read](QDBusPendingCallWatcher *finished) {
                // Ahead of the early returns, so that a dropped answer frees its watcher too.
                finished->deleteLater();
                const QDBusPendingReply<QVariantMap> reply = *finished;
                // With reads 1 and 2 under way, m_reads is 2: answer 1 is dropped even if it is an
                // error, and so cannot clear the battery.
                if (read != m_reads)
                    return;
                // No UPower, or one without a display device: no battery.
                if (!reply.isValid()) {
                    forget();
                    return;
                }
                take(reply.value());
            });
}

void UPowerBattery::propertiesChanged(const QDBusMessage &message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 2 || arguments[0].toString() != kDevice)
        return;
    const QVariantMap changed = qdbus_cast<QVariantMap>(arguments[1]);
    take(changed);
    // Properties said to have changed without their values are read again.
    if (arguments.size() >= 3 && !qdbus_cast<QStringList>(arguments[2]).isEmpty())
        readAll();
}

void UPowerBattery::take(const QVariantMap &properties)
{
    // What the getters give, which is what a change is told of: nothing of a battery that is
    // not there.
    const bool present = isPresent();
    const double percentage = this->percentage();
    const BatteryState state = this->state();
    if (const auto it = properties.constFind(QStringLiteral("IsPresent")); it != properties.cend())
        m_present = unwrap(*it).toBool();
    if (const auto it = properties.constFind(QStringLiteral("Percentage"));
        it != properties.cend()) {
        bool ok = false;
        const double value = unwrap(*it).toDouble(&ok);
        // 104 is kept as 100; a NaN would pass through clamp and, being unequal to itself, count
        // as a change each time.
        if (ok && std::isfinite(value))
            m_percentage = std::clamp(value, 0.0, 100.0);
    }
    if (const auto it = properties.constFind(QStringLiteral("State")); it != properties.cend())
        m_state = stateFrom(unwrap(*it));
    // While no battery is present, a charge going from 40 to 50 compares 0 with 0 and stays
    // silent.
    if ((present != isPresent() || percentage != this->percentage() || state != this->state()) &&
        m_onChange)
        m_onChange();
}

void UPowerBattery::forget()
{
    // Noted before the reset, so a second forget() is silent; the callback runs last and sees the
    // emptied state.
    const bool present = m_present;
    m_present = false;
    m_percentage = 0;
    m_state = BatteryState::Unknown;
    if (present && m_onChange)
        m_onChange();
}

} // namespace lumiko
