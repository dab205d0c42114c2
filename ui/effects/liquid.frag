#version 440
// Liquid: the clear window runs down over the light from the top, a wavy edge with drips of
// uneven length and rounded tips hanging from it (their shoulders square: rounding them cost a
// quarter of a plain frame on software renderers). Where it meets the light, a dark meniscus
// with a glossy line just behind it.
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

// The values light/effects/Liquid.h works out once a tick, under its names.
#define surfaceSize valueA.xy
#define edgeTurns   valueA.z
#define edgePhase   valueA.w
#define edgeOffset  valueB.x
#define edgeDepth   valueB.y
#define columns     valueB.z
#define seed        valueB.w
#define longestDrip valueC.x

void main()
{
    vec2 uv = qt_TexCoord0;
    // The running edge: level, gently wavy, reaching past the bottom at the end.
    float below = uv.y * surfaceSize.y + edgeOffset
                + edgeDepth * roughSinTurns(uv.x * edgeTurns + edgePhase);

    const float column = 46.0;
    float here = floor(uv.x * columns);
    // One drip per column, of random width and length, narrow enough that its meniscus and
    // gloss stay within the column. Its number comes from the column alone, so one hash of a
    // single value does, half the cost of hash().
    float fall = fract(here * 0.1031 + seed);
    fall = fract(fall * (fall + 33.33) * 1.618);
    float halfWidth = column * (0.12 + 0.12 * fract(fall * 13.7));
    float x = uv.x * surfaceSize.x - (here + 0.5) * column;
    float y = below - clamp(below, 0.0, max(fall * fall * longestDrip - halfWidth, 0.0));
    // Distance to the drip hanging from the edge: a column with a round end.
    float depth = min(below, sqrt(x * x + y * y + 1e-6) - halfWidth);
    // Smooth bumps from polynomials: cheaper than exponentials on software renderers.
    float alpha = clamp(depth * 0.67 + 0.5, 0.0, 1.0);
    float meniscus = clamp(1.0 - depth * 0.1, 0.0, 1.0);
    float gloss = max(1.0 - (depth - 7.0) * (depth - 7.0) * 0.04, 0.0);
    float k = 1.0 - 0.45 * meniscus * meniscus + 0.35 * gloss;

    vec4 color = surface(uv);
    // The factor stays above 0.55, so only the top needs a clamp.
    color.rgb = min(color.rgb * k, color.a);
    fragColor = color * (alpha * opacity);
}
