#version 440
// A pinch: inside the radius the picture is drawn in towards the centre, as if the surface
// were cloth pulled into a dimple. Radial folds gather towards the middle, which darkens,
// so an even colour shows the pinch too.
// effectA: Strength (0..20), Radius (share of the short side), AspectRatio, CenterX
// effectB: CenterY (pixels)
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    vec2 size = max(ubuf.size, vec2(1.0));
    float strength = max(ubuf.effectA.x, 0.0);
    float radius = max(ubuf.effectA.y * min(size.x, size.y), 1.0);
    vec2 aspect = vec2(max(ubuf.effectA.z, 0.05), 1.0);
    vec2 centre = vec2(ubuf.effectA.w, ubuf.effectB.x);

    vec2 d = (qt_TexCoord0 * size - centre) / aspect;
    float squared = dot(d, d) + 1e-6;
    float inverse = inversesqrt(squared);
    float f = clamp(1.0 - squared * inverse / radius, 0.0, 1.0);
    float f2 = f * f;
    vec4 color = surface((centre + d * aspect * (1.0 + 0.12 * strength * f2)) / size);

    // Ten folds: the sine of ten times the bearing, as a complex power.
    vec2 z = d * inverse;
    vec2 z2 = vec2(z.x * z.x - z.y * z.y, 2.0 * z.x * z.y);
    vec2 z4 = vec2(z2.x * z2.x - z2.y * z2.y, 2.0 * z2.x * z2.y);
    vec2 z5 = vec2(z4.x * z.x - z4.y * z.y, z4.x * z.y + z4.y * z.x);
    float folds = 2.0 * z5.x * z5.y;

    float amount = strength * 0.05;
    float k = 1.0 - 0.45 * amount * f2 + 1.1 * min(amount * 1.5, 1.0) * f * (1.0 - f) * folds;
    color.rgb = clamp(color.rgb * k, 0.0, color.a);
    fragColor = color * ubuf.qt_Opacity;
}
