import QtQuick

// A control's click catcher that assistive technology sees as a button: a name, a
// description, and a press action that does exactly what a click does.
PointerCatcher {
    id: button

    property string accessibleName
    property string accessibleDescription

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.description: accessibleDescription
    Accessible.focusable: true
    Accessible.onPressAction: button.activated()
}
