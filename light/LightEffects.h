#pragma once

#include "Effect.h"

#include <array>

// The eighteen effects of the light surface, in the order they are switched off.
enum class EffectId {
    SwirlEffect1,
    WrapEffect1,
    BandsEffect1,
    RippleEffect1,
    WaveEffect1,
    BandedSwirlEffect1,
    PinchEffect1,
    TilerEffect1,
    BloodTransitionEffect1,
    CrumpleTransitionEffect1,
    DissolveTransitionEffect1,
    WiggleTransitionEffect1,
    RotateCrumpleTransitionEffect1,
    SaturateTransitionEffect1,
    SwirlTransitionEffect1,
    WaterTransitionEffect1,
    WaveTransitionEffect1,
    AffineTransformEffect1,
};
inline constexpr int EffectCount = 18;

// Each effect's animated parameter is its parameter 0; the wrap effect animates its four
// control points (0 to 3) together. The rest are fixed settings.
class LightEffects {
public:
    LightEffects();

    Effect &operator[](EffectId id) { return m_effects[std::size_t(id)]; }
    const Effect &operator[](EffectId id) const { return m_effects[std::size_t(id)]; }
    Effect &at(int index) { return m_effects[std::size_t(index)]; }
    const Effect &at(int index) const { return m_effects[std::size_t(index)]; }

    // Index of the enabled effect, or -1 when the surface is drawn plain.
    int enabledIndex() const;

private:
    std::array<Effect, EffectCount> m_effects;
};
