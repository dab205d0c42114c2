#version 440
// The picture's left and right edges bent along two cubic Bezier curves running from top to
// bottom. Outside them the surface is clear. Squeezed parts darken like gathered cloth and
// the picture rolls off softly towards its bent edges, so an even colour shows the bend.
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

// The values light/effects/Stretching.h works out once a tick, under its names.
#define leftCurve  valueA
#define rightCurve valueB
#define sharpness  valueC.x

float cubic(float t, vec4 c)
{
    return c.x + t * (c.y + t * (c.z + t * c.w));
}

void main()
{
    vec2 uv = qt_TexCoord0;
    float left = cubic(uv.y, leftCurve);
    float right = cubic(uv.y, rightCurve);
    float width = right - left;
    float u = (uv.x - left) / (abs(width) < 1e-4 ? 1e-4 : width);

    // One pixel of soft edge on either side of the strip.
    float pixels = sharpness;
    float inside = clamp((uv.x - min(left, right)) * pixels + 0.5, 0.0, 1.0)
                 * clamp((max(left, right) - uv.x) * pixels + 0.5, 0.0, 1.0);

    float cu = clamp(u, 0.0, 1.0);
    vec4 color = surface(vec2(cu, uv.y));
    float w = clamp(abs(width), 0.0, 1.0);
    float gather = mix(0.66, 1.0, w * (2.0 - w));
    float arch = 4.0 * cu * (1.0 - cu);
    float roll = 0.78 + 0.22 * arch * (2.0 - arch);
    color.rgb *= gather * roll;
    fragColor = color * (inside * opacity);
}
