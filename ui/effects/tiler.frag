#version 440
// Tiles: the whole picture repeated in rows and columns (a count of 0 is one tile), each
// tile bevelled, lit from the top left, so an even colour shows the grid.
// effectA: VerticalTileCount, HorizontalTileCount (0..20), HorizontalOffset,
//          VerticalOffset (0..100: share of a tile)
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    vec2 size = max(ubuf.size, vec2(1.0));
    vec2 tiles = 1.0 + max(ubuf.effectA.yx, 0.0);
    vec2 g = qt_TexCoord0 * tiles + ubuf.effectA.zw * 0.01;
    vec2 f = fract(g);
    vec4 color = surface(f);

    vec2 tile = size / tiles;
    float bevel = clamp(0.12 * min(tile.x, tile.y), 1.0, 6.0);
    vec2 near = f * tile;
    vec2 far = (1.0 - f) * tile;
    float lit = 1.0 - smoothstep(0.0, bevel, min(near.x, near.y));
    float shaded = 1.0 - smoothstep(0.0, bevel, min(far.x, far.y));
    float amount = clamp(ubuf.effectA.x + ubuf.effectA.y, 0.0, 1.0);
    float k = 1.0 + amount * (0.3 * lit - 0.38 * shaded + 0.08 * (0.5 - f.y));
    color.rgb = clamp(color.rgb * k, 0.0, color.a);
    fragColor = color * ubuf.qt_Opacity;
}
