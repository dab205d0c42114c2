#version 440
// Rotate and crumple: the light creases into facets while it spins, shrinks into the
// middle and fades.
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

void main()
{
    vec2 size = max(ubuf.size, vec2(1.0));
    float progress = clamp(ubuf.effectA.x * 0.01, 0.0, 1.0);
    float seed = ubuf.effectA.y * 57.0;
    float creased = smoothstep(0.0, 0.25, progress);
    float shrink = 1.0 - 0.9 * progress;
    float angle = progress * (3.0 + 3.0 * ubuf.effectA.y);

    vec2 centre = 0.5 * size;
    vec2 d = qt_TexCoord0 * size - centre;
    vec2 sc = fastSinCos(angle);
    float s = sc.x;
    float c = sc.y;
    vec2 px = vec2(c * d.x + s * d.y, -s * d.x + c * d.y) / shrink;

    // Facets of a skewed grid, each cell split along a diagonal and tilted its own way.
    vec2 g = px / (0.09 * min(size.x, size.y));
    g.x += 0.5 * g.y;
    vec2 cell = floor(g);
    vec2 f = fract(g);
    float facet = hash(cell + (f.x + f.y > 1.0 ? vec2(seed, 0.5) : vec2(0.5, seed)));

    vec2 offset = (vec2(facet, fract(facet * 5.71)) - 0.5) * (0.05 * creased) * size;
    vec2 uv = (px + centre + offset) / size;
    vec2 inside = step(vec2(0.0), uv) * step(uv, vec2(1.0));
    vec4 color = surface(uv);

    float k = 1.0 + creased * 0.5 * (facet - 0.5);
    color.rgb = clamp(color.rgb * k, 0.0, color.a);
    float alpha = inside.x * inside.y * (1.0 - smoothstep(0.55, 1.0, progress));
    fragColor = color * (alpha * ubuf.qt_Opacity);
}
