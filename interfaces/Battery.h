#pragma once

#include <functional>

namespace lumiko {

// How the battery is doing, as UPower's Device.State says it (the same numbers).
enum class BatteryState {
    Unknown = 0,
    Charging = 1,
    Discharging = 2,
    Empty = 3,
    FullyCharged = 4,
    PendingCharge = 5,
    PendingDischarge = 6,
};

// Whether the phone lives on its battery in that state: not plugged in, or plugged in to
// too weak a charger to hold the level.
constexpr bool drainsBattery(BatteryState state)
{
    return state == BatteryState::Discharging || state == BatteryState::Empty ||
           state == BatteryState::PendingDischarge;
}

// The battery the light draws on, for holding back a light that would empty it.
class Battery {
public:
    virtual ~Battery() = default;
    // Whether there is a battery to speak of: none on a desktop, nor until it is known.
    virtual bool isPresent() const = 0;
    // Its charge, 0 to 100; 0 where there is none.
    virtual double percentage() const = 0;
    virtual BatteryState state() const = 0;
    // Called whenever any of the three changes.
    virtual void setOnChange(std::function<void()> onChange) = 0;
};

// A machine without a battery, or one this program cannot ask about.
class NoBattery final : public Battery {
public:
    bool isPresent() const override { return false; }
    double percentage() const override { return 0; }
    BatteryState state() const override { return BatteryState::Unknown; }
    void setOnChange(std::function<void()>) override {}
};

} // namespace lumiko
