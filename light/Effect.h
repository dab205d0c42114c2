#pragma once

#include "LightCatalogue.h"

#include <array>

namespace lumiko {

// Which way the tick moves an effect's animated parameter next.
enum class Direction : std::uint8_t { Rising, Falling };

// One effect of the light surface: an enable switch, the direction of its animation, and
// single-precision parameters that clamp to their range and ignore a write of the value they
// already hold. Its names and ranges come from the catalogue; it stores only values.
class Effect {
public:
    Effect(EffectId id, const EffectDescription &entry);

    const EffectDescription &entry() const { return *m_entry; }
    EffectId id() const { return m_id; }
    int parameterCount() const { return m_entry->parameterCount; }
    const ParameterDescription &parameter(int index) const
    {
        return m_entry->parameters[std::size_t(index)];
    }

    float value(int index) const { return m_values[std::size_t(index)]; }
    // Stores value clamped to the range. Returns true when the stored value changed.
    bool setValue(int index, float value);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    Direction direction() const { return m_direction; }
    void setDirection(Direction direction) { m_direction = direction; }

private:
    EffectId m_id;
    const EffectDescription *m_entry;
    std::array<float, MaxParameters> m_values{};
    bool m_enabled = false;
    Direction m_direction = Direction::Rising;
};

} // namespace lumiko
