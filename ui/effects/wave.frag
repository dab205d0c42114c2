#version 440
// A lake's surface: three trains of waves crossing, moving with time. They shift the picture
// and their slopes light and shade it. The water is calm at time 0 and rises over the
// first few steps.
// effectA: Time (0..2048), WaveSize (pixels)
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    vec2 size = max(ubuf.size, vec2(1.0));
    float time = max(ubuf.effectA.x, 0.0);
    float waveSize = max(ubuf.effectA.y, 1.0);
    float rise = smoothstep(0.0, 16.0, time);

    vec2 px = qt_TexCoord0 * size;
    float k = 6.28318531 / waveSize;
    float a1 = dot(px, vec2(0.28, 0.96)) * k + time * 0.25;
    float a2 = dot(px, vec2(-0.6, 0.8)) * k * 0.73 + time * 0.19;
    float a3 = dot(px, vec2(0.95, -0.31)) * k * 1.37 - time * 0.31;
    vec2 w1 = fastSinCos(a1);
    vec2 w2 = fastSinCos(a2);
    vec2 w3 = fastSinCos(a3);
    vec2 shift = (vec2(0.28, 0.96) * w1.x * 0.1 + vec2(-0.6, 0.8) * w2.x * 0.08
                  + vec2(0.95, -0.31) * w3.x * 0.04) * waveSize * rise;
    vec4 color = surface((px + shift) / size);

    float light = rise * (0.13 * w1.y + 0.09 * w2.y + 0.06 * w3.y);
    color.rgb = clamp(color.rgb * (1.0 + light), 0.0, color.a);
    fragColor = color * ubuf.qt_Opacity;
}
