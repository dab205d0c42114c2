#version 440
// Rotation: the picture turns about the surface's middle and is scaled there; corners it
// no longer covers are clear. As it turns, light falls across it from one side and its
// edges cast a soft shade, so an even colour shows the turn too.
// effectA: Rotation (degrees), Scale
// foldA, foldB.xy: the picture's point in screen pixels, as coordinate.x * (x, z) +
//     coordinate.y * (y, w) + foldB.xy; foldB.zw: the picture's size in screen pixels
// foldC.xyz: the picture's y likewise; foldC.w, foldD.xy: the light across likewise
// foldD.z: the edge shade's depth
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    vec2 uv = qt_TexCoord0;
    vec2 e = uv.x * foldA.xz + uv.y * foldA.yw + foldB.xy;

    // Distance to the picture's nearest edge, in screen pixels.
    vec2 edge = min(e, foldB.zw - e);
    float nearest = min(edge.x, edge.y);
    float alpha = clamp(nearest + 0.5, 0.0, 1.0);
    // The surface varies down the screen only.
    vec4 color = surface(vec2(0.0, dot(uv, foldC.xy) + foldC.z));

    float shade = 14.0 / (14.0 + max(nearest, 0.0));
    float across = dot(uv, foldD.xy) + foldC.w;
    // The factor stays above 0.54, so only the top needs a clamp.
    float k = across * (1.0 - foldD.z * shade * shade);
    color.rgb = min(color.rgb * k, color.a);
    fragColor = color * (alpha * opacity);
}
