#version 440
// A swirl in rings: neighbouring rings turn opposite ways, more rings as Bands rises.
// Spokes turned with the rings shade the light into a zigzag that an even colour shows.
// effectA: Bands (0..20), Strength, AspectRatio, CenterX (pixels)
// effectB: CenterY (pixels)
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    vec2 size = max(ubuf.size, vec2(1.0));
    float bands = max(ubuf.effectA.x, 0.0);
    float strength = ubuf.effectA.y;
    vec2 aspect = vec2(max(ubuf.effectA.z, 0.05), 1.0);
    vec2 centre = vec2(ubuf.effectA.w, ubuf.effectB.x);
    float reach = 0.5 * min(size.x, size.y);

    vec2 d = (qt_TexCoord0 * size - centre) / aspect;
    float squared = dot(d, d) + 1e-6;
    float r = squared * inversesqrt(squared) / reach;
    float angle = 0.012 * strength * fastSin(1.6 * bands * r) / (1.0 + 0.35 * r);
    // The angle stays within 1.2 radians: short series are close enough.
    float a2 = angle * angle;
    float s = angle * (1.0 - a2 * (0.16666667 - a2 * 0.00833333));
    float c = 1.0 - a2 * (0.5 - a2 * 0.04166667);
    vec2 q = vec2(c * d.x - s * d.y, s * d.x + c * d.y);
    vec4 color = surface((centre + q * aspect) / size);

    // Eight spokes: the sine of eight times the turned point's bearing, as a complex power.
    vec2 z = q * inversesqrt(squared);
    z = vec2(z.x * z.x - z.y * z.y, 2.0 * z.x * z.y);
    z = vec2(z.x * z.x - z.y * z.y, 2.0 * z.x * z.y);
    float spokes = 2.0 * z.x * z.y;
    float amount = 0.22 * min(bands * 0.5, 1.0) * min(r * 10.0, 1.0);
    color.rgb = clamp(color.rgb * (1.0 + amount * spokes), 0.0, color.a);
    fragColor = color * ubuf.qt_Opacity;
}
