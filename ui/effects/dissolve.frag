#version 440
// Dissolve: a cloudy noise decides where the light goes first. Where it is going, an edge
// glows and a darker band follows it, so the holes show on an even colour too.
// effectA: Progress (0..100), RandomSeed (0..1)
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    vec2 size = max(ubuf.size, vec2(1.0));
    float progress = clamp(ubuf.effectA.x * 0.01, 0.0, 1.0);
    // One layer of lattice noise, its grid bent by crossing waves so no straight runs show.
    vec2 p = qt_TexCoord0 * size / (0.07 * min(size.x, size.y)) + ubuf.effectA.y * 71.0;
    p += 0.6 * vec2(fastSin(p.y * 1.7), fastSin(p.x * 1.3));
    float n = noise(p);

    const float edge = 0.07;
    float threshold = mix(-0.25, 1.01, progress);
    float above = n - threshold;
    float alpha = smoothstep(0.0, edge, above);
    float glow = 1.0 - smoothstep(0.0, 0.06, above);
    float scorch = smoothstep(0.03, 0.08, above) * (1.0 - smoothstep(0.08, 0.2, above));

    vec4 color = surface(qt_TexCoord0);
    color.rgb = clamp(color.rgb * (1.0 + 0.55 * glow - 0.3 * scorch), 0.0, color.a);
    fragColor = color * (alpha * ubuf.qt_Opacity);
}
