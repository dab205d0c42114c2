import QtQuick
import Lumiko

// A small key of the menu's own: a puffy pebble with a letter, a sign or a short word written
// over it, and the click catcher that assistive technology sees as its button. The keypad,
// the presets and the step buttons of the strobe and of Morse are all of these. Placed in
// the design space as any DesignImage; the word shrinks to fit the key.
DesignImage {
    id: key

    signal activated()

    property alias text: label.text
    property alias textColor: label.color
    property alias accessibleName: button.accessibleName
    property alias accessibleDescription: button.accessibleDescription
    property alias checkable: button.checkable
    property alias checked: button.checked
    // The type's size as drawn, after shrinking to fit, in pixels, and the text's extent: the
    // tests weigh them against the key.
    readonly property int shownPixelSize: label.fontInfo.pixelSize
    readonly property alias contentWidth: label.contentWidth
    readonly property alias contentHeight: label.contentHeight
    // The largest size of the type, in design units.
    property real textSize: 12

    designWidth: 34
    designHeight: 30
    picture: "key"
    stretch: true

    Text {
        id: label
        anchors.fill: parent
        // Off the pebble's rim and its shadow.
        anchors.leftMargin: 3 * key.scaleX
        anchors.rightMargin: 3 * key.scaleX
        anchors.topMargin: 2 * key.scaleY
        anchors.bottomMargin: 4 * key.scaleY
        color: key.checked ? "#c0300d" : "#0d70c0"
        font.bold: true
        font.pixelSize: Math.max(1, key.textSize * Math.min(key.scaleX, key.scaleY))
        fontSizeMode: Text.Fit
        minimumPixelSize: 1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    AccessibleButton {
        id: button
        property bool checkable: false
        property bool checked: false
        Accessible.checkable: checkable
        Accessible.checked: checked
        onActivated: key.activated()
    }
}
