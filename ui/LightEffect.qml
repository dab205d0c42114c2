import QtQuick
import Lumiko

// The light surface drawn through one effect's shader (ui/effects/<shader>.frag), from the
// effect's parameters, the surface's two colours and its size. Each effect's own header in
// light/effects/ works out, once a tick, the values its shader reads; they reach the shader
// as valueA to valueD, and the shader names them as the header does. With no effect the item
// is not drawn at all.
ShaderEffect {
    id: lightEffect

    // The effect (EffectId), or -1 for none.
    required property int effect
    // Its parameters 0-3 and 4-7, in the catalogue's order.
    required property vector4d parametersA
    required property vector4d parametersB
    // The surface's colours at the top and at the bottom.
    required property color topColor
    required property color bottomColor

    visible: effect >= 0
    // Hands the uniforms on to the fragment shaders as inputs: cheaper to read there.
    vertexShader: "effects/effect.vert.qsb"

    readonly property var values: EffectValues.packed(effect, parametersA, parametersB, width,
                                                      height)
    property vector4d valueA: values[0]
    property vector4d valueB: values[1]
    property vector4d valueC: values[2]
    property vector4d valueD: values[3]
    // Premultiplied top colour and the step to the bottom one, so a shader's read of the
    // surface is one multiply-add.
    property vector4d colorTop: premultiplied(topColor)
    property vector4d colorStep: premultiplied(bottomColor).minus(colorTop)

    function premultiplied(c: color): vector4d {
        return Qt.vector4d(c.r * c.a, c.g * c.a, c.b * c.a, c.a)
    }
}
