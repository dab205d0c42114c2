#version 440
// Spiral swirl: each point turns about the centre by an angle that fades with distance.
// Pinwheel spokes turned the same way shade the light, so an even colour shows the spiral.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 effectA; // SpiralStrength (-70..70), AspectRatio, CenterX, CenterY (pixels)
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
    float strength = ubuf.effectA.x;
    vec2 aspect = vec2(max(ubuf.effectA.y, 0.05), 1.0);
    vec2 centre = ubuf.effectA.zw;
    float reach = 0.5 * min(size.x, size.y);

    vec2 d = (qt_TexCoord0 * size - centre) / aspect;
    float r2 = dot(d, d) / (reach * reach);
    float angle = 0.1 * strength / (1.0 + 0.8 * r2);
    vec2 sc = fastSinCos(angle);
    float s = sc.x;
    float c = sc.y;
    vec2 q = vec2(c * d.x - s * d.y, s * d.x + c * d.y);
    vec4 color = surface((centre + q * aspect) / size);

    // Six spokes: the sine of six times the turned point's bearing, as a complex power.
    vec2 z = q * inversesqrt(dot(q, q) + 1e-6);
    vec2 z3 = vec2(z.x * z.x - z.y * z.y, 2.0 * z.x * z.y);
    z3 = vec2(z3.x * z.x - z3.y * z.y, z3.x * z.y + z3.y * z.x);
    float spokes = 2.0 * z3.x * z3.y;
    float amount = 0.24 * min(abs(strength) * 0.125, 1.0) * min(r2 * 66.0, 1.0);
    color.rgb = clamp(color.rgb * (1.0 + amount * spokes), 0.0, color.a);
    fragColor = color * ubuf.qt_Opacity;
}
