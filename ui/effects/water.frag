#version 440
// Water: ripples run out from the middle while the light dries up in puddles, from the
// edges inwards. A wet dark rim marks each puddle's shore.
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

// A pseudo-random number in 0..1 for each lattice point.
float hash(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * vec3(0.1031, 0.1030, 0.0973));
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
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

float noise(vec2 p)
{
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), u.x),
               mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), u.x), u.y);
}

void main()
{
    vec2 size = max(ubuf.size, vec2(1.0));
    float progress = clamp(ubuf.effectA.x * 0.01, 0.0, 1.0);
    float reach = 0.5 * min(size.x, size.y);
    vec2 centre = 0.5 * size;
    vec2 px = qt_TexCoord0 * size;
    vec2 d = px - centre;
    float squared = dot(d, d) + 1e-6;
    float inverse = inversesqrt(squared);
    float r = squared * inverse / reach;

    float rising = min(progress * 1.6, 1.0);
    float swell = 4.0 * rising * (1.0 - rising);
    float arg = r * 18.0 - progress * 40.0;
    vec2 wave = fastSinCos(arg);
    vec2 shift = d * inverse * (0.025 * reach * swell * wave.x);
    vec4 color = surface((px + shift) / size);

    // Dry land rises from the corners: the farther out, the sooner it dries.
    vec2 out2 = d / size;
    float corner = 2.0 * dot(out2, out2);
    vec2 g = mat2(0.8, 0.6, -0.6, 0.8) * px / (0.13 * min(size.x, size.y))
           + ubuf.effectA.y * 43.0;
    float ground = 0.6 * noise(g) + 0.4 * (1.0 - corner);
    const float shore = 0.05;
    float above = ground - mix(-shore - 0.01, 1.01, progress);
    float alpha = smoothstep(0.0, shore, above);
    float wet = smoothstep(0.0, 0.03, above) * (1.0 - smoothstep(0.03, 0.12, above));

    float light = 0.2 * swell * wave.y - 0.35 * wet;
    color.rgb = clamp(color.rgb * (1.0 + light), 0.0, color.a);
    fragColor = color * (alpha * ubuf.qt_Opacity);
}
