#version 440
// Liquid: the clear window runs down over the light from the top, a wavy edge with drips of
// uneven length and rounded tips hanging from it. Where it meets the light, a dark meniscus
// with a glossy line just behind it.
// effectA: Progress (0..100), RandomSeed (0..1)
// foldA: width, height, edge wave in turns per coordinate and its phase
// foldB: the edge's offset and wave depth in pixels, columns across, seed
// foldC.x: the longest drip's length in pixels
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

// Distance from a point to a drip hanging from the edge: a column with a round end.
float drip(vec2 at, float halfWidth, float fall)
{
    vec2 d = vec2(at.x, at.y - clamp(at.y, 0.0, max(fall - halfWidth, 0.0)));
    return sqrt(dot(d, d) + 1e-6) - halfWidth;
}

void main()
{
    vec2 uv = qt_TexCoord0;
    // The running edge: level, gently wavy, reaching past the bottom at the end.
    float below = uv.y * foldA.y + foldB.x
                + foldB.y * fastSinTurns(uv.x * foldA.z + foldA.w);

    // One drip per column, of random width and length, narrow enough that its meniscus and
    // gloss stay within the column.
    const float column = 46.0;
    float here = floor(uv.x * foldB.z);
    float fall = hash(vec2(here, foldB.w));
    float halfWidth = column * (0.12 + 0.12 * fract(fall * 13.7));
    fall *= fall * foldC.x;
    float x = uv.x * foldA.x - (here + 0.5) * column;
    float depth = min(below, drip(vec2(x, below), halfWidth, fall));
    // Round the corners where a drip leaves the edge.
    const float fillet = 8.0;
    float h = max(1.0 - abs(depth - below) * (1.0 / fillet), 0.0);
    depth -= h * h * fillet * 0.25;

    float alpha = clamp(depth * 0.67 + 0.5, 0.0, 1.0);
    // Smooth bumps from polynomials: cheaper than exponentials on software renderers.
    float meniscus = clamp(1.0 - depth * 0.1, 0.0, 1.0);
    float gloss = max(1.0 - (depth - 7.0) * (depth - 7.0) * 0.04, 0.0);
    float wet = clamp(1.0 - below * (1.0 / 60.0), 0.0, 1.0);
    // The factor stays above 0.4, so only the top needs a clamp.
    float k = 1.0 - 0.45 * meniscus * meniscus * meniscus + 0.35 * gloss * gloss
            - 0.15 * wet * wet;

    vec4 color = surface(uv);
    color.rgb = min(color.rgb * k, color.a);
    fragColor = color * (alpha * opacity);
}
