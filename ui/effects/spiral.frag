#version 440
// Spiral: each point turns about the centre by an angle that fades with distance.
// Pinwheel spokes turned the same way shade the light, so an even colour shows the spiral.
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

// The values light/effects/Spiral.h works out once a tick, under its names; the first of
// them, its Spot, arrives as spot.
#define overReachSquared valueB.x
#define twist            valueB.y
#define spokeShading     valueB.z
#define centreY          valueB.w
#define overHeight       valueC.x

void main()
{
    vec2 d = spot;
    float squared = dot(d, d) + 1e-6;
    float r2 = squared * overReachSquared;
    // One division gives both 1 / fade and 1 / squared.
    float fade = 1.0 + 0.8 * r2;
    float over = 1.0 / (fade * squared);
    vec2 sc = fastSinCos(twist * squared * over);
    float s = sc.x;
    float c = sc.y;
    vec2 q = vec2(c * d.x - s * d.y, s * d.x + c * d.y);
    // The surface varies down the screen only.
    vec4 color = surface(vec2(0.0, centreY + q.y * overHeight));

    // Six spokes: the sine of six times the turned point's bearing, as the cube of its
    // square over its length squared (the turn keeps the length).
    vec2 w = vec2(q.x * q.x - q.y * q.y, 2.0 * q.x * q.y) * (fade * over);
    vec2 w2 = vec2(w.x * w.x - w.y * w.y, 2.0 * w.x * w.y);
    float spokes = w2.x * w.y + w2.y * w.x;
    float amount = spokeShading * min(r2 * 66.0, 1.0);
    // The factor stays above 0.76, so only the top needs a clamp.
    color.rgb = min(color.rgb * (1.0 + amount * spokes), color.a);
    fragColor = color * opacity;
}
