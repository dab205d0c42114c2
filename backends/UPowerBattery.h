#pragma once

#include "Battery.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QVariantMap>

#include <optional>

class QDBusServiceWatcher;

namespace lumiko {

struct UPowerBatteryOptions {
    // The bus UPower answers on. Unset: the system bus.
    std::optional<QDBusConnection> bus;
    int timeoutMs = 2000;
};

// The battery as UPower sums it up in its DisplayDevice (what a shell's battery icon shows):
// read when made, without waiting, and followed through PropertiesChanged. UPower started
// later is read then; UPower gone leaves no battery until it is back.
class UPowerBattery final : public QObject, public Battery {
    Q_OBJECT
public:
    explicit UPowerBattery(UPowerBatteryOptions options = {});

    bool isPresent() const override { return m_present; }
    double percentage() const override { return m_present ? m_percentage : 0; }
    BatteryState state() const override { return m_present ? m_state : BatteryState::Unknown; }
    void setOnChange(std::function<void()> onChange) override { m_onChange = std::move(onChange); }

private Q_SLOTS:
    // PropertiesChanged(interface, changed, invalidated).
    void propertiesChanged(const QDBusMessage &message);

private:
    // Asks for every property again; the answer replaces what is known.
    void readAll();
    // Takes the properties given; announces a change if they made one.
    void take(const QVariantMap &properties);
    void forget();

    UPowerBatteryOptions m_options;
    QDBusConnection m_bus;
    QDBusServiceWatcher *m_watcher = nullptr;
    std::function<void()> m_onChange;
    // Answers to a read older than the last one are dropped: UPower may have changed since.
    quint64 m_reads = 0;
    bool m_present = false;
    double m_percentage = 0;
    BatteryState m_state = BatteryState::Unknown;
};

} // namespace lumiko
