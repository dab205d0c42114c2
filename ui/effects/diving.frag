#version 440
// Diving: the light creases into facets while it spins, shrinks into the
// middle and fades.
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

// The values light/effects/Diving.h works out once a tick, under its names.
#define latticeAcross valueA.xy
#define latticeDown   valueA.zw
#define latticeOffset valueB.xy
#define facetShift    valueB.z
#define seed          valueB.w
#define pictureAcross valueC.xy
#define pictureDown   valueC.zw
#define pictureOffset valueD.xy
#define facetLight    valueD.z
#define fade          valueD.w

void main()
{
    vec2 uv0 = qt_TexCoord0;
    // Facets of a skewed grid, each cell split along a diagonal and tilted its own way.
    vec2 g = uv0.x * latticeAcross + uv0.y * latticeDown + latticeOffset;
    vec2 cell = floor(g);
    vec2 f = fract(g);
    float facet = hash(cell + (f.x + f.y > 1.0 ? vec2(seed, 0.5) : vec2(0.5, seed)));

    vec2 uv = uv0.x * pictureAcross + uv0.y * pictureDown + pictureOffset
            + (vec2(facet, fract(facet * 5.71)) - 0.5) * facetShift;
    vec2 inside = step(vec2(0.0), uv) * step(uv, vec2(1.0));
    vec4 color = surface(uv);

    // The factor stays above 0.75, so only the top needs a clamp.
    float k = 1.0 + facetLight * (facet - 0.5);
    color.rgb = min(color.rgb * k, color.a);
    float alpha = inside.x * inside.y * fade;
    fragColor = color * (alpha * opacity);
}
