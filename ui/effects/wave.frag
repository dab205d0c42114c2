#version 440
// A lake's surface: three trains of waves crossing, moving with time. They shift the picture
// and their slopes light and shade it. The water is calm at time 0 and rises over the
// first few steps.
// effectA: Time (0..2048), WaveSize (pixels)
// foldA..foldC: each train's phase in turns, as coordinate.x * x + coordinate.y * y + z
// foldD: each train's shift over the height, then the rise
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    vec2 uv = qt_TexCoord0;
    vec2 w1 = fastSinCosTurns(dot(uv, foldA.xy) + foldA.z);
    vec2 w2 = fastSinCosTurns(dot(uv, foldB.xy) + foldB.z);
    vec2 w3 = fastSinCosTurns(dot(uv, foldC.xy) + foldC.z);
    // The surface varies down the screen only.
    float y = uv.y + foldD.x * w1.x + foldD.y * w2.x + foldD.z * w3.x;
    vec4 color = surface(vec2(0.0, y));

    // The factor stays above 0.72, so only the top needs a clamp.
    float light = foldD.w * (0.13 * w1.y + 0.09 * w2.y + 0.06 * w3.y);
    color.rgb = min(color.rgb * (1.0 + light), color.a);
    fragColor = color * opacity;
}
