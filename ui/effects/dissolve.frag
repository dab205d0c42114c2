#version 440
// Dissolve: a cloudy noise decides where the light goes first. Where it is going, an edge
// glows and a darker band follows it, so the holes show on an even colour too.
// effectA: Progress (0..100), RandomSeed (0..1)
// foldA: the noise point as coordinate * xy + z, the threshold
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    // One layer of lattice noise, its grid bent by crossing waves so no straight runs show.
    vec2 p = qt_TexCoord0 * foldA.xy + foldA.z;
    p += 0.6 * vec2(fastSinTurns(p.y * 0.27056340), fastSinTurns(p.x * 0.20690143));
    float n = noise(p);

    const float edge = 0.07;
    float above = n - foldA.w;
    float alpha = ramp(0.0, 1.0 / edge, above);
    float glow = 1.0 - ramp(0.0, 1.0 / 0.06, above);
    float scorch = ramp(0.03, 1.0 / 0.05, above) * (1.0 - ramp(0.08, 1.0 / 0.12, above));

    vec4 color = surface(qt_TexCoord0);
    // The factor stays above 0.7, so only the top needs a clamp.
    color.rgb = min(color.rgb * (1.0 + 0.55 * glow - 0.3 * scorch), color.a);
    fragColor = color * (alpha * opacity);
}
