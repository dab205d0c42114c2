#version 440
// Crumple: the light creases into triangular facets, each tilted its own way, then balls
// up towards the middle and fades.
// effectA: Progress (0..100), RandomSeed (0..1)
// foldA: the grid point as coordinate * xy + zw
// foldB: 1 / shrink and the picture's offset, facet shift, seed
// foldC: the factor as y + x * facet, fade, seed in turns
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    // Facets: a grid bent by crossing waves, each cell split along a diagonal.
    vec2 g = qt_TexCoord0 * foldA.xy + foldA.zw;
    g += 0.35 * vec2(fastSinTurns(g.y * 0.20690143 + g.x * 0.06366198 + foldC.w),
                     fastSinTurns(g.x * 0.17507044 - g.y * 0.07957747 + foldC.w));
    vec2 cell = floor(g);
    vec2 f = fract(g);
    float seed = foldB.w;
    float facet = hash(cell + (f.x > f.y ? vec2(seed, 0.5) : vec2(0.5, seed)));

    vec2 uv = qt_TexCoord0 * foldB.x + foldB.y
            + (vec2(facet, fract(facet * 7.13)) - 0.5) * foldB.z;
    vec2 inside = step(vec2(0.0), uv) * step(uv, vec2(1.0));
    vec4 color = surface(uv);

    // The factor stays above 0.72, so only the top needs a clamp.
    float k = foldC.y + foldC.x * facet;
    color.rgb = min(color.rgb * k, color.a);
    float alpha = inside.x * inside.y * foldC.z;
    fragColor = color * (alpha * opacity);
}
