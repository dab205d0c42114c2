#version 440
// Wiggle: the light sways from side to side in waves that grow, narrows as it sways, and
// fades. Each wave's slope lights or shades it.
// effectA: Progress (0..100), RandomSeed (0..1)
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    vec2 uv = qt_TexCoord0;
    vec2 size = max(ubuf.size, vec2(1.0));
    float progress = clamp(ubuf.effectA.x * 0.01, 0.0, 1.0);
    float waves = 3.0 + 4.0 * ubuf.effectA.y;

    float arg = 6.28318531 * waves * uv.y + 14.0 * progress;
    float arg2 = 6.28318531 * (waves * 0.37) * uv.y - 9.0 * progress;
    vec2 w1 = fastSinCos(arg);
    vec2 w2 = fastSinCos(arg2);
    float sway = progress * (0.16 * w1.x + 0.06 * w2.x);
    float narrow = 1.0 - 0.55 * progress;
    float x = 0.5 + (uv.x - 0.5 - sway) / narrow;

    float pixels = 0.5 * size.x * narrow;
    float inside = clamp(x * pixels + 0.5, 0.0, 1.0) * clamp((1.0 - x) * pixels + 0.5, 0.0, 1.0);
    vec4 color = surface(vec2(clamp(x, 0.0, 1.0), uv.y));

    float light = min(progress * 4.0, 1.0) * (0.22 * w1.y + 0.08 * w2.y);
    color.rgb = clamp(color.rgb * (1.0 + light), 0.0, color.a);
    float alpha = inside * (1.0 - smoothstep(0.5, 1.0, progress));
    fragColor = color * (alpha * ubuf.qt_Opacity);
}
