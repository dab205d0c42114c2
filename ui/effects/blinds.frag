#version 440
// Blinds: bright horizontal slats, like light through blinds: more of them as the density rises,
// each a bright slat with a dimmer gap. Density 0 leaves the light plain.
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

// The values light/effects/Blinds.h works out once a tick, under its names.
#define slats     valueA.x
#define gapLight  valueA.y
#define slatLight valueA.z

void main()
{
    vec2 uv = qt_TexCoord0;

    // A raised cosine per slat, from a parabola on its phase (cheaper than cos).
    float t = fract(slats * uv.y) - 0.5;
    float arch = 1.0 - 4.0 * t * t;
    arch *= arch;
    float slat = arch * arch * arch;
    float k = gapLight + slatLight * slat;

    vec4 color = surface(uv);
    color.rgb = clamp(color.rgb * k, 0.0, color.a);
    fragColor = color * opacity;
}
