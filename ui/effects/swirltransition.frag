#version 440
// Swirl away: the light is drawn into a vortex at the middle, turning faster and shrinking
// as it goes, and fades at the end.
// effectA: Progress (0..100), Strength (-50..50)
// foldA: the point's offset from the middle as coordinate * xy + zw
// foldB: 0.6 / reach squared, the angle at the middle, growth over the size
// foldC: spoke shading, 66 / reach squared, fade
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    vec2 d = spot;
    float squared = dot(d, d) + 1e-6;
    float len = sqrt(squared);
    // One division gives both 1 / fade and 1 / len.
    float fade = 1.0 + foldB.x * squared;
    float over = 1.0 / (fade * len);
    vec2 sc = fastSinCos(foldB.y * len * over);
    float s = sc.x;
    float c = sc.y;
    vec2 turned = vec2(c * d.x - s * d.y, s * d.x + c * d.y);
    vec2 uv = 0.5 + turned * foldB.zw;

    vec2 inside = clamp(uv * 250.0 + 0.5, 0.0, 1.0) * clamp((1.0 - uv) * 250.0 + 0.5, 0.0, 1.0);
    vec4 color = surface(uv);
    // Five spokes: the sine of five times the turned point's bearing, as a complex power.
    vec2 z = turned * (fade * over);
    vec2 z2 = vec2(z.x * z.x - z.y * z.y, 2.0 * z.x * z.y);
    vec2 z4 = vec2(z2.x * z2.x - z2.y * z2.y, 2.0 * z2.x * z2.y);
    float spokes = z4.x * z.y + z4.y * z.x;
    float amount = foldC.x * min(squared * foldC.y, 1.0);
    // The factor stays above 0.75, so only the top needs a clamp.
    color.rgb = min(color.rgb * (1.0 + amount * spokes), color.a);
    float alpha = inside.x * inside.y * foldC.z;
    fragColor = color * (alpha * opacity);
}
