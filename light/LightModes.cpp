/*
 * Steps the screen light through its modes and names them. Each step stops the timer, clears what
 * the previous mode left in the effects, sets up whatever the new mode needs and then starts the
 * timer again. Mode 0 is plain light and leaves the timer stopped.
 */
#include "ScreenLight.h"

#include "Timer.h"

namespace {
constexpr const char *kModeNames[ScreenLight::ModeCount] = {
    "LIGHT",    "DISCO",      "SPIRAL",      "BLINDS",     "BASS",        "LAKE",
    "SWIR",     "PULSE",      "BELTS",       "LIQUID",     "EVAPORATION", "ABSORPTION",
    "DEFORMATION", "DIVING",  "FADE",        "TWIST",      "WAVE",        "DRILLING",
    "FLIPPING", "STRETCHING", "BLINKING",
};

// The effect each of modes 2 to 19 animates.
constexpr EffectId kModeEffect[] = {
    EffectId::SwirlEffect1,
    EffectId::BandsEffect1,
    EffectId::RippleEffect1,
    EffectId::WaveEffect1,
    EffectId::BandedSwirlEffect1,
    EffectId::PinchEffect1,
    EffectId::TilerEffect1,
    EffectId::BloodTransitionEffect1,
    EffectId::CrumpleTransitionEffect1,
    EffectId::DissolveTransitionEffect1,
    EffectId::WiggleTransitionEffect1,
    EffectId::RotateCrumpleTransitionEffect1,
    EffectId::SaturateTransitionEffect1,
    EffectId::SwirlTransitionEffect1,
    EffectId::WaterTransitionEffect1,
    EffectId::WaveTransitionEffect1,
    EffectId::AffineTransformEffect1,
    EffectId::WrapEffect1,
};
constexpr int kIdleIntervalMs = 60;
constexpr int kDiscoIntervalMs = 120;
constexpr int kBlinkIntervalMs = 500;
} // namespace

ScreenLight::ScreenLight(Timer &efekt, std::uint32_t seed) : m_efekt(efekt), m_random(seed) {}

QString ScreenLight::modeName(int mode)
{
    // The mode indexes the table unchecked, so it must lie in 0 to ModeCount - 1.
    return QString::fromLatin1(kModeNames[mode]);
}

void ScreenLight::ResetEffects()
{
    m_efekt.setInterval(kIdleIntervalMs);
    for (int i = 0; i < EffectCount; ++i)
        effects.at(i).Enabled = false;
}

QString ScreenLight::advanceMode()
{
    LightMode = (LightMode + 1) % ModeCount;
    m_efekt.stop();
    // Must come before the switch: it restores the 60 ms interval, which only modes 1 and 20
    // override, and disables every effect before one is enabled.
    ResetEffects();

    switch (LightMode) {
    case 0:
        SecondPaletteOn = 0;
        iColor2Visible = false;
        Color = fillColor;
        Color1 = fillColor;
        break;
    case 1:
        m_efekt.setInterval(kDiscoIntervalMs);
        SecondPaletteOn = 0;
        iColor2Visible = false;
        DiscoIndex = 0;
        break;
    case 20:
        m_efekt.setInterval(kBlinkIntervalMs);
        BlinkToggle = 0;
        PrimaryColor = 0xFFFF0000;
        SecondaryColor = 0xFF000000;
        break;
    default: {
        // Modes 6 to 19 leave the second palette flags alone, so stepping on from mode 5 keeps
        // that palette on.
        if (LightMode <= 5) {
            SecondPaletteOn = 1;
            iColor2Visible = true;
            if (LightMode == 2)
                iColor2InFront = true;
        }
        // The table starts at mode 2, hence the offset: mode 7 reads entry 5, PinchEffect1.
        Effect &effect = effects[kModeEffect[LightMode - 2]];
        // The wrap effect moves its four control points together; the others one parameter.
        const int animated = LightMode == 19 ? 4 : 1;
        for (int i = 0; i < animated; ++i)
            effect.set(i, 0);
        effect.Enabled = true;
        break;
    }
    }

    if (LightMode != 0)
        m_efekt.start();
    return modeName(LightMode);
}
