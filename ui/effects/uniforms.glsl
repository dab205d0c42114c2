// The uniform block the effects' vertex and fragment shaders share: Qt Quick fills one
// buffer for both, so they must declare it alike. LightEffect.qml sets these by name.
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 colorTop;    // the surface's top colour, premultiplied
    vec4 colorStep;   // bottom colour minus top colour
    // The effect's values, worked out once a tick by its header in light/effects/ and packed
    // in the order it lists them, four floats to a vector. Each shader names them as the
    // header does, right after its prelude.
    vec4 valueA;
    vec4 valueB;
    vec4 valueC;
    vec4 valueD;
} ubuf;
