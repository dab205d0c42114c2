#version 440
// Rings spreading from the centre: the picture is pushed in and out along the radius, and
// each ring's slope lights or shades it, so an even colour shows the rings too.
// effectA: Frequency (0..100), Amplitude, Phase, AspectRatio
// effectB: CenterX, CenterY (pixels)
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    vec2 size = max(ubuf.size, vec2(1.0));
    float frequency = max(ubuf.effectA.x, 0.0);
    float amplitude = ubuf.effectA.y;
    vec2 aspect = vec2(max(ubuf.effectA.w, 0.05), 1.0);
    vec2 centre = ubuf.effectB.xy;
    float reach = 0.5 * min(size.x, size.y);

    vec2 px = qt_TexCoord0 * size;
    vec2 d = (px - centre) / aspect;
    float squared = dot(d, d) + 1e-6;
    float inverse = inversesqrt(squared);
    float r = squared * inverse / reach;
    float arg = r * frequency * 0.5 - ubuf.effectA.z;
    float fade = 1.0 / (1.0 + 0.6 * r);

    vec2 wave = fastSinCos(arg);
    float push = amplitude * 0.04 * reach * wave.x * fade;
    vec4 color = surface((px + d * inverse * aspect * push) / size);

    float light = 0.26 * amplitude * min(frequency / 12.0, 1.0) * wave.y * fade;
    color.rgb = clamp(color.rgb * (1.0 + light), 0.0, color.a);
    fragColor = color * ubuf.qt_Opacity;
}
