import QtQuick
import Lumiko

// The Morse panel, over the menu: the message composed on the panel's own keys (a phone's
// on-screen keyboard does not come up for Qt 6.4's text fields on every shell) or typed on a
// keyboard where there is one, presets, the speed, once or repeated, and send or stop. While a
// text is sent, its character being sent is lit in the message; characters Morse cannot send
// are drawn struck through in red, and left out.
Item {
    id: panel
    objectName: "MorsePanel"

    required property TorchController torch
    // Every key of the panel is the user acting, the ones that change nothing too (closing,
    // deleting in an empty message): the auto-off time starts again.
    required property AutoOffController autoOff
    property bool open: false

    // The presets, the message kept from the last run first where it is none of them.
    readonly property var standardPresets: ["SOS", "HELP", "OK", "CQ", "73"]
    property var presets: standardPresets
    // The keypad, a row a string; the last row ends with the space and the delete keys.
    readonly property var keyRows: ["ABCDEFGH", "IJKLMNOP", "QRSTUVWX", "YZ012345", "6789"]

    anchors.fill: parent
    visible: open

    Component.onCompleted: {
        const kept = torch.morseMessage.trim()
        if (kept !== "" && standardPresets.indexOf(kept.toUpperCase()) < 0)
            presets = [kept].concat(standardPresets)
    }
    // Whether a text field may be made here: where it may not (Qt 6.4's Wayland client
    // crashes making one on a compositor with no seat, so no keyboard either), the keys alone
    // write the message.
    required property bool textFields
    // The message's text field, where there is one.
    readonly property MorseEntry entry: entryLoader.item as MorseEntry
    // The longest message, what fits the field at the design size.
    readonly property int maximumLength: 30
    onOpenChanged: if (open && entry) entry.forceActiveFocus()

    function close() {
        autoOff.restart()
        open = false
    }
    // A key's character at the cursor, over what is selected; at the end without a field.
    function type(text: string) {
        autoOff.restart()
        if (torch.sendingMorse)
            return
        if (!entry) {
            if (torch.morseMessage.length + text.length <= maximumLength)
                torch.morseMessage += text
            return
        }
        entry.remove(entry.selectionStart, entry.selectionEnd)
        entry.insert(entry.cursorPosition, text)
    }
    function deleteBack() {
        autoOff.restart()
        if (torch.sendingMorse)
            return
        if (!entry)
            torch.morseMessage = torch.morseMessage.slice(0, -1)
        else if (entry.selectionStart !== entry.selectionEnd)
            entry.remove(entry.selectionStart, entry.selectionEnd)
        else if (entry.cursorPosition > 0)
            entry.remove(entry.cursorPosition - 1, entry.cursorPosition)
    }
    // The message as the panel draws it over the entry: the character being sent lit, the
    // unsendable ones struck through in red.
    function markedText(text: string, current: int, unsendable: string): string {
        let marked = ""
        for (let i = 0; i < text.length; ++i) {
            const c = text.charAt(i)
            let shown = c === " " ? "&nbsp;" : c === "<" ? "&lt;" : c === ">" ? "&gt;"
                                           : c === "&" ? "&amp;" : c
            if (unsendable.indexOf(c) >= 0)
                shown = "<s><font color=\"#c0300d\">" + shown + "</font></s>"
            if (i === current)
                shown = "<span style=\"background-color:#ffc93c\">" + shown + "</span>"
            marked += shown
        }
        return marked
    }

    // The panel's ground, over the menu: no press reaches what lies under it.
    Rectangle {
        anchors.fill: parent
        color: "#f4faff"
        PointerCatcher {}
    }

    Cloud {
        objectName: "MorseTitleCloud"
        designX: 112.5; designY: 2
        PointerCatcher {}
    }
    DesignText {
        objectName: "MorseTitle"
        designX: 112.5; designY: 18
        //: The title of the Morse panel, on its cloud at the top: the panel where the message
        //: the torch sends in Morse code is written. One line of about 11 capitals.
        text: qsTr("MORSE")
    }

    KeyButton {
        objectName: "MorseClose"
        designX: 276; designY: 8; designWidth: 36
        text: "\u00d7"
        textSize: 18
        //: Heard, not shown: a screen reader's name for the × key at the top right of the
        //: Morse panel, which closes the panel (the message stays as written).
        accessibleName: qsTr("Close Morse")
        //: Heard, not shown: a screen reader's description of the key that closes the Morse
        //: panel.
        accessibleDescription: qsTr("Closes the Morse panel and goes back to the menu; the message is kept.")
        onActivated: panel.close()
    }

    // The message: an entry for a keyboard, with the marked text drawn over it in the same
    // fixed-width letters, so the cursor stands between the marked characters.
    Rectangle {
        id: frame
        objectName: "MorseMessageFrame"
        readonly property real scaleX: parent.width / DesignSpace.width
        readonly property real scaleY: parent.height / DesignSpace.height
        x: 6 * scaleX; y: 56 * scaleY
        width: 308 * scaleX; height: 32 * scaleY
        radius: 8 * Math.min(scaleX, scaleY)
        color: "white"
        border.color: panel.entry && panel.entry.activeFocus ? "#0d70c0" : "#8fb8da"
        border.width: Math.max(1, 2 * Math.min(scaleX, scaleY))

        // The linter of Qt 6.4 takes this file's ids used in an inline component or a
        // delegate for unqualified access: it cannot be told yet that they are bound here.
        // qmllint disable unqualified
        Loader {
            id: entryLoader
            anchors.fill: parent
            active: panel.textFields
            sourceComponent: MorseEntry {
                torch: panel.torch
                scaleX: frame.scaleX
                scaleY: frame.scaleY
                maximumLength: panel.maximumLength
                onEscapePressed: panel.close()
                onSendPressed: sendControl.activated()
            }
        }
        // qmllint enable unqualified

        Text {
            id: marked
            objectName: "MorseShown"
            // Where the field's letters start (it holds no more than it shows).
            x: 9 * frame.scaleX
            anchors.verticalCenter: parent.verticalCenter
            font.family: "DejaVu Sans Mono"
            font.bold: true
            font.capitalization: Font.AllUppercase
            font.pixelSize: Math.max(1, 15 * Math.min(frame.scaleX, frame.scaleY))
            textFormat: Text.RichText
            // Set, not left to the text's direction: an empty text would ask the input method
            // for it, which crashes Qt 6.4's Wayland client where the compositor has no seat.
            horizontalAlignment: Text.AlignLeft
            text: panel.markedText(
                      panel.torch.sendingMorse ? panel.torch.morseSentText
                                               : panel.torch.morseMessage,
                      panel.torch.sendingMorse ? panel.torch.morseCharacterIndex : -1,
                      panel.torch.morseUnsendable)
            color: "#0d70c0"
            // Heard through the field where there is one, else read here.
            Accessible.ignored: panel.entry !== null
            Accessible.role: Accessible.StaticText
            //: Heard, not shown: a screen reader's name for the message in the Morse panel, the
            //: text the torch sends in Morse code.
            Accessible.name: qsTr("Morse message")
            Accessible.description: panel.torch.morseMessage
        }
    }

    // qmllint disable unqualified
    // The presets, one line of keys.
    Repeater {
        model: panel.presets
        delegate: KeyButton {
            required property string modelData
            required property int index
            readonly property real step: 308 / panel.presets.length
            objectName: "MorsePreset" + index
            designX: 6 + index * step; designY: 94
            designWidth: step - 3; designHeight: 30
            text: modelData
            accessibleName: modelData
            //: Heard, not shown: a screen reader's description of a preset key of the Morse
            //: panel; %1 is the preset's text (SOS, HELP, OK...).
            accessibleDescription: qsTr("Writes %1 as the message.").arg(modelData)
            onActivated: if (!panel.torch.sendingMorse) panel.torch.morseMessage = modelData
        }
    }

    // The keypad: eight keys a row.
    Repeater {
        model: panel.keyRows
        delegate: Item {
            id: keyRow
            required property string modelData
            required property int index
            anchors.fill: parent
            Repeater {
                model: keyRow.modelData.length
                delegate: KeyButton {
                    required property int index
                    readonly property string character: keyRow.modelData.charAt(index)
                    objectName: "MorseKey" + character
                    designX: 6 + index * 38.5; designY: 130 + keyRow.index * 34
                    designWidth: 36; designHeight: 31
                    text: character
                    accessibleName: character
                    //: Heard, not shown: a screen reader's description of a letter or digit key
                    //: of the Morse panel; %1 is the key's character.
                    accessibleDescription: qsTr("Adds %1 to the message.").arg(character)
                    onActivated: panel.type(character)
                }
            }
        }
    }
    // qmllint enable unqualified
    KeyButton {
        objectName: "MorseSpace"
        designX: 6 + 4 * 38.5; designY: 130 + 4 * 34
        designWidth: 75; designHeight: 31
        textSize: 11
        //: On the space key of the Morse panel's keypad. One short word in capitals on a key
        //: twice a letter's width; drawn smaller where longer.
        text: qsTr("SPACE")
        //: Heard, not shown: a screen reader's name for the space key of the Morse panel.
        accessibleName: qsTr("Space")
        //: Heard, not shown: a screen reader's description of the space key of the Morse panel.
        accessibleDescription: qsTr("Adds a space between words to the message.")
        onActivated: panel.type(" ")
    }
    KeyButton {
        objectName: "MorseDelete"
        designX: 6 + 6 * 38.5; designY: 130 + 4 * 34
        designWidth: 75; designHeight: 31
        textSize: 11
        //: On the delete key of the Morse panel's keypad, which deletes the character before
        //: the cursor. One short word in capitals on a key twice a letter's width; drawn
        //: smaller where longer.
        text: qsTr("DELETE")
        //: Heard, not shown: a screen reader's name for the delete key of the Morse panel.
        accessibleName: qsTr("Delete")
        //: Heard, not shown: a screen reader's description of the delete key of the Morse panel.
        accessibleDescription: qsTr("Deletes the character before the cursor.")
        onActivated: panel.deleteBack()
    }

    // The speed: slower, the words a minute, faster; then once or repeated.
    KeyButton {
        objectName: "MorseSlower"
        designX: 6; designY: 306
        text: "\u2212"
        textSize: 18
        //: Heard, not shown: a screen reader's name for the − key beside the Morse speed.
        accessibleName: qsTr("Slower Morse")
        //: Heard, not shown: a screen reader's description of the − key beside the Morse
        //: speed; %1 is the speed now ("15 WPM").
        accessibleDescription: qsTr("Now: %1; sends more slowly.").arg(speedLabel.text)
        onActivated: panel.torch.stepMorseWpm(-1)
    }
    DesignText {
        id: speedLabel
        objectName: "MorseSpeedLabel"
        designX: 42; designY: 306; designWidth: 76; designHeight: 30
        //: The Morse speed between its − and + keys; %1 is a whole number of words a minute
        //: from 5 to 30 (WPM: words per minute, as your language writes it). About 8
        //: characters.
        text: qsTr("%1 WPM").arg(panel.torch.morseWpm)
        // The speed as a screen reader reads and changes it.
        Item {
            objectName: "MorseSpeed"
            anchors.fill: parent
            readonly property real value: panel.torch.morseWpm
            readonly property real minimumValue: 5
            readonly property real maximumValue: 30
            readonly property real stepSize: 1
            Accessible.role: Accessible.Slider
            //: Heard, not shown: a screen reader's name for the Morse speed.
            Accessible.name: qsTr("Morse speed")
            //: Heard, not shown: a screen reader's description of the Morse speed; %1 is a
            //: whole number of words a minute from 5 to 30.
            Accessible.description: qsTr("%1 words a minute").arg(panel.torch.morseWpm)
            Accessible.onIncreaseAction: panel.torch.stepMorseWpm(1)
            Accessible.onDecreaseAction: panel.torch.stepMorseWpm(-1)
            WheelHandler {
                onWheel: (event) => panel.torch.stepMorseWpm(event.angleDelta.y > 0 ? 1 : -1)
            }
        }
    }
    KeyButton {
        objectName: "MorseFaster"
        designX: 122; designY: 306
        text: "+"
        textSize: 18
        //: Heard, not shown: a screen reader's name for the + key beside the Morse speed.
        accessibleName: qsTr("Faster Morse")
        //: Heard, not shown: a screen reader's description of the + key beside the Morse
        //: speed; %1 is the speed now ("15 WPM").
        accessibleDescription: qsTr("Now: %1; sends faster.").arg(speedLabel.text)
        onActivated: panel.torch.stepMorseWpm(1)
    }
    KeyButton {
        objectName: "MorseRepeat"
        designX: 164; designY: 306; designWidth: 150
        textSize: 11
        checkable: true
        checked: panel.torch.morseRepeats
        text: panel.torch.morseRepeats
              //: On the Morse panel's key that chooses whether the message is sent over and
              //: over: it is. One line of about 14 capitals; drawn smaller where longer.
              ? qsTr("REPEATED")
              //: On the Morse panel's key that chooses whether the message is sent over and
              //: over: it is sent once. One line of about 14 capitals; drawn smaller where
              //: longer.
              : qsTr("ONCE")
        //: Heard, not shown: a screen reader's name for the key that chooses whether the
        //: Morse message is sent once or over and over; checked: over and over.
        accessibleName: qsTr("Repeat Morse")
        //: Heard, not shown: a screen reader's description of the key that chooses whether
        //: the Morse message is sent once or over and over.
        accessibleDescription: qsTr("Sends the message once, or over and over until stopped.")
        onActivated: panel.torch.morseRepeats = !panel.torch.morseRepeats
    }

    // Send, or stop what is being sent.
    MenuControl {
        id: sendControl
        pictureOverLabel: true
        cloud.objectName: "MorseSendCloud"
        cloud.designX: 112.5; cloud.designY: 388
        picture.objectName: "MorseKeyPicture"
        picture.designX: 131; picture.designY: 344; picture.designWidth: 60; picture.designHeight: 60
        picture.picture: "morse"
        label.objectName: "MorseSendLabel"
        label.designX: 112.5; label.designY: 406
        label.text: panel.torch.sendingMorse
                    //: On the cloud under the telegraph key of the Morse panel while the message
                    //: is being sent: a press stops it. One line of about 11 capitals.
                    ? qsTr("STOP")
                    //: On the cloud under the telegraph key of the Morse panel: a press sends
                    //: the message by the torch in Morse code. One line of about 11 capitals.
                    : qsTr("SEND")
        checkable: true
        checked: panel.torch.sendingMorse
        //: Heard, not shown: a screen reader's name for the telegraph key of the Morse panel,
        //: which sends the message by the torch, or stops it.
        accessibleName: qsTr("Send Morse")
        accessibleDescription: panel.torch.sendingMorse ? panel.torch.signalDescription
                                 //: Heard, not shown: a screen reader's description of the
                                 //: telegraph key of the Morse panel while nothing is sent.
                               : qsTr("Sends the message by the torch in Morse code; a press again stops it.")
        onActivated: panel.torch.sendingMorse ? panel.torch.stopSignal() : panel.torch.sendMorse()
    }
}
