/*
 * Advances the light by one step per tick() call, with LightMode choosing the rule. Modes 1 and 20
 * change the surface's colours, while modes 2 to 19 move parameter 0 of one effect, mode 19 taking
 * three more along. Between calls the state lives in the effects' values and Tag, where 1 means
 * falling, and in BlinkToggle. Mode 0 changes nothing.
 */
#include "ScreenLight.h"

namespace {
constexpr QRgb kDiscoColours[10] = {
    0xFF87CEEB, // sky blue
    0xFFFF0000, // red
    0xFFFFFF00, // yellow
    0xFF00FF00, // lime
    0xFFFFC0CB, // pink
    0xFFA9A9A9, // dark grey
    0xFFFFA500, // orange
    0xFFFFD700, // gold
    0xFFEE82EE, // violet
    0xFF800080, // purple
};

struct PingPong {
    EffectId effect;
    float step;
    // Must be a whole number of steps from 0, since the turn is found by equality: steps of 2
    // reach 100 after 50 ticks.
    float top;
};
// Modes 3 to 18: the parameter swings between 0 and top.
constexpr PingPong kPingPong[] = {
    {EffectId::BandsEffect1, 1, 150},
    {EffectId::RippleEffect1, 2, 100},
    {EffectId::WaveEffect1, 1, 100},
    {EffectId::BandedSwirlEffect1, 1, 20},
    {EffectId::PinchEffect1, 1, 20},
    {EffectId::TilerEffect1, 1, 20},
    {EffectId::BloodTransitionEffect1, 1, 100},
    {EffectId::CrumpleTransitionEffect1, 1, 100},
    {EffectId::DissolveTransitionEffect1, 1, 100},
    {EffectId::WiggleTransitionEffect1, 1, 100},
    {EffectId::RotateCrumpleTransitionEffect1, 1, 100},
    {EffectId::SaturateTransitionEffect1, 1, 100},
    {EffectId::SwirlTransitionEffect1, 1, 100},
    {EffectId::WaterTransitionEffect1, 1, 100},
    {EffectId::WaveTransitionEffect1, 1, 100},
    {EffectId::AffineTransformEffect1, 1, 100},
};
} // namespace

void ScreenLight::setEvenLight(QRgb c)
{
    Color = c;
    Color1 = c;
}

void ScreenLight::tick()
{
    switch (LightMode) {
    case 0:
        return;
    case 1: {
        // Both ends are included, matching the table's ten entries; the same colour can come up
        // twice running.
        std::uniform_int_distribution<int> index(0, 9);
        DiscoIndex = index(m_random);
        PrimaryColor = kDiscoColours[DiscoIndex];
        setEvenLight(PrimaryColor);
        return;
    }
    case 2: {
        Effect &swirl = effects[EffectId::SwirlEffect1];
        // Runs from -70 to 69: the step that makes 70 is replaced by -70 at once, so a cycle lasts
        // 140 ticks.
        swirl.set(0, swirl.get(0) + 1);
        if (swirl.get(0) == 70)
            swirl.set(0, -70);
        return;
    }
    case 19:
        stretch();
        return;
    case 20:
        if (BlinkToggle == 0) {
            BlinkToggle = 1;
            setEvenLight(PrimaryColor);
        } else {
            BlinkToggle = 0;
            setEvenLight(SecondaryColor);
        }
        return;
    default: {
        // Mode 3 reads row 0 and mode 18 row 15, so the table's order must follow the mode
        // numbers.
        const PingPong &rule = kPingPong[LightMode - 3];
        pingPong(rule.effect, rule.step, rule.top);
        return;
    }
    }
}

void ScreenLight::pingPong(EffectId id, float step, float top)
{
    Effect &effect = effects[id];
    effect.set(0, effect.Tag == 1 ? effect.get(0) - step : effect.get(0) + step);
    if (effect.get(0) == top)
        effect.Tag = 1;
    if (effect.get(0) == 0)
        effect.Tag = 0;
}

void ScreenLight::stretch()
{
    Effect &wrap = effects[EffectId::WrapEffect1];
    // The sum is formed in extended precision and rounded once to single precision, which
    // leaves the value just off the tenths; the bounds are reached only through the clamp.
    const long double tenth = 0.1L;
    const long double current = wrap.get(0);
    wrap.set(0, float(wrap.Tag == 1 ? current - tenth : current + tenth));
    // Parameters 1 to 3 copy parameter 0, so the turn below needs to test only that one.
    for (int i = 1; i < 4; ++i)
        wrap.set(i, wrap.get(0));
    if (wrap.get(0) == 1)
        wrap.Tag = 1;
    if (wrap.get(0) == 0)
        wrap.Tag = 0;
}
