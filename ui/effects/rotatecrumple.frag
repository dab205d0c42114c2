#version 440
// Rotate and crumple: the light creases into facets while it spins, shrinks into the
// middle and fades.
// effectA: Progress (0..100), RandomSeed (0..1)
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    vec2 size = max(ubuf.size, vec2(1.0));
    float progress = clamp(ubuf.effectA.x * 0.01, 0.0, 1.0);
    float seed = ubuf.effectA.y * 57.0;
    float creased = smoothstep(0.0, 0.25, progress);
    float shrink = 1.0 - 0.9 * progress;
    float angle = progress * (3.0 + 3.0 * ubuf.effectA.y);

    vec2 centre = 0.5 * size;
    vec2 d = qt_TexCoord0 * size - centre;
    vec2 sc = fastSinCos(angle);
    float s = sc.x;
    float c = sc.y;
    vec2 px = vec2(c * d.x + s * d.y, -s * d.x + c * d.y) / shrink;

    // Facets of a skewed grid, each cell split along a diagonal and tilted its own way.
    vec2 g = px / (0.09 * min(size.x, size.y));
    g.x += 0.5 * g.y;
    vec2 cell = floor(g);
    vec2 f = fract(g);
    float facet = hash(cell + (f.x + f.y > 1.0 ? vec2(seed, 0.5) : vec2(0.5, seed)));

    vec2 offset = (vec2(facet, fract(facet * 5.71)) - 0.5) * (0.05 * creased) * size;
    vec2 uv = (px + centre + offset) / size;
    vec2 inside = step(vec2(0.0), uv) * step(uv, vec2(1.0));
    vec4 color = surface(uv);

    float k = 1.0 + creased * 0.5 * (facet - 0.5);
    color.rgb = clamp(color.rgb * k, 0.0, color.a);
    float alpha = inside.x * inside.y * (1.0 - smoothstep(0.55, 1.0, progress));
    fragColor = color * (alpha * ubuf.qt_Opacity);
}
