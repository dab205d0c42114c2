import QtQuick
import Lumiko

// The Morse message as a text field, for a keyboard: its letters are not drawn here (the
// panel's marked text over it shows them, the one being sent lit), only its cursor and
// selection.
TextInput {
    id: entry
    objectName: "MorseEntry"

    required property TorchController torch
    // The size a design unit has on the screen, across and down.
    required property real scaleX
    required property real scaleY
    signal escapePressed()
    signal sendPressed()

    anchors.fill: parent
    anchors.leftMargin: 9 * scaleX
    anchors.rightMargin: 9 * scaleX
    clip: true
    font.family: "DejaVu Sans Mono"
    font.bold: true
    font.capitalization: Font.AllUppercase
    font.pixelSize: Math.max(1, 15 * Math.min(scaleX, scaleY))
    verticalAlignment: TextInput.AlignVCenter
    color: "transparent"
    selectionColor: "#b9d7ee"
    selectedTextColor: "transparent"
    readOnly: torch.sendingMorse
    text: torch.morseMessage
    onTextChanged: if (text !== torch.morseMessage) torch.morseMessage = text
    Keys.onEscapePressed: escapePressed()
    Keys.onReturnPressed: sendPressed()
    Keys.onEnterPressed: sendPressed()
    Accessible.role: Accessible.EditableText
    //: Heard, not shown: a screen reader's name for the message in the Morse panel, the
    //: text the torch sends in Morse code.
    Accessible.name: qsTr("Morse message")
    Accessible.description: torch.morseUnsendable === ""
        //: Heard, not shown: a screen reader's description of the Morse message.
        ? qsTr("Letters, digits and spaces, typed here or on the keys below.")
        //: Heard, not shown: a screen reader's description of the Morse message where
        //: it holds characters Morse has no code for; %1 lists them.
        : qsTr("Letters, digits and spaces, typed here or on the keys below. Not sent: %1")
              .arg(torch.morseUnsendable)
}
