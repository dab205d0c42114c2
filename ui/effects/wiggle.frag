#version 440
// Wiggle: the light sways from side to side in waves that grow, narrows as it sways, and
// fades. Each wave's slope lights or shades it.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 effectA; // Progress (0..100), RandomSeed (0..1)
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
    vec2 uv = qt_TexCoord0;
    vec2 size = max(ubuf.size, vec2(1.0));
    float progress = clamp(ubuf.effectA.x * 0.01, 0.0, 1.0);
    float waves = 3.0 + 4.0 * ubuf.effectA.y;

    float arg = 6.28318531 * waves * uv.y + 14.0 * progress;
    float arg2 = 6.28318531 * (waves * 0.37) * uv.y - 9.0 * progress;
    vec2 w1 = fastSinCos(arg);
    vec2 w2 = fastSinCos(arg2);
    float sway = progress * (0.16 * w1.x + 0.06 * w2.x);
    float narrow = 1.0 - 0.55 * progress;
    float x = 0.5 + (uv.x - 0.5 - sway) / narrow;

    float pixels = 0.5 * size.x * narrow;
    float inside = clamp(x * pixels + 0.5, 0.0, 1.0) * clamp((1.0 - x) * pixels + 0.5, 0.0, 1.0);
    vec4 color = surface(vec2(clamp(x, 0.0, 1.0), uv.y));

    float light = min(progress * 4.0, 1.0) * (0.22 * w1.y + 0.08 * w2.y);
    color.rgb = clamp(color.rgb * (1.0 + light), 0.0, color.a);
    float alpha = inside * (1.0 - smoothstep(0.5, 1.0, progress));
    fragColor = color * (alpha * ubuf.qt_Opacity);
}
