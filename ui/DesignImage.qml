import QtQuick

// A picture control placed in the 320 x 480 design space and scaled per axis with the
// window. Fitted pictures keep their proportions; stretched ones fill the control.
Image {
    property real designX: 0
    property real designY: 0
    property real designWidth: 50
    property real designHeight: 50
    property bool stretch: false

    readonly property real scaleX: parent ? parent.width / 320 : 0
    readonly property real scaleY: parent ? parent.height / 480 : 0

    x: designX * scaleX
    y: designY * scaleY
    width: designWidth * scaleX
    height: designHeight * scaleY
    fillMode: stretch ? Image.Stretch : Image.PreserveAspectFit
    smooth: true
    mipmap: false
}
