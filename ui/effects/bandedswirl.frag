#version 440
// A swirl in rings: neighbouring rings turn opposite ways, more rings as Bands rises.
// Spokes turned with the rings shade the light into a zigzag that an even colour shows.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 effectA; // Bands (0..20), Strength, AspectRatio, CenterX (pixels)
    vec4 effectB; // CenterY (pixels)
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

// sin(x) to within 0.001: a parabola through the zeros and peaks, then one correction.
float fastSin(float x)
{
    float t = x * 0.15915494;
    t -= floor(t + 0.5);
    float y = t * (8.0 - 16.0 * abs(t));
    return y + 0.225 * y * (abs(y) - 1.0);
}

void main()
{
    vec2 size = max(ubuf.size, vec2(1.0));
    float bands = max(ubuf.effectA.x, 0.0);
    float strength = ubuf.effectA.y;
    vec2 aspect = vec2(max(ubuf.effectA.z, 0.05), 1.0);
    vec2 centre = vec2(ubuf.effectA.w, ubuf.effectB.x);
    float reach = 0.5 * min(size.x, size.y);

    vec2 d = (qt_TexCoord0 * size - centre) / aspect;
    float squared = dot(d, d) + 1e-6;
    float r = squared * inversesqrt(squared) / reach;
    float angle = 0.012 * strength * fastSin(1.6 * bands * r) / (1.0 + 0.35 * r);
    // The angle stays within 1.2 radians: short series are close enough.
    float a2 = angle * angle;
    float s = angle * (1.0 - a2 * (0.16666667 - a2 * 0.00833333));
    float c = 1.0 - a2 * (0.5 - a2 * 0.04166667);
    vec2 q = vec2(c * d.x - s * d.y, s * d.x + c * d.y);
    vec4 color = surface((centre + q * aspect) / size);

    // Eight spokes: the sine of eight times the turned point's bearing, as a complex power.
    vec2 z = q * inversesqrt(squared);
    z = vec2(z.x * z.x - z.y * z.y, 2.0 * z.x * z.y);
    z = vec2(z.x * z.x - z.y * z.y, 2.0 * z.x * z.y);
    float spokes = 2.0 * z.x * z.y;
    float amount = 0.22 * min(bands * 0.5, 1.0) * min(r * 10.0, 1.0);
    color.rgb = clamp(color.rgb * (1.0 + amount * spokes), 0.0, color.a);
    fragColor = color * ubuf.qt_Opacity;
}
