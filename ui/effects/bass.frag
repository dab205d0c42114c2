#version 440
// Rings spreading from the centre: the picture is pushed in and out along the radius, and
// each ring's slope lights or shades it, so an even colour shows the rings too.
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

// The values light/effects/Bass.h works out once a tick, under its names; the first of
// them, its Spot, arrives as spot.
#define ringTurnsPerPixel valueB.x
#define phaseTurns        valueB.y
#define fadeRate          valueB.z
#define push              valueB.w
#define ringLight         valueC.x

void main()
{
    vec2 d = spot;
    float len = sqrt(dot(d, d) + 1e-6);
    // One division gives the fade over the length: fade = len * over.
    float over = 1.0 / (len * (1.0 + fadeRate * len));

    vec2 ring = fastSinCosTurns(len * ringTurnsPerPixel + phaseTurns);
    // The surface varies down the screen only.
    vec4 color = surface(vec2(0.0, qt_TexCoord0.y + d.y * ring.x * over * push));

    // Amplitude is at most 1, so the factor stays above 0.74: only the top needs a clamp.
    float light = ringLight * ring.y * len * over;
    color.rgb = min(color.rgb * (1.0 + light), color.a);
    fragColor = color * opacity;
}
