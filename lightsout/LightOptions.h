#pragma once

#include <QDBusConnection>
#include <QString>

#include <optional>

namespace lumiko {

// What every light of this machine is set up with: the bus logind answers on, and the guard
// that puts the light back should the program not.
struct LightOptions {
    // The bus logind answers on. Unset: the system bus.
    std::optional<QDBusConnection> bus;
    // How long a logind call at the end may take before it counts as failed.
    int busTimeoutMs = 250;
    // The address of that bus for the light guard, which connects on its own; empty: the
    // system bus.
    QString busAddress;
    // The light guard to start before the light first changes; unset: the one installed with
    // the program, empty: none.
    std::optional<QString> guardProgram;
    // The bus of the user's service manager, asked to give the guard a scope of its own;
    // unset: the guard stays this process's child.
    std::optional<QDBusConnection> userManagerBus;
};

} // namespace lumiko
