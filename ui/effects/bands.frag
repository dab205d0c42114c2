#version 440
// Bright horizontal bands, like light through blinds: more of them as the density rises,
// each a bright slat with a dimmer gap. Density 0 leaves the light plain.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 effectA; // BandDensity (0..150), BandIntensity (-1..1)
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
    vec2 uv = qt_TexCoord0;
    float bands = max(ubuf.effectA.x, 0.0) * 0.2;
    float intensity = ubuf.effectA.y;

    // A raised cosine per band, from a parabola on the band's phase (cheaper than cos).
    float t = fract(bands * uv.y) - 0.5;
    float wave = 1.0 - 4.0 * t * t;
    wave *= wave;
    float slat = wave * wave * wave;
    float k = 1.0 + intensity * (3.0 * slat - 1.0) * min(bands, 1.0);

    vec4 color = surface(uv);
    color.rgb = clamp(color.rgb * k, 0.0, color.a);
    fragColor = color * ubuf.qt_Opacity;
}
