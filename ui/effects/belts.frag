#version 440
// Belts: the whole picture repeated in rows and columns (a count of 0 is one tile), each
// tile bevelled, lit from the top left, so an even colour shows the grid.
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

// The values light/effects/Belts.h works out once a tick, under its names; the first of
// them, its Spot, arrives as spot.
#define plainLight    valueB.x
#define litLight      valueB.y
#define shadedLight   valueB.z
#define slopeLight    valueB.w
#define bevelsPerTile valueC.xy

void main()
{
    vec2 f = fract(spot);
    vec4 color = surface(f);

    vec2 near = f * bevelsPerTile;
    vec2 far = bevelsPerTile - near;
    float lit = 1.0 - smoothstep(0.0, 1.0, min(near.x, near.y));
    float shaded = 1.0 - smoothstep(0.0, 1.0, min(far.x, far.y));
    // The factor stays above 0.58, so only the top needs a clamp.
    float k = plainLight + litLight * lit + shadedLight * shaded + slopeLight * f.y;
    color.rgb = min(color.rgb * k, color.a);
    fragColor = color * opacity;
}
