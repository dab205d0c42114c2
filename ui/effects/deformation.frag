#version 440
// Deformation: the light sways from side to side in waves that grow, narrows as it sways, and
// fades. Each wave's slope lights or shades it.
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

// The values light/effects/Deformation.h works out once a tick, under its names.
#define firstWaves  valueA.x
#define firstPhase  valueA.y
#define secondWaves valueA.z
#define secondPhase valueA.w
#define widen       valueB.x
#define widenOffset valueB.y
#define firstSway   valueB.z
#define secondSway  valueB.w
#define sharpness   valueC.x
#define firstLight  valueC.y
#define secondLight valueC.z
#define fade        valueC.w

void main()
{
    vec2 uv = qt_TexCoord0;
    vec2 w1 = fastSinCosTurns(firstWaves * uv.y + firstPhase);
    vec2 w2 = fastSinCosTurns(secondWaves * uv.y + secondPhase);
    float x = uv.x * widen + widenOffset + firstSway * w1.x + secondSway * w2.x;

    float pixels = sharpness;
    float inside = clamp(x * pixels + 0.5, 0.0, 1.0) * clamp((1.0 - x) * pixels + 0.5, 0.0, 1.0);
    vec4 color = surface(vec2(clamp(x, 0.0, 1.0), uv.y));

    // The factor stays above 0.7, so only the top needs a clamp.
    float light = firstLight * w1.y + secondLight * w2.y;
    color.rgb = min(color.rgb * (1.0 + light), color.a);
    fragColor = color * (inside * fade * opacity);
}
