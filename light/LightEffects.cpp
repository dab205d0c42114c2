#include "LightEffects.h"

namespace {
// Centre of the centred distortions, in pixels from the surface's top-left corner.
constexpr float kCentre = 150;
constexpr float kFar = 1e6f;

// A transition with no settings of its own.
Effect transition(const char *name)
{
    return Effect(QString::fromLatin1(name), {{QStringLiteral("Progress"), 0, 100, 0}});
}
} // namespace

LightEffects::LightEffects()
    : m_effects{{
          Effect(QStringLiteral("SwirlEffect1"),
                 {{QStringLiteral("SpiralStrength"), -70, 70, 0},
                  {QStringLiteral("AspectRatio"), 0.5f, 2, 1},
                  {QStringLiteral("CenterX"), -kFar, kFar, kCentre},
                  {QStringLiteral("CenterY"), -kFar, kFar, kCentre}}),
          Effect(QStringLiteral("WrapEffect1"),
                 {{QStringLiteral("LeftControl1"), 0, 1, 0},
                  {QStringLiteral("LeftControl2"), 0, 1, 0},
                  {QStringLiteral("RightControl1"), 0, 1, 0},
                  {QStringLiteral("RightControl2"), 0, 1, 0},
                  {QStringLiteral("LeftStart"), 0, 1, 0},
                  {QStringLiteral("LeftEnd"), 0, 1, 0},
                  {QStringLiteral("RightStart"), 0, 1, 1},
                  {QStringLiteral("RightEnd"), 0, 1, 1}}),
          Effect(QStringLiteral("BandsEffect1"),
                 {{QStringLiteral("BandDensity"), 0, 150, 0},
                  {QStringLiteral("BandIntensity"), -1, 1, 0.2f}}),
          Effect(QStringLiteral("RippleEffect1"),
                 {{QStringLiteral("Frequency"), 0, 100, 0},
                  {QStringLiteral("Amplitude"), 0, 1, 1},
                  {QStringLiteral("Phase"), -20, 20, 0},
                  {QStringLiteral("AspectRatio"), 0.5f, 2, 1.5f},
                  {QStringLiteral("CenterX"), -kFar, kFar, kCentre},
                  {QStringLiteral("CenterY"), -kFar, kFar, kCentre}}),
          Effect(QStringLiteral("WaveEffect1"),
                 {{QStringLiteral("Time"), 0, 2048, 0},
                  {QStringLiteral("WaveSize"), 32, 256, 64}}),
          Effect(QStringLiteral("BandedSwirlEffect1"),
                 {{QStringLiteral("Bands"), 0, 20, 0},
                  {QStringLiteral("Strength"), -100, 100, 70},
                  {QStringLiteral("AspectRatio"), 0.5f, 2, 1.5f},
                  {QStringLiteral("CenterX"), -kFar, kFar, kCentre},
                  {QStringLiteral("CenterY"), -kFar, kFar, kCentre}}),
          Effect(QStringLiteral("PinchEffect1"),
                 {{QStringLiteral("Strength"), 0, 20, 0},
                  {QStringLiteral("Radius"), 0, 1, 0.5f},
                  {QStringLiteral("AspectRatio"), 0.5f, 2, 1.5f},
                  {QStringLiteral("CenterX"), -kFar, kFar, kCentre},
                  {QStringLiteral("CenterY"), -kFar, kFar, kCentre}}),
          Effect(QStringLiteral("TilerEffect1"),
                 {{QStringLiteral("VerticalTileCount"), 0, 20, 0},
                  {QStringLiteral("HorizontalTileCount"), 0, 20, 0},
                  {QStringLiteral("HorizontalOffset"), 0, 100, 0},
                  {QStringLiteral("VerticalOffset"), 0, 100, 0}}),
          Effect(QStringLiteral("BloodTransitionEffect1"),
                 {{QStringLiteral("Progress"), 0, 100, 0},
                  {QStringLiteral("RandomSeed"), 0, 1, 0.3f}}),
          Effect(QStringLiteral("CrumpleTransitionEffect1"),
                 {{QStringLiteral("Progress"), 0, 100, 0},
                  {QStringLiteral("RandomSeed"), 0, 1, 0.3f}}),
          Effect(QStringLiteral("DissolveTransitionEffect1"),
                 {{QStringLiteral("Progress"), 0, 100, 0},
                  {QStringLiteral("RandomSeed"), 0, 1, 0.3f}}),
          Effect(QStringLiteral("WiggleTransitionEffect1"),
                 {{QStringLiteral("Progress"), 0, 100, 0},
                  {QStringLiteral("RandomSeed"), 0, 1, 0.3f}}),
          Effect(QStringLiteral("RotateCrumpleTransitionEffect1"),
                 {{QStringLiteral("Progress"), 0, 100, 0},
                  {QStringLiteral("RandomSeed"), 0, 1, 0.3f}}),
          transition("SaturateTransitionEffect1"),
          Effect(QStringLiteral("SwirlTransitionEffect1"),
                 {{QStringLiteral("Progress"), 0, 100, 0},
                  {QStringLiteral("Strength"), -50, 50, 10}}),
          Effect(QStringLiteral("WaterTransitionEffect1"),
                 {{QStringLiteral("Progress"), 0, 100, 0},
                  {QStringLiteral("RandomSeed"), 0, 1, 0.3f}}),
          transition("WaveTransitionEffect1"),
          Effect(QStringLiteral("AffineTransformEffect1"),
                 {{QStringLiteral("Rotation"), -180, 180, 0},
                  {QStringLiteral("Scale"), 0.05f, 4, 1}}),
      }}
{
}

int LightEffects::enabledIndex() const
{
    for (int i = 0; i < EffectCount; ++i) {
        if (m_effects[std::size_t(i)].Enabled)
            return i;
    }
    return -1;
}
