#version 440
// Rotate and crumple: the light creases into facets while it spins, shrinks into the
// middle and fades.
// effectA: Progress (0..100), RandomSeed (0..1)
// foldA, foldB.xy: the skewed grid point, turned and shrunk, as coordinate.x * (x, z) +
//     coordinate.y * (y, w) + foldB.xy; foldB.zw: facet shift, seed
// foldC, foldD.xy: the picture's point likewise; foldD.zw: facet shading, fade
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    vec2 uv0 = qt_TexCoord0;
    // Facets of a skewed grid, each cell split along a diagonal and tilted its own way.
    vec2 g = uv0.x * foldA.xz + uv0.y * foldA.yw + foldB.xy;
    vec2 cell = floor(g);
    vec2 f = fract(g);
    float seed = foldB.w;
    float facet = hash(cell + (f.x + f.y > 1.0 ? vec2(seed, 0.5) : vec2(0.5, seed)));

    vec2 uv = uv0.x * foldC.xz + uv0.y * foldC.yw + foldD.xy
            + (vec2(facet, fract(facet * 5.71)) - 0.5) * foldB.z;
    vec2 inside = step(vec2(0.0), uv) * step(uv, vec2(1.0));
    vec4 color = surface(uv);

    // The factor stays above 0.75, so only the top needs a clamp.
    float k = 1.0 + foldD.z * (facet - 0.5);
    color.rgb = min(color.rgb * k, color.a);
    float alpha = inside.x * inside.y * foldD.w;
    fragColor = color * (alpha * opacity);
}
