#version 440
// The least an effect can do: read the picture once, at a place it computed.
#extension GL_GOOGLE_include_directive : enable
#include "../ui/effects/prelude.glsl"

void main()
{
    fragColor = surface(qt_TexCoord0 + vec2(ubuf.valueA.x * 1e-6, 0.0)) * opacity;
}
