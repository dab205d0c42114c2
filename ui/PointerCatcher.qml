import QtQuick

// Makes its control catch the pointer: presses on it go no further down, so they never reach
// the window's own handlers. A click runs the control's handler where it has one.
MouseArea {
    anchors.fill: parent
}
