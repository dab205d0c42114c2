// What every light effect has in common: what Qt Quick's ShaderEffect hands it, the light
// surface it draws, and the cheap maths more than one effect uses. Each effect includes
// this right after its #version line; helpers an effect does not call cost it nothing.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
#include "uniforms.glsl"

// The values an effect needs from the uniform block, handed on by effect.vert. Every
// component a fragment shader reads from the uniform block costs llvmpipe a masked gather per
// pixel (it cannot assume the first lane is live). An input the vertex shader merely copies
// from a uniform, Mesa's linker turns into a cheap broadcast; one worked out from uniforms
// is interpolated, some nine instructions a component. So these stay plain copies.
layout(location = 1) in vec4 lightTop;  // colorTop
layout(location = 2) in vec4 lightStep; // colorStep
// The effect's values (uniforms.glsl): each effect names their parts after its prelude.
layout(location = 3) in vec4 valueA;
layout(location = 4) in vec4 valueB;
layout(location = 5) in vec4 valueC;
layout(location = 6) in vec4 valueD;
layout(location = 7) in float opacity;
// The coordinate mapped by the effect's first values when it begins with a Spot (EffectDescription.h),
// qt_TexCoord0 * valueA.xy + valueA.zw: linear, so the rasteriser interpolates it instead of
// every pixel working it out.
layout(location = 8) in vec2 spot;

// The light surface is a vertical blend of two colours: computed here, not sampled from a
// picture of it, which spares a pass and a texture read per pixel.
vec4 surface(vec2 p)
{
    return lightTop + lightStep * clamp(p.y, 0.0, 1.0);
}

// smoothstep(e0, e0 + 1 / perSpan, x), multiplying where the built-in divides: a software
// renderer divides at every pixel, and a division costs it ten multiplies.
float ramp(float e0, float perSpan, float x)
{
    float t = clamp((x - e0) * perSpan, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// A pseudo-random number in 0..1 for each lattice point.
float hash(vec2 p)
{
    vec3 q = fract(vec3(p.xyx) * vec3(0.1031, 0.1030, 0.0973));
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}

// The sine of an angle given in turns, to within 0.001: a parabola through the zeros and
// peaks, then one correction. Taking turns spares a multiply where the scale folds into one
// the caller makes anyway.
float fastSinTurns(float turns)
{
    float t = turns - floor(turns + 0.5);
    float y = t * (8.0 - 16.0 * abs(t));
    return y + 0.225 * y * (abs(y) - 1.0);
}

// The sine of an angle given in turns, to within 0.06: the parabola alone, for shading that
// only has to rise and fall like a sine.
float roughSinTurns(float turns)
{
    float t = turns - floor(turns + 0.5);
    return t * (8.0 - 16.0 * abs(t));
}

// The sine and cosine of an angle given in turns, to within 0.06: the parabolas alone.
vec2 roughSinCosTurns(float turns)
{
    vec2 t = turns + vec2(0.0, 0.25);
    t -= floor(t + 0.5);
    return t * (8.0 - 16.0 * abs(t));
}

// sin(x) to within 0.001.
float fastSin(float x)
{
    return fastSinTurns(x * 0.15915494);
}

// The sine and cosine of an angle given in turns, to within 0.001, far cheaper than the
// built-ins on software renderers: the same parabola and correction for each.
vec2 fastSinCosTurns(float turns)
{
    vec2 t = turns + vec2(0.0, 0.25);
    t -= floor(t + 0.5);
    vec2 y = t * (8.0 - 16.0 * abs(t));
    return y + 0.225 * y * (abs(y) - 1.0);
}

// sin(x) and cos(x) to within 0.001.
vec2 fastSinCos(float x)
{
    return fastSinCosTurns(x * 0.15915494);
}

// Smooth lattice noise in 0..1: the numbers of the four nearest lattice points, blended. A
// point's number is the fractional part of the product of a number for its column and one for
// its row, so the four corners share two of each instead of hashing a point apiece: under half
// the cost of hash() four times.
float latticeNoise(vec2 p)
{
    vec2 i = floor(p);
    vec2 f = p - i;
    vec2 u = f * f * (3.0 - 2.0 * f);
    // The two columns' and the two rows' numbers, spread over 17..51.
    vec4 line = fract(vec4(i, i + 1.0) * vec4(0.1031, 0.1177, 0.1031, 0.1177));
    line = line * (line + 33.33) + 17.0;
    vec4 corner = fract(line.xzxz * line.yyww);
    vec2 across = mix(corner.xz, corner.yw, u.x);
    return mix(across.x, across.y, u.y);
}
