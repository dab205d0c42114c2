#version 440
// A wave sweeps across from the left and washes the light away. Its crest lifts the picture
// ahead of it, bright on top with a shaded trough behind.
#extension GL_GOOGLE_include_directive : enable
#include "prelude.glsl"

// The values light/effects/Drilling.h works out once a tick, under its names.
#define firstPhase  valueA.x
#define secondPhase valueA.y
#define aheadAcross valueA.z
#define aheadOffset valueA.w
#define firstBend   valueB.x
#define secondBend  valueB.y
#define sharpness   valueB.z

void main()
{
    vec2 uv = qt_TexCoord0;
    float ahead = uv.x * aheadAcross + aheadOffset
                + firstBend * fastSinTurns(1.3 * uv.y + firstPhase)
                + secondBend * fastSinTurns(3.1 * uv.y + secondPhase);

    // Smooth bumps from polynomials: cheaper than exponentials on software renderers.
    float fall = max(1.0 - ahead * 4.0, 0.0);
    float lift = 0.08 * fall * fall * fall * step(0.0, ahead);
    vec4 color = surface(vec2(uv.x - lift, uv.y));

    float crest = max(1.0 - (ahead - 0.02) * (ahead - 0.02) * 400.0, 0.0);
    crest *= crest;
    float trough = max(1.0 - (ahead - 0.11) * (ahead - 0.11) * 110.0, 0.0);
    trough *= trough;
    // The factor stays above 0.7, so only the top needs a clamp.
    float k = 1.0 + 0.4 * crest - 0.3 * trough;
    color.rgb = min(color.rgb * k, color.a);
    float alpha = clamp(ahead * sharpness, 0.0, 1.0);
    fragColor = color * (alpha * opacity);
}
