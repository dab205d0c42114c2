/*
 * Creates the fixed set of effects, and scans or disables them.
 */
#include "LightEffects.h"

#include <utility>

namespace lumiko {

namespace {
template <std::size_t... I> std::array<Effect, EffectCount> makeEffects(std::index_sequence<I...>)
{
    // The pack expands to one Effect per index, so slot i holds id i, which operator[] relies on.
    return {Effect(EffectId(I), *Effects[I])...};
}
} // namespace

LightEffects::LightEffects() : m_effects(makeEffects(std::make_index_sequence<EffectCount>())) {}

std::optional<EffectId> LightEffects::enabled() const
{
    for (const Effect &e : m_effects) {
        if (e.isEnabled())
            return e.id();
    }
    return std::nullopt;
}

void LightEffects::disableAll()
{
    for (Effect &e : m_effects)
        e.setEnabled(false);
}

} // namespace lumiko
