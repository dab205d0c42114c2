import QtQuick
import Lumiko

// One of the menu's controls: a cloud, the picture over it that is the control's button, and
// the label written on the cloud. A click on the picture, and where the cloud acts on the
// cloud and its label too, activates the control; the cloud and the label catch every press
// all the same, so none reaches the light under them. Children declared in a control go over
// its label (a second line on the cloud).
//
// The parts are set through their own properties: cloud.designX, picture.picture,
// label.text. The control fills its parent, so its parts are placed and scaled in the window's
// design space as the menu's other controls are.
Item {
    id: control

    signal activated()

    readonly property alias cloud: cloud
    readonly property alias picture: picture
    readonly property alias label: label
    // The picture's click catcher: what assistive technology sees as the control's button.
    readonly property alias button: button
    property alias accessibleName: button.accessibleName
    property alias accessibleDescription: button.accessibleDescription
    // A button that switches something on and off, as the bulb does: checkable, and whether on.
    property bool checkable: false
    property bool checked: false
    // Whether a click on the cloud or its label does what one on the picture does; where not,
    // they only catch it.
    property bool cloudActs: true
    // Where the picture and the label overlap, the picture is drawn (and clicked) over the
    // label instead of under it.
    property bool pictureOverLabel: false

    anchors.fill: parent

    Cloud {
        id: cloud
        PointerCatcher {
            onActivated: if (control.cloudActs) control.activated()
        }
    }

    DesignImage {
        id: picture
        z: control.pictureOverLabel ? 1 : 0
        AccessibleButton {
            id: button
            Accessible.checkable: control.checkable
            Accessible.checked: control.checked
            onActivated: control.activated()
        }
    }

    DesignText {
        id: label
        PointerCatcher {
            onActivated: if (control.cloudActs) control.activated()
        }
    }
}
