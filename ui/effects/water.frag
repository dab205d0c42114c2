#version 440
// Water: ripples run out from the middle while the light dries up in puddles, from the
// edges inwards. A wet dark rim marks each puddle's shore.
// effectA: Progress (0..100), RandomSeed (0..1)
// foldA: the point's offset from the middle as coordinate * xy + zw
// foldB: ring phase in turns per pixel, phase in turns, push over the height, ring light
// foldC, foldD.x: the noise's turned point as coordinate.x * (x, z) + coordinate.y * (y, w)
//     + foldD.x; foldD.y: the ground's offset from the water level
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    vec2 uv = qt_TexCoord0;
    vec2 d = uv * foldA.xy + foldA.zw;
    float squared = dot(d, d) + 1e-6;
    float inverse = inversesqrt(squared);

    vec2 wave = fastSinCosTurns(squared * inverse * foldB.x + foldB.y);
    // The surface varies down the screen only.
    vec4 color = surface(vec2(0.0, uv.y + d.y * inverse * wave.x * foldB.z));

    // Dry land rises from the corners: the farther out, the sooner it dries.
    vec2 out2 = uv - 0.5;
    float corner = 2.0 * dot(out2, out2);
    vec2 g = uv.x * foldC.xz + uv.y * foldC.yw + foldD.x;
    const float shore = 0.05;
    float above = 0.6 * noise(g) - 0.4 * corner + foldD.y;
    float alpha = ramp(0.0, 1.0 / shore, above);
    float wet = ramp(0.0, 1.0 / 0.03, above) * (1.0 - ramp(0.03, 1.0 / 0.09, above));

    // The factor stays above 0.45, so only the top needs a clamp.
    float light = foldB.w * wave.y - 0.35 * wet;
    color.rgb = min(color.rgb * (1.0 + light), color.a);
    fragColor = color * (alpha * opacity);
}
