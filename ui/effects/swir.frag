#version 440
// A swirl in rings: neighbouring rings turn opposite ways, more rings as Rings rises.
// Spokes turned with the rings shade the light into a zigzag that an even colour shows.
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

// The values light/effects/Swir.h works out once a tick, under its names; the first of
// them, its Spot, arrives as spot.
#define ringTurnsPerPixel valueB.x
#define twist             valueB.y
#define fadeRate          valueB.z
#define centreY           valueB.w
#define spokeShading      valueC.x
#define spokeRate         valueC.y
#define overHeight        valueC.z

void main()
{
    vec2 d = spot;
    float squared = dot(d, d) + 1e-6;
    float len = sqrt(squared);
    // One division gives both 1 / fade and 1 / squared.
    float fade = 1.0 + fadeRate * len;
    float over = 1.0 / (fade * squared);
    float angle = twist * fastSinTurns(ringTurnsPerPixel * len) * squared * over;
    // The angle stays within 1.2 radians: short series are close enough.
    float a2 = angle * angle;
    float s = angle * (1.0 - a2 * (0.16666667 - a2 * 0.00833333));
    float c = 1.0 - a2 * (0.5 - a2 * 0.04166667);
    vec2 q = vec2(c * d.x - s * d.y, s * d.x + c * d.y);
    // The surface varies down the screen only.
    vec4 color = surface(vec2(0.0, centreY + q.y * overHeight));

    // Eight spokes: the sine of eight times the turned point's bearing, as the square of its
    // square over its length squared.
    vec2 w = vec2(q.x * q.x - q.y * q.y, 2.0 * q.x * q.y) * (fade * over);
    w = vec2(w.x * w.x - w.y * w.y, 2.0 * w.x * w.y);
    float spokes = 2.0 * w.x * w.y;
    float amount = spokeShading * min(len * spokeRate, 1.0);
    // The factor stays above 0.78, so only the top needs a clamp.
    color.rgb = min(color.rgb * (1.0 + amount * spokes), color.a);
    fragColor = color * opacity;
}
