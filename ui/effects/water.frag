#version 440
// Water: ripples run out from the middle while the light dries up in puddles, from the
// edges inwards. A wet dark rim marks each puddle's shore.
// effectA: Progress (0..100), RandomSeed (0..1)
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    vec2 size = max(ubuf.size, vec2(1.0));
    float progress = clamp(ubuf.effectA.x * 0.01, 0.0, 1.0);
    float reach = 0.5 * min(size.x, size.y);
    vec2 centre = 0.5 * size;
    vec2 px = qt_TexCoord0 * size;
    vec2 d = px - centre;
    float squared = dot(d, d) + 1e-6;
    float inverse = inversesqrt(squared);
    float r = squared * inverse / reach;

    float rising = min(progress * 1.6, 1.0);
    float swell = 4.0 * rising * (1.0 - rising);
    float arg = r * 18.0 - progress * 40.0;
    vec2 wave = fastSinCos(arg);
    vec2 shift = d * inverse * (0.025 * reach * swell * wave.x);
    vec4 color = surface((px + shift) / size);

    // Dry land rises from the corners: the farther out, the sooner it dries.
    vec2 out2 = d / size;
    float corner = 2.0 * dot(out2, out2);
    vec2 g = mat2(0.8, 0.6, -0.6, 0.8) * px / (0.13 * min(size.x, size.y))
           + ubuf.effectA.y * 43.0;
    float ground = 0.6 * noise(g) + 0.4 * (1.0 - corner);
    const float shore = 0.05;
    float above = ground - mix(-shore - 0.01, 1.01, progress);
    float alpha = smoothstep(0.0, shore, above);
    float wet = smoothstep(0.0, 0.03, above) * (1.0 - smoothstep(0.03, 0.12, above));

    float light = 0.2 * swell * wave.y - 0.35 * wet;
    color.rgb = clamp(color.rgb * (1.0 + light), 0.0, color.a);
    fragColor = color * (alpha * ubuf.qt_Opacity);
}
