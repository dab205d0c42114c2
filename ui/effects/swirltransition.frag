#version 440
// Swirl away: the light is drawn into a vortex at the middle, turning faster and shrinking
// as it goes, and fades at the end.
// effectA: Progress (0..100), Strength (-50..50)
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    vec2 size = max(ubuf.size, vec2(1.0));
    float progress = clamp(ubuf.effectA.x * 0.01, 0.0, 1.0);
    float strength = ubuf.effectA.y;
    vec2 centre = 0.5 * size;
    float reach = 0.5 * min(size.x, size.y);

    vec2 d = qt_TexCoord0 * size - centre;
    float squared = dot(d, d) + 1e-6;
    float r2 = squared / (reach * reach);
    float angle = 0.6 * strength * progress / (1.0 + 0.6 * r2);
    vec2 sc = fastSinCos(angle);
    float s = sc.x;
    float c = sc.y;
    vec2 q = vec2(c * d.x - s * d.y, s * d.x + c * d.y) * (1.0 + 3.0 * progress * progress);
    vec2 uv = (centre + q) / size;

    vec2 inside = clamp(uv * 250.0 + 0.5, 0.0, 1.0) * clamp((1.0 - uv) * 250.0 + 0.5, 0.0, 1.0);
    vec4 color = surface(uv);
    // Five spokes: the sine of five times the turned point's bearing, as a complex power.
    vec2 z = vec2(c * d.x - s * d.y, s * d.x + c * d.y) * inversesqrt(squared);
    vec2 z2 = vec2(z.x * z.x - z.y * z.y, 2.0 * z.x * z.y);
    vec2 z4 = vec2(z2.x * z2.x - z2.y * z2.y, 2.0 * z2.x * z2.y);
    float spokes = z4.x * z.y + z4.y * z.x;
    float amount = 0.25 * smoothstep(0.0, 0.2, progress) * min(r2 * 66.0, 1.0);
    color.rgb = clamp(color.rgb * (1.0 + amount * spokes), 0.0, color.a);
    float alpha = inside.x * inside.y * (1.0 - smoothstep(0.6, 1.0, progress));
    fragColor = color * (alpha * ubuf.qt_Opacity);
}
