import QtQuick
import Lumiko

// A control placed in the design space (in design units) and scaled per axis with the window.
// Its content fills it.
Item {
    property real designX: 0
    property real designY: 0
    property real designWidth: 50
    property real designHeight: 50

    readonly property real scaleX: parent ? parent.width / DesignSpace.width : 0
    readonly property real scaleY: parent ? parent.height / DesignSpace.height : 0

    x: designX * scaleX
    y: designY * scaleY
    width: designWidth * scaleX
    height: designHeight * scaleY
}
