#version 440
// Fade: the colour grows richer and brighter while the light gathers in the middle, then
// the light fades out from the edges inwards.
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

// The values light/effects/Fade.h works out once a tick, under its names.
#define greyWeight  valueA.x
#define colorWeight valueA.y
#define glowDepth   valueA.z
#define dimDepth    valueA.w
#define fadeOffset  valueB.x

void main()
{
    vec2 uv = qt_TexCoord0;
    vec4 color = surface(uv);
    vec3 rgb = color.rgb / max(color.a, 1e-4);
    float grey = dot(rgb, vec3(0.299, 0.587, 0.114));
    rgb = clamp(grey * greyWeight + rgb * colorWeight, 0.0, 1.0);

    vec2 out2 = uv - 0.5;
    float r2 = 2.0 * dot(out2, out2); // 0 in the middle, 1 in the corners
    // A colour with no richer or brighter left in it (white, full red, black) still shows
    // the change: dark colours glow in the middle in their own hue (black in white), and
    // the edges dim, the first sign of the fade to come.
    float peak = max(max(rgb.r, rgb.g), rgb.b);
    vec3 hue = mix(vec3(1.0), rgb / max(peak, 1e-3), clamp(peak * 4.0, 0.0, 1.0));
    rgb = mix(rgb, hue, glowDepth * (1.0 - peak) * (1.0 - ramp(0.0, 1.0 / 0.6, r2)));
    rgb *= 1.0 - dimDepth * ramp(0.15, 1.0 / 0.85, r2);
    color.rgb = rgb * color.a;

    float alpha = 1.0 - smoothstep(0.0, 1.0, fadeOffset + 0.45 * r2);
    fragColor = color * (alpha * opacity);
}
