#version 440
// Spiral swirl: each point turns about the centre by an angle that fades with distance.
// Pinwheel spokes turned the same way shade the light, so an even colour shows the spiral.
// effectA: SpiralStrength (-70..70), AspectRatio, CenterX, CenterY (pixels)
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    vec2 size = max(ubuf.size, vec2(1.0));
    float strength = ubuf.effectA.x;
    vec2 aspect = vec2(max(ubuf.effectA.y, 0.05), 1.0);
    vec2 centre = ubuf.effectA.zw;
    float reach = 0.5 * min(size.x, size.y);

    vec2 d = (qt_TexCoord0 * size - centre) / aspect;
    float r2 = dot(d, d) / (reach * reach);
    float angle = 0.1 * strength / (1.0 + 0.8 * r2);
    vec2 sc = fastSinCos(angle);
    float s = sc.x;
    float c = sc.y;
    vec2 q = vec2(c * d.x - s * d.y, s * d.x + c * d.y);
    vec4 color = surface((centre + q * aspect) / size);

    // Six spokes: the sine of six times the turned point's bearing, as a complex power.
    vec2 z = q * inversesqrt(dot(q, q) + 1e-6);
    vec2 z3 = vec2(z.x * z.x - z.y * z.y, 2.0 * z.x * z.y);
    z3 = vec2(z3.x * z.x - z3.y * z.y, z3.x * z.y + z3.y * z.x);
    float spokes = 2.0 * z3.x * z3.y;
    float amount = 0.24 * min(abs(strength) * 0.125, 1.0) * min(r2 * 66.0, 1.0);
    color.rgb = clamp(color.rgb * (1.0 + amount * spokes), 0.0, color.a);
    fragColor = color * ubuf.qt_Opacity;
}
