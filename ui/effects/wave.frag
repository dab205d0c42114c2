#version 440
// A lake's surface: three trains of waves crossing, moving with time. They shift the picture
// and their slopes light and shade it. The water is calm at time 0 and rises over the
// first few steps.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 effectA; // Time (0..2048), WaveSize (pixels)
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
    float time = max(ubuf.effectA.x, 0.0);
    float waveSize = max(ubuf.effectA.y, 1.0);
    float rise = smoothstep(0.0, 16.0, time);

    vec2 px = qt_TexCoord0 * size;
    float k = 6.28318531 / waveSize;
    float a1 = dot(px, vec2(0.28, 0.96)) * k + time * 0.25;
    float a2 = dot(px, vec2(-0.6, 0.8)) * k * 0.73 + time * 0.19;
    float a3 = dot(px, vec2(0.95, -0.31)) * k * 1.37 - time * 0.31;
    vec2 w1 = fastSinCos(a1);
    vec2 w2 = fastSinCos(a2);
    vec2 w3 = fastSinCos(a3);
    vec2 shift = (vec2(0.28, 0.96) * w1.x * 0.1 + vec2(-0.6, 0.8) * w2.x * 0.08
                  + vec2(0.95, -0.31) * w3.x * 0.04) * waveSize * rise;
    vec4 color = surface((px + shift) / size);

    float light = rise * (0.13 * w1.y + 0.09 * w2.y + 0.06 * w3.y);
    color.rgb = clamp(color.rgb * (1.0 + light), 0.0, color.a);
    fragColor = color * ubuf.qt_Opacity;
}
