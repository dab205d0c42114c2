#version 440
// Tiles: the whole picture repeated in rows and columns (a count of 0 is one tile), each
// tile bevelled, lit from the top left, so an even colour shows the grid.
// effectA: VerticalTileCount, HorizontalTileCount (0..20), HorizontalOffset,
//          VerticalOffset (0..100: share of a tile)
// foldA: tiles across and down, offsets; foldB.xy: a tile's size in bevels
// foldC: the factor as x + y * lit + z * shaded + w * the tile's y
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    vec2 f = fract(spot);
    vec4 color = surface(f);

    vec2 near = f * foldB.xy;
    vec2 far = foldB.xy - near;
    float lit = 1.0 - smoothstep(0.0, 1.0, min(near.x, near.y));
    float shaded = 1.0 - smoothstep(0.0, 1.0, min(far.x, far.y));
    // The factor stays above 0.58, so only the top needs a clamp.
    float k = foldC.x + foldC.y * lit + foldC.z * shaded + foldC.w * f.y;
    color.rgb = min(color.rgb * k, color.a);
    fragColor = color * opacity;
}
