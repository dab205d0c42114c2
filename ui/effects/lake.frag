#version 440
// A lake's surface: three trains of waves crossing, moving with time. They shift the picture
// and their slopes light and shade it. The water is calm at time 0 and rises over the
// first few steps.
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

// The values light/effects/Lake.h works out once a tick, under its names.
#define firstSlope  valueA.xy
#define firstPhase  valueA.z
#define secondSlope valueB.xy
#define secondPhase valueB.z
#define thirdSlope  valueC.xy
#define thirdPhase  valueC.z
#define shifts      valueD.xyz
#define rise        valueD.w

void main()
{
    vec2 uv = qt_TexCoord0;
    vec2 w1 = fastSinCosTurns(dot(uv, firstSlope) + firstPhase);
    vec2 w2 = fastSinCosTurns(dot(uv, secondSlope) + secondPhase);
    vec2 w3 = fastSinCosTurns(dot(uv, thirdSlope) + thirdPhase);
    // The surface varies down the screen only.
    float y = uv.y + shifts.x * w1.x + shifts.y * w2.x + shifts.z * w3.x;
    vec4 color = surface(vec2(0.0, y));

    // The factor stays above 0.72, so only the top needs a clamp.
    float light = rise * (0.13 * w1.y + 0.09 * w2.y + 0.06 * w3.y);
    color.rgb = min(color.rgb * (1.0 + light), color.a);
    fragColor = color * opacity;
}
