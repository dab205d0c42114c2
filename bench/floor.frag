#version 440
// The least an effect can do: read the picture once, at a place it computed.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 effectA;
    vec4 effectB;
    vec2 size;
} ubuf;
layout(binding = 1) uniform sampler2D source;

void main()
{
    fragColor = texture(source, qt_TexCoord0 + vec2(ubuf.effectA.x * 1e-6, 0.0)) * ubuf.qt_Opacity;
}
