#version 440
// Bright horizontal bands, like light through blinds: more of them as the density rises,
// each a bright slat with a dimmer gap. Density 0 leaves the light plain.
// effectA: BandDensity (0..150), BandIntensity (-1..1)
// foldA: bands, then the factor as y + z * slat
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    vec2 uv = qt_TexCoord0;

    // A raised cosine per band, from a parabola on the band's phase (cheaper than cos).
    float t = fract(foldA.x * uv.y) - 0.5;
    float wave = 1.0 - 4.0 * t * t;
    wave *= wave;
    float slat = wave * wave * wave;
    float k = foldA.y + foldA.z * slat;

    vec4 color = surface(uv);
    color.rgb = clamp(color.rgb * k, 0.0, color.a);
    fragColor = color * opacity;
}
