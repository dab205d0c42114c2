#pragma once

#include "Effect.h"

#include <array>
#include <optional>

namespace lumiko {

// The effects of the light surface, one per entry of the catalogue's list.
class LightEffects {
public:
    LightEffects();

    Effect &operator[](EffectId id) { return m_effects[std::size_t(id)]; }
    const Effect &operator[](EffectId id) const { return m_effects[std::size_t(id)]; }
    Effect &operator[](const EffectDescription &effect) { return (*this)[effectId(effect)]; }
    const Effect &operator[](const EffectDescription &effect) const
    {
        return (*this)[effectId(effect)];
    }

    // The enabled effect; none while the surface is drawn plain.
    std::optional<EffectId> enabled() const;
    // Switches every effect off, in catalogue order.
    void disableAll();

    auto begin() { return m_effects.begin(); }
    auto end() { return m_effects.end(); }
    auto begin() const { return m_effects.begin(); }
    auto end() const { return m_effects.end(); }

private:
    std::array<Effect, EffectCount> m_effects;
};

} // namespace lumiko
