#version 440
// Rotation: the picture turns about the surface's middle and is scaled there; corners it
// no longer covers are clear. As it turns, light falls across it from one side and its
// edges cast a soft shade, so an even colour shows the turn too.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 effectA; // Rotation (degrees), Scale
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
    float angle = radians(ubuf.effectA.x);
    float scale = max(ubuf.effectA.y, 0.01);
    vec2 centre = 0.5 * size;

    vec2 d = qt_TexCoord0 * size - centre;
    vec2 sc = fastSinCos(angle);
    float s = sc.x;
    float c = sc.y;
    vec2 q = vec2(c * d.x + s * d.y, -s * d.x + c * d.y) / scale + centre;

    // Distance to the picture's nearest edge, in screen pixels.
    vec2 edge = min(q, size - q) * scale;
    float nearest = min(edge.x, edge.y);
    float alpha = clamp(nearest + 0.5, 0.0, 1.0);
    vec4 color = surface(q / size);

    float turned = smoothstep(0.0, 0.17, abs(angle));
    float shade = 14.0 / (14.0 + max(nearest, 0.0));
    float across = (q.x / size.x - 0.5) * 2.0;
    float k = (1.0 + 0.22 * s * across) * (1.0 - 0.3 * turned * shade * shade);
    color.rgb = clamp(color.rgb * k, 0.0, color.a);
    fragColor = color * (alpha * ubuf.qt_Opacity);
}
