import QtQuick

// A text control. The box scales per axis; the type scales with the smaller axis and shrinks
// to fit, so it is never distorted.
DesignControl {
    id: control

    property alias text: label.text
    property alias color: label.color
    readonly property alias contentWidth: label.contentWidth
    readonly property alias contentHeight: label.contentHeight
    // The type's size as drawn, after shrinking to fit, in pixels.
    readonly property int shownPixelSize: label.fontInfo.pixelSize

    designWidth: 97
    designHeight: 17

    Text {
        id: label
        anchors.fill: parent
        color: "#0d70c0"
        font.bold: true
        font.pixelSize: Math.max(1, 11 * Math.min(control.scaleX, control.scaleY))
        fontSizeMode: Text.Fit
        minimumPixelSize: 1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        // What a label shows, assistive technology hears in the name or description of the
        // button it belongs to.
        Accessible.ignored: true
    }
}
