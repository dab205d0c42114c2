#version 440
// Rings spreading from the centre: the picture is pushed in and out along the radius, and
// each ring's slope lights or shades it, so an even colour shows the rings too.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 effectA; // Frequency (0..100), Amplitude, Phase, AspectRatio
    vec4 effectB; // CenterX, CenterY (pixels)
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
    float frequency = max(ubuf.effectA.x, 0.0);
    float amplitude = ubuf.effectA.y;
    vec2 aspect = vec2(max(ubuf.effectA.w, 0.05), 1.0);
    vec2 centre = ubuf.effectB.xy;
    float reach = 0.5 * min(size.x, size.y);

    vec2 px = qt_TexCoord0 * size;
    vec2 d = (px - centre) / aspect;
    float squared = dot(d, d) + 1e-6;
    float inverse = inversesqrt(squared);
    float r = squared * inverse / reach;
    float arg = r * frequency * 0.5 - ubuf.effectA.z;
    float fade = 1.0 / (1.0 + 0.6 * r);

    vec2 wave = fastSinCos(arg);
    float push = amplitude * 0.04 * reach * wave.x * fade;
    vec4 color = surface((px + d * inverse * aspect * push) / size);

    float light = 0.26 * amplitude * min(frequency / 12.0, 1.0) * wave.y * fade;
    color.rgb = clamp(color.rgb * (1.0 + light), 0.0, color.a);
    fragColor = color * ubuf.qt_Opacity;
}
