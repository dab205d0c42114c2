#version 440
// Crumple: the light creases into triangular facets, each tilted its own way, then balls
// up towards the middle and fades.
// effectA: Progress (0..100), RandomSeed (0..1)
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    vec2 size = max(ubuf.size, vec2(1.0));
    float progress = clamp(ubuf.effectA.x * 0.01, 0.0, 1.0);
    float seed = ubuf.effectA.y * 57.0;
    float creased = smoothstep(0.0, 0.3, progress);
    float shrink = 1.0 - 0.85 * progress * progress;

    vec2 centre = 0.5 * size;
    vec2 px = (qt_TexCoord0 * size - centre) / shrink;

    // Facets: a grid bent by crossing waves, each cell split along a diagonal.
    vec2 g = px / (0.11 * min(size.x, size.y));
    g += 0.35 * vec2(fastSin(g.y * 1.3 + g.x * 0.4 + seed),
                     fastSin(g.x * 1.1 - g.y * 0.5 + seed));
    vec2 cell = floor(g);
    vec2 f = fract(g);
    float facet = hash(cell + (f.x > f.y ? vec2(seed, 0.5) : vec2(0.5, seed)));

    vec2 offset = (vec2(facet, fract(facet * 7.13)) - 0.5) * (0.06 * creased) * size;
    vec2 uv = (px + centre + offset) / size;
    vec2 inside = step(vec2(0.0), uv) * step(uv, vec2(1.0));
    vec4 color = surface(uv);

    float k = 1.0 + creased * 0.55 * (facet - 0.5);
    color.rgb = clamp(color.rgb * k, 0.0, color.a);
    float alpha = inside.x * inside.y * (1.0 - smoothstep(0.6, 1.0, progress));
    fragColor = color * (alpha * ubuf.qt_Opacity);
}
