#version 440
// Absorption: a cloudy noise decides where the light goes first. Where it is going, an edge
// glows and a darker band follows it, so the holes show on an even colour too.
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

// The values light/effects/Absorption.h works out once a tick, under its names.
#define latticeAcross valueA.xy
#define latticeDown   valueA.zw
#define threshold     valueB.x
#define seed          valueB.y

void main()
{
    // One layer of lattice noise, its grid turned so that no runs along the screen's edges
    // show.
    vec2 p = qt_TexCoord0.x * latticeAcross + qt_TexCoord0.y * latticeDown + seed;
    float above = latticeNoise(p) - threshold;

    // The edge fades in over 0.07 of the noise. Behind it, one parabola in the distance
    // makes both the glow (up to 1.55 at the edge) and the darker band after it (down to
    // 0.75 at 0.096), where separate ramps would cost twice as much.
    float alpha = clamp(above * (1.0 / 0.07), 0.0, 1.0);
    float near = clamp(1.0 - above * (1.0 / 0.15), 0.0, 1.0);
    float k = 1.0 + near * (1.944 * near - 1.394);

    vec4 color = surface(qt_TexCoord0);
    // The factor stays above 0.75, so only the top needs a clamp.
    color.rgb = min(color.rgb * k, color.a);
    fragColor = color * (alpha * opacity);
}
