#version 440
// The effects' vertex shader: Qt Quick's own, plus the uniform values the fragment shaders
// need, handed on as inputs that are the same at every corner. Keep them plain copies of the
// uniforms: see prelude.glsl for why.
#extension GL_GOOGLE_include_directive : enable
layout(location = 0) in vec4 qt_Vertex;
layout(location = 1) in vec2 qt_MultiTexCoord0;
layout(location = 0) out vec2 qt_TexCoord0;
layout(location = 1) out vec4 lightTop;
layout(location = 2) out vec4 lightStep;
layout(location = 3) out vec4 valueA;
layout(location = 4) out vec4 valueB;
layout(location = 5) out vec4 valueC;
layout(location = 6) out vec4 valueD;
layout(location = 7) out float opacity;
layout(location = 8) out vec2 spot;
#include "uniforms.glsl"
out gl_PerVertex { vec4 gl_Position; };

void main()
{
    qt_TexCoord0 = qt_MultiTexCoord0;
    lightTop = ubuf.colorTop;
    lightStep = ubuf.colorStep;
    opacity = ubuf.qt_Opacity;
    spot = qt_MultiTexCoord0 * ubuf.valueA.xy + ubuf.valueA.zw;
    valueA = ubuf.valueA;
    valueB = ubuf.valueB;
    valueC = ubuf.valueC;
    valueD = ubuf.valueD;
    gl_Position = ubuf.qt_Matrix * qt_Vertex;
}
