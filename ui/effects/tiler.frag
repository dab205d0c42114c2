#version 440
// Tiles: the whole picture repeated in rows and columns (a count of 0 is one tile), each
// tile bevelled, lit from the top left, so an even colour shows the grid.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 effectA; // VerticalTileCount, HorizontalTileCount (0..20), HorizontalOffset,
                  // VerticalOffset (0..100: share of a tile)
    vec4 effectB;
    vec2 size;
    vec4 colorTop;    // the surface's top colour, premultiplied
    vec4 colorStep;   // bottom colour minus top colour
} ubuf;

// The light surface is a vertical blend of two colours: computed here, not sampled from a
// picture of it, which spares a pass and a texture read per pixel.
vec4 surface(vec2 p)
{
    return ubuf.colorTop + ubuf.colorStep * clamp(p.y, 0.0, 1.0);
}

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
