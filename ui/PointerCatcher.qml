import QtQuick

// Makes its control catch the pointer: presses of any button on it go no further down, so
// they never reach the window's own handlers. A left click (or a tap) activates the control.
MouseArea {
    signal activated()
    // A click here ends the program: the press that begins it must not wake the screen light.
    property bool endsProgram: false

    anchors.fill: parent
    // The linter of Qt 6.4 has no type for Qt.MouseButtons: its check is off on the next line.
    acceptedButtons: Qt.AllButtons // qmllint disable
    onClicked: (mouse) => {
        if (mouse.button === Qt.LeftButton)
            activated()
    }
}
