#version 440
// Saturate: the colour grows richer and brighter, then the light fades out from the edges
// inwards.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 effectA; // Progress (0..100)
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

void main()
{
    vec2 uv = qt_TexCoord0;
    float progress = clamp(ubuf.effectA.x * 0.01, 0.0, 1.0);
    float rich = smoothstep(0.0, 0.5, progress);
    float fading = clamp((progress - 0.45) / 0.55, 0.0, 1.0);

    vec4 color = surface(uv);
    vec3 rgb = color.rgb / max(color.a, 1e-4);
    float grey = dot(rgb, vec3(0.299, 0.587, 0.114));
    rgb = mix(vec3(grey), rgb, 1.0 + 1.6 * rich) * (1.0 + 0.45 * rich);
    color.rgb = clamp(rgb, 0.0, 1.0) * color.a;

    vec2 out2 = uv - 0.5;
    float r2 = 2.0 * dot(out2, out2); // 1 in the corners
    float alpha = 1.0 - smoothstep(0.0, 1.0, fading * 1.45 - 0.45 * (1.0 - r2));
    fragColor = color * (alpha * ubuf.qt_Opacity);
}
