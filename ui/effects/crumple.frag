#version 440
// Crumple: the light creases into triangular facets, each tilted its own way, then balls
// up towards the middle and fades.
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

void main()
{
    vec2 size = max(ubuf.size, vec2(1.0));
    float progress = clamp(ubuf.effectA.x * 0.01, 0.0, 1.0);
    float seed = ubuf.effectA.y * 57.0;
    float creased = smoothstep(0.0, 0.3, progress);
    float shrink = 1.0 - 0.85 * progress * progress;

    vec2 centre = 0.5 * size;
    vec2 px = (qt_TexCoord0 * size - centre) / shrink;

    // Facets: a grid bent by crossing waves, each cell split along a diagonal.
    vec2 g = px / (0.11 * min(size.x, size.y));
    g += 0.35 * vec2(fastSin(g.y * 1.3 + g.x * 0.4 + seed),
                     fastSin(g.x * 1.1 - g.y * 0.5 + seed));
    vec2 cell = floor(g);
    vec2 f = fract(g);
    float facet = hash(cell + (f.x > f.y ? vec2(seed, 0.5) : vec2(0.5, seed)));

    vec2 offset = (vec2(facet, fract(facet * 7.13)) - 0.5) * (0.06 * creased) * size;
    vec2 uv = (px + centre + offset) / size;
    vec2 inside = step(vec2(0.0), uv) * step(uv, vec2(1.0));
    vec4 color = surface(uv);

    float k = 1.0 + creased * 0.55 * (facet - 0.5);
    color.rgb = clamp(color.rgb * k, 0.0, color.a);
    float alpha = inside.x * inside.y * (1.0 - smoothstep(0.6, 1.0, progress));
    fragColor = color * (alpha * ubuf.qt_Opacity);
}
