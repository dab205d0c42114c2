#version 440
// Wiggle: the light sways from side to side in waves that grow, narrows as it sways, and
// fades. Each wave's slope lights or shades it.
// effectA: Progress (0..100), RandomSeed (0..1)
// foldA: each wave's phase in turns, as y * x + y and y * z + w
// foldB: the picture's x as coordinate.x * x + y + z * sway1 + w * sway2
// foldC: width in pixels after narrowing, each wave's light, fade
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    vec2 uv = qt_TexCoord0;
    vec2 w1 = fastSinCosTurns(foldA.x * uv.y + foldA.y);
    vec2 w2 = fastSinCosTurns(foldA.z * uv.y + foldA.w);
    float x = uv.x * foldB.x + foldB.y + foldB.z * w1.x + foldB.w * w2.x;

    float pixels = foldC.x;
    float inside = clamp(x * pixels + 0.5, 0.0, 1.0) * clamp((1.0 - x) * pixels + 0.5, 0.0, 1.0);
    vec4 color = surface(vec2(clamp(x, 0.0, 1.0), uv.y));

    // The factor stays above 0.7, so only the top needs a clamp.
    float light = foldC.y * w1.y + foldC.z * w2.y;
    color.rgb = min(color.rgb * (1.0 + light), color.a);
    fragColor = color * (inside * foldC.w * opacity);
}
