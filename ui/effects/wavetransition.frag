#version 440
// A wave sweeps across from the left and washes the light away. Its crest lifts the picture
// ahead of it, bright on top with a shaded trough behind.
// effectA: Progress (0..100)
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

void main()
{
    vec2 uv = qt_TexCoord0;
    vec2 size = max(ubuf.size, vec2(1.0));
    float progress = clamp(ubuf.effectA.x * 0.01, 0.0, 1.0);

    float bend = 0.06 * fastSin(6.28318531 * 1.3 * uv.y + 9.0 * progress)
               + 0.025 * fastSin(6.28318531 * 3.1 * uv.y - 13.0 * progress);
    float front = mix(-0.5, 1.2, progress) + bend;
    float ahead = (uv.x - front) * size.x / min(size.x, size.y); // short sides from the front

    // Smooth bumps from polynomials: cheaper than exponentials on software renderers.
    float fall = max(1.0 - ahead * 4.0, 0.0);
    float lift = 0.08 * fall * fall * fall * step(0.0, ahead);
    vec4 color = surface(vec2(uv.x - lift, uv.y));

    float crest = max(1.0 - (ahead - 0.02) * (ahead - 0.02) * 400.0, 0.0);
    crest *= crest;
    float trough = max(1.0 - (ahead - 0.11) * (ahead - 0.11) * 110.0, 0.0);
    trough *= trough;
    float k = 1.0 + 0.4 * crest - 0.3 * trough;
    color.rgb = clamp(color.rgb * k, 0.0, color.a);
    float alpha = clamp(ahead * min(size.x, size.y) * 0.7, 0.0, 1.0);
    fragColor = color * (alpha * ubuf.qt_Opacity);
}
