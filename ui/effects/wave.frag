#version 440
// Wave: ripples run out from the middle while the light dries up in puddles, from the
// edges inwards. A wet dark rim marks each puddle's shore.
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

// The values light/effects/Wave.h works out once a tick, under its names; the first of
// them, its Spot, arrives as spot.
#define ringTurnsPerPixel valueB.x
#define phaseTurns        valueB.y
#define push              valueB.z
#define ringLight         valueB.w
#define latticeAcross     valueC.xy
#define latticeDown       valueC.zw
#define seed              valueD.x
#define groundOffset      valueD.y

void main()
{
    vec2 uv = qt_TexCoord0;
    vec2 d = spot;
    float squared = dot(d, d) + 1e-6;
    float inverse = inversesqrt(squared);

    // The rings only shade and push: the parabolas alone rise and fall closely enough.
    vec2 wave = roughSinCosTurns(squared * inverse * ringTurnsPerPixel + phaseTurns);
    // The surface varies down the screen only.
    vec4 color = surface(vec2(0.0, uv.y + d.y * inverse * wave.x * push));

    // Dry land rises from the corners: the farther out, the sooner it dries.
    vec2 g = uv.x * latticeAcross + uv.y * latticeDown + seed;
    vec2 out2 = uv - 0.5;
    float above = 0.6 * latticeNoise(g) - 0.8 * dot(out2, out2) + groundOffset;
    // The shore fades in over 0.05; a wet rim peaks just inside it.
    float alpha = clamp(above * (1.0 / 0.05), 0.0, 1.0);
    float wet = max(1.0 - abs(above - 0.03) * (1.0 / 0.04), 0.0);

    // The factor stays above 0.45, so only the top needs a clamp.
    float light = ringLight * wave.y - 0.35 * wet;
    color.rgb = min(color.rgb * (1.0 + light), color.a);
    fragColor = color * (alpha * opacity);
}
