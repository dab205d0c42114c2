#version 440
// Swirl away: the light is drawn into a vortex at the middle, turning faster and shrinking
// as it goes, and fades at the end.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 effectA; // Progress (0..100), Strength (-50..50)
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

// sin(x) and cos(x) to within 0.001, far cheaper than the built-ins on software renderers:
// a parabola through the zeros and peaks of each, then one correction.
vec2 fastSinCos(float x)
{
    vec2 t = x * 0.15915494 + vec2(0.0, 0.25);
    t -= floor(t + 0.5);
    vec2 y = t * (8.0 - 16.0 * abs(t));
    return y + 0.225 * y * (abs(y) - 1.0);
}

void main()
{
    vec2 size = max(ubuf.size, vec2(1.0));
    float progress = clamp(ubuf.effectA.x * 0.01, 0.0, 1.0);
    float strength = ubuf.effectA.y;
    vec2 centre = 0.5 * size;
    float reach = 0.5 * min(size.x, size.y);

    vec2 d = qt_TexCoord0 * size - centre;
    float squared = dot(d, d) + 1e-6;
    float r2 = squared / (reach * reach);
    float angle = 0.6 * strength * progress / (1.0 + 0.6 * r2);
    vec2 sc = fastSinCos(angle);
    float s = sc.x;
    float c = sc.y;
    vec2 q = vec2(c * d.x - s * d.y, s * d.x + c * d.y) * (1.0 + 3.0 * progress * progress);
    vec2 uv = (centre + q) / size;

    vec2 inside = clamp(uv * 250.0 + 0.5, 0.0, 1.0) * clamp((1.0 - uv) * 250.0 + 0.5, 0.0, 1.0);
    vec4 color = surface(uv);
    // Five spokes: the sine of five times the turned point's bearing, as a complex power.
    vec2 z = vec2(c * d.x - s * d.y, s * d.x + c * d.y) * inversesqrt(squared);
    vec2 z2 = vec2(z.x * z.x - z.y * z.y, 2.0 * z.x * z.y);
    vec2 z4 = vec2(z2.x * z2.x - z2.y * z2.y, 2.0 * z2.x * z2.y);
    float spokes = z4.x * z.y + z4.y * z.x;
    float amount = 0.25 * smoothstep(0.0, 0.2, progress) * min(r2 * 66.0, 1.0);
    color.rgb = clamp(color.rgb * (1.0 + amount * spokes), 0.0, color.a);
    float alpha = inside.x * inside.y * (1.0 - smoothstep(0.6, 1.0, progress));
    fragColor = color * (alpha * ubuf.qt_Opacity);
}
