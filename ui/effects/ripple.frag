#version 440
// Rings spreading from the centre: the picture is pushed in and out along the radius, and
// each ring's slope lights or shades it, so an even colour shows the rings too.
// effectA: Frequency (0..100), Amplitude, Phase, AspectRatio
// effectB: CenterX, CenterY (pixels)
// foldA: the point's offset from the centre, aspect undone, as coordinate * xy + zw
// foldB: ring phase in turns per pixel, phase in turns, 0.6 / reach, push over the height
// foldC.x: the rings' light
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    vec2 d = qt_TexCoord0 * foldA.xy + foldA.zw;
    float len = sqrt(dot(d, d) + 1e-6);
    // One division gives the fade over the length: fade = len * over.
    float over = 1.0 / (len * (1.0 + foldB.z * len));

    vec2 wave = fastSinCosTurns(len * foldB.x + foldB.y);
    // The surface varies down the screen only.
    vec4 color = surface(vec2(0.0, qt_TexCoord0.y + d.y * wave.x * over * foldB.w));

    // Amplitude is at most 1, so the factor stays above 0.74: only the top needs a clamp.
    float light = foldC.x * wave.y * len * over;
    color.rgb = min(color.rgb * (1.0 + light), color.a);
    fragColor = color * opacity;
}
