import QtQuick

// A text control placed in the 320 x 480 design space. The box scales per axis; the type
// scales with the smaller axis and shrinks to fit, so it is never distorted.
Text {
    property real designX: 0
    property real designY: 0
    property real designWidth: 97
    property real designHeight: 17

    readonly property real scaleX: parent ? parent.width / 320 : 0
    readonly property real scaleY: parent ? parent.height / 480 : 0

    x: designX * scaleX
    y: designY * scaleY
    width: designWidth * scaleX
    height: designHeight * scaleY
    color: "#0d70c0"
    font.bold: true
    font.pixelSize: Math.max(1, 11 * Math.min(scaleX, scaleY))
    fontSizeMode: Text.Fit
    minimumPixelSize: 1
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.WordWrap
}
