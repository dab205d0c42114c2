#version 440
// Twist: the light is drawn into a vortex at the middle, turning faster and shrinking
// as it goes, and fades at the end.
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

// The values light/effects/Twist.h works out once a tick, under its names; the first of
// them, its Spot, arrives as spot.
#define fadeRate     valueB.x
#define twist        valueB.y
#define growth       valueB.zw
#define spokeShading valueC.x
#define spokeRate    valueC.y
#define fadeOut      valueC.z

void main()
{
    vec2 d = spot;
    float squared = dot(d, d) + 1e-6;
    float len = sqrt(squared);
    // One division gives both 1 / fade and 1 / len.
    float fade = 1.0 + fadeRate * squared;
    float over = 1.0 / (fade * len);
    vec2 sc = fastSinCos(twist * len * over);
    float s = sc.x;
    float c = sc.y;
    vec2 turned = vec2(c * d.x - s * d.y, s * d.x + c * d.y);
    vec2 uv = 0.5 + turned * growth;

    vec2 inside = clamp(uv * 250.0 + 0.5, 0.0, 1.0) * clamp((1.0 - uv) * 250.0 + 0.5, 0.0, 1.0);
    vec4 color = surface(uv);
    // Five spokes: the sine of five times the turned point's bearing, as a complex power.
    vec2 z = turned * (fade * over);
    vec2 z2 = vec2(z.x * z.x - z.y * z.y, 2.0 * z.x * z.y);
    vec2 z4 = vec2(z2.x * z2.x - z2.y * z2.y, 2.0 * z2.x * z2.y);
    float spokes = z4.x * z.y + z4.y * z.x;
    float amount = spokeShading * min(squared * spokeRate, 1.0);
    // The factor stays above 0.75, so only the top needs a clamp.
    color.rgb = min(color.rgb * (1.0 + amount * spokes), color.a);
    float alpha = inside.x * inside.y * fadeOut;
    fragColor = color * (alpha * opacity);
}
