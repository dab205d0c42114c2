#version 440
// Flipping: the picture turns about the surface's middle and is scaled there; corners it
// no longer covers are clear. As it turns, light falls across it from one side and its
// edges cast a soft shade, so an even colour shows the turn too.
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

// The values light/effects/Flipping.h works out once a tick, under its names.
#define pictureAcross valueA.xy
#define pictureDown   valueA.zw
#define pictureOffset valueB.xy
#define pictureSize   valueB.zw
#define surfaceSlope  valueC.xy
#define surfaceOffset valueC.z
#define lightOffset   valueC.w
#define lightSlope    valueD.xy
#define edgeShade     valueD.z

void main()
{
    vec2 uv = qt_TexCoord0;
    vec2 e = uv.x * pictureAcross + uv.y * pictureDown + pictureOffset;

    // Distance to the picture's nearest edge, in screen pixels.
    vec2 edge = min(e, pictureSize - e);
    float nearest = min(edge.x, edge.y);
    float alpha = clamp(nearest + 0.5, 0.0, 1.0);
    // The surface varies down the screen only.
    vec4 color = surface(vec2(0.0, dot(uv, surfaceSlope) + surfaceOffset));

    float shade = 14.0 / (14.0 + max(nearest, 0.0));
    float across = dot(uv, lightSlope) + lightOffset;
    // The factor stays above 0.54, so only the top needs a clamp.
    float k = across * (1.0 - edgeShade * shade * shade);
    color.rgb = min(color.rgb * k, color.a);
    fragColor = color * (alpha * opacity);
}
