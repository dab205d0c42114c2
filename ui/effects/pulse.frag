#version 440
// Pulse: inside the radius the picture is drawn in towards the centre, as if the surface
// were cloth pulled into a dimple. Radial folds gather towards the middle, which darkens,
// so an even colour shows the pull too.
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

// The values light/effects/Pulse.h works out once a tick, under its names; the first of
// them, its Spot, arrives as spot.
#define overRadius  valueB.x
#define centreY     valueB.y
#define overHeight  valueB.z
#define pull        valueB.w
#define darkening   valueC.x
#define foldShading valueC.y

void main()
{
    vec2 d = spot;
    float squared = dot(d, d) + 1e-6;
    float f = clamp(1.0 - sqrt(squared) * overRadius, 0.0, 1.0);
    float f2 = f * f;
    // The surface varies down the screen only.
    vec4 color = surface(vec2(0.0, centreY + d.y * (overHeight + pull * f2)));

    // Ten folds: the sine of ten times the bearing, as the fifth power of the point's square
    // over its length squared.
    vec2 w = vec2(d.x * d.x - d.y * d.y, 2.0 * d.x * d.y) * (1.0 / squared);
    vec2 w2 = vec2(w.x * w.x - w.y * w.y, 2.0 * w.x * w.y);
    vec2 w4 = vec2(w2.x * w2.x - w2.y * w2.y, 2.0 * w2.x * w2.y);
    float folds = w4.x * w.y + w4.y * w.x;

    // The factor stays above 0.27, so only the top needs a clamp.
    float k = 1.0 - darkening * f2 + foldShading * f * (1.0 - f) * folds;
    color.rgb = min(color.rgb * k, color.a);
    fragColor = color * opacity;
}
