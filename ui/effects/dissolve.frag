#version 440
// Dissolve: a cloudy noise decides where the light goes first. Where it is going, an edge
// glows and a darker band follows it, so the holes show on an even colour too.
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

// sin(x) to within 0.001: a parabola through the zeros and peaks, then one correction.
float fastSin(float x)
{
    float t = x * 0.15915494;
    t -= floor(t + 0.5);
    float y = t * (8.0 - 16.0 * abs(t));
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
    // One layer of lattice noise, its grid bent by crossing waves so no straight runs show.
    vec2 p = qt_TexCoord0 * size / (0.07 * min(size.x, size.y)) + ubuf.effectA.y * 71.0;
    p += 0.6 * vec2(fastSin(p.y * 1.7), fastSin(p.x * 1.3));
    float n = noise(p);

    const float edge = 0.07;
    float threshold = mix(-0.25, 1.01, progress);
    float above = n - threshold;
    float alpha = smoothstep(0.0, edge, above);
    float glow = 1.0 - smoothstep(0.0, 0.06, above);
    float scorch = smoothstep(0.03, 0.08, above) * (1.0 - smoothstep(0.08, 0.2, above));

    vec4 color = surface(qt_TexCoord0);
    color.rgb = clamp(color.rgb * (1.0 + 0.55 * glow - 0.3 * scorch), 0.0, color.a);
    fragColor = color * (alpha * ubuf.qt_Opacity);
}
