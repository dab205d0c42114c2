import QtQuick

// A control placed in the 320 x 480 design space (in design units) and scaled per axis with
// the window. Its content fills it.
Item {
    property real designX: 0
    property real designY: 0
    property real designWidth: 50
    property real designHeight: 50

    readonly property real scaleX: parent ? parent.width / 320 : 0
    readonly property real scaleY: parent ? parent.height / 480 : 0

    x: designX * scaleX
    y: designY * scaleY
    width: designWidth * scaleX
    height: designHeight * scaleY
}
