#version 440
// Evaporation: the light creases into triangular facets, each tilted its own way, then balls
// up towards the middle and fades.
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

// The values light/effects/Evaporation.h works out once a tick, under its names; the first of
// them, its Spot, arrives as spot.
#define zoom       valueB.x
#define zoomOffset valueB.y
#define facetShift valueB.z
#define seed       valueB.w
#define facetLight valueC.x
#define plainLight valueC.y
#define fade       valueC.z
#define seedTurns  valueC.w

void main()
{
    // Facets: a grid bent by crossing waves, each cell split along a diagonal.
    vec2 g = spot;
    g += 0.35 * vec2(fastSinTurns(g.y * 0.20690143 + g.x * 0.06366198 + seedTurns),
                     fastSinTurns(g.x * 0.17507044 - g.y * 0.07957747 + seedTurns));
    vec2 cell = floor(g);
    vec2 f = fract(g);
    float facet = hash(cell + (f.x > f.y ? vec2(seed, 0.5) : vec2(0.5, seed)));

    vec2 uv = qt_TexCoord0 * zoom + zoomOffset
            + (vec2(facet, fract(facet * 7.13)) - 0.5) * facetShift;
    vec2 inside = step(vec2(0.0), uv) * step(uv, vec2(1.0));
    vec4 color = surface(uv);

    // The factor stays above 0.72, so only the top needs a clamp.
    float k = plainLight + facetLight * facet;
    color.rgb = min(color.rgb * k, color.a);
    float alpha = inside.x * inside.y * fade;
    fragColor = color * (alpha * opacity);
}
