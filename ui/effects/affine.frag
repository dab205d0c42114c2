#version 440
// Rotation: the picture turns about the surface's middle and is scaled there; corners it
// no longer covers are clear. As it turns, light falls across it from one side and its
// edges cast a soft shade, so an even colour shows the turn too.
// effectA: Rotation (degrees), Scale
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    vec2 size = max(ubuf.size, vec2(1.0));
    float angle = radians(ubuf.effectA.x);
    float scale = max(ubuf.effectA.y, 0.01);
    vec2 centre = 0.5 * size;

    vec2 d = qt_TexCoord0 * size - centre;
    vec2 sc = fastSinCos(angle);
    float s = sc.x;
    float c = sc.y;
    vec2 q = vec2(c * d.x + s * d.y, -s * d.x + c * d.y) / scale + centre;

    // Distance to the picture's nearest edge, in screen pixels.
    vec2 edge = min(q, size - q) * scale;
    float nearest = min(edge.x, edge.y);
    float alpha = clamp(nearest + 0.5, 0.0, 1.0);
    vec4 color = surface(q / size);

    float turned = smoothstep(0.0, 0.17, abs(angle));
    float shade = 14.0 / (14.0 + max(nearest, 0.0));
    float across = (q.x / size.x - 0.5) * 2.0;
    float k = (1.0 + 0.22 * s * across) * (1.0 - 0.3 * turned * shade * shade);
    color.rgb = clamp(color.rgb * k, 0.0, color.a);
    fragColor = color * (alpha * ubuf.qt_Opacity);
}
