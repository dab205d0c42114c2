// The uniform block the effects' vertex and fragment shaders share: Qt Quick fills one
// buffer for both, so they must declare it alike.
// The surface item sets these by name. Each effect says what effectA and effectB carry.
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 effectA;
    vec4 effectB;
    vec2 size;
    vec4 colorTop;    // the surface's top colour, premultiplied
    vec4 colorStep;   // bottom colour minus top colour
    // What an effect would otherwise work out per pixel from the values above alone, worked
    // out once a frame instead (app/EffectFolds.cpp); each effect says what they carry.
    vec4 foldA;
    vec4 foldB;
    vec4 foldC;
    vec4 foldD;
} ubuf;
