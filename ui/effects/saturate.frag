#version 440
// Saturate: the colour grows richer and brighter, then the light fades out from the edges
// inwards.
// effectA: Progress (0..100)
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    vec2 uv = qt_TexCoord0;
    float progress = clamp(ubuf.effectA.x * 0.01, 0.0, 1.0);
    float rich = smoothstep(0.0, 0.5, progress);
    float fading = clamp((progress - 0.45) / 0.55, 0.0, 1.0);

    vec4 color = surface(uv);
    vec3 rgb = color.rgb / max(color.a, 1e-4);
    float grey = dot(rgb, vec3(0.299, 0.587, 0.114));
    rgb = mix(vec3(grey), rgb, 1.0 + 1.6 * rich) * (1.0 + 0.45 * rich);
    color.rgb = clamp(rgb, 0.0, 1.0) * color.a;

    vec2 out2 = uv - 0.5;
    float r2 = 2.0 * dot(out2, out2); // 1 in the corners
    float alpha = 1.0 - smoothstep(0.0, 1.0, fading * 1.45 - 0.45 * (1.0 - r2));
    fragColor = color * (alpha * ubuf.qt_Opacity);
}
