import QtQuick
import Lumiko

// The main window's contents, bottom to top. Controls with a PointerCatcher catch pointer
// events; the rest let them through to the light at the bottom.
Window {
    id: root
    objectName: "MainWindow"

    required property TorchController torch
    required property ScreenLightController light
    required property MenuController menu
    required property AutoOffController autoOff
    // Whether text fields may be made (not on a Wayland compositor without a seat).
    required property bool textFields

    // How much of a control shows where the device cannot do what it does.
    readonly property real unavailableOpacity: 0.35
    // What a screen reader says of the torch's controls where the device has none.
    //: Heard, not shown: a screen reader's description of the torch's bulb and blink knob where
    //: the device has no torch LED; on the knob, the knob's own description follows it.
    readonly property string noTorchText: qsTr("Unavailable: this device has no torch.")
    //: Heard, not shown: opens the bulb's description, and is the name of the notice on the
    //: screen, while the torch could not be put out when the auto-off time was up (the LED's
    //: driver refused); Lumiko tries again until it goes out.
    readonly property string notPutOutText: qsTr("The torch could not be switched off; Lumiko keeps trying.")

    title: "Lumiko"
    color: light.fillColor
    width: DesignSpace.width
    height: DesignSpace.height

    KeyBindings {
        torch: root.torch
        light: root.light
        menu: root.menu
        autoOff: root.autoOff
        window: root
        paletteStrip: palette
        morsePanel: morsePanel
    }


    // The bare light: reached only where no catching control lies. A hover counts as a move.
    MouseArea {
        id: bareLight
        objectName: "BareLight"
        anchors.fill: parent
        hoverEnabled: true
        // The linter of Qt 6.4 has no type for Qt.MouseButtons: its check is off on the next line.
        acceptedButtons: Qt.AllButtons // qmllint disable
        // To assistive technology, the light is a button that brings the menu back.
        Accessible.role: Accessible.Button
        //: Heard, not shown: a screen reader's name for the light, the whole window under the
        //: menu, as a button: a press on it brings the hidden menu back.
        Accessible.name: qsTr("Show menu")
        //: Heard, not shown: a screen reader's description of the light under the menu.
        Accessible.description: qsTr("The light. A press on it brings the hidden menu back.")
        Accessible.onPressAction: root.menu.showMenu()
        // A press picks the colour under it as a move does (a tap on a touch screen has no
        // move before it), then brings the menu back; a tap that brings it back picks nothing.
        onPressed: (mouse) => {
            pickAt(mouse.x, mouse.y)
            root.menu.showMenu()
        }
        onPositionChanged: (mouse) => pickAt(mouse.x, mouse.y)

        function pickAt(x: real, y: real) {
            root.light.pickAt(mapToItem(palette, x, y), mapToItem(secondPalette, x, y),
                              Qt.size(palette.width, palette.height))
        }
    }

    DesignImage {
        id: secondPalette
        objectName: "SecondPalette"
        designX: 0; designY: 386; designWidth: 320; designHeight: 34
        stretch: true
        smooth: false
        picture: palette.picture
        visible: root.light.secondPaletteVisible
        z: root.light.secondPaletteInFront ? 1 : 0
        Accessible.role: Accessible.ColorChooser
        //: Heard, not shown: a screen reader's name for the second colour strip, shown above the
        //: first in some light modes; it picks the colour the light blends or blinks with the first.
        Accessible.name: qsTr("Second colour palette")
        //: Heard, not shown: a screen reader's description of the second colour strip. Shift, Left
        //: and Right are keyboard keys: name them as keyboards in your language label them.
        Accessible.description: qsTr("A colour strip: the pointer moved along it, or Shift with the Left and Right arrow keys, pick the second colour of the light.")
    }

    Rectangle {
        id: surface
        objectName: "Surface"
        anchors.fill: parent
        border.width: 0
        // While an effect runs, its shader draws the whole surface instead: the plain fill
        // would only be painted over. (A transparent colour is what stops the drawing: the
        // gradient alone does not.)
        color: root.light.activeEffect >= 0 ? "transparent" : "white"
        gradient: root.light.activeEffect >= 0 ? null : surfaceGradient

        Gradient {
            id: surfaceGradient
            GradientStop { position: 0; color: root.light.topColor }
            GradientStop { position: 1; color: root.light.bottomColor }
        }

        // The enabled effect, drawn from the two colours by its shader. With none enabled the
        // item is not drawn at all.
        LightEffect {
            id: lightEffect
            objectName: "LightEffect"
            anchors.fill: parent
            effect: root.light.activeEffect
            fragmentShader: root.light.effectShader
            blending: root.light.effectBlends
            parametersA: root.light.effectA
            parametersB: root.light.effectB
            topColor: root.light.topColor
            bottomColor: root.light.bottomColor
        }
    }

    // The menu: shown and hidden as one.
    Item {
        id: menuLayer
        objectName: "Menu"
        anchors.fill: parent
        visible: root.menu.shown

        // The torch's controls: dimmed where there is no torch to switch.
        MenuControl {
            objectName: "TorchControls"
            opacity: root.torch.available ? 1 : root.unavailableOpacity
            cloudActs: false
            cloud.objectName: "TorchCloud"
            cloud.designX: 112.5; cloud.designY: 40; cloud.designWidth: 98
            picture.objectName: "Bulb"
            picture.designX: 136; picture.designY: 8
            picture.picture: root.torch.lit ? "on" : "off"
            // The camera holds the flash: the bulb is dimmed until it lets go.
            picture.opacity: root.torch.heldByCamera ? root.unavailableOpacity : 1
            //: Heard, not shown: a screen reader's name for the bulb at the top, the button
            //: that switches the camera's flash LED, used as a torch, on or off.
            accessibleName: qsTr("Torch")
            accessibleDescription: root.torch.available
                //: Heard, not shown: a screen reader's description of the torch's bulb;
                //: %1 is the torch's state now, "On." or "Off.".
                ? qsTr("%1 Switches the camera's torch on or off.")
                      .arg(root.torch.notPutOut ? root.notPutOutText : root.torch.lit
                           //: Heard, not shown: the torch's state, lit, as a short sentence
                           //: that opens the bulb's description.
                           ? qsTr("On.")
                           //: Heard, not shown: the torch's state, dark, as a short sentence
                           //: that opens the bulb's description.
                           : qsTr("Off."))
                  + (root.torch.unguarded
                     //: Heard, not shown: follows the bulb's description once nothing
                     //: would switch the torch off should Lumiko be killed (its guard
                     //: kept ending); the window shows UNGUARDED under the bulb then.
                     ? " " + qsTr("Unguarded: should Lumiko be killed, the torch stays as it is.")
                     : "")
                  + (root.torch.spokenNotice !== "" ? " " + root.torch.spokenNotice : "")
                : root.noTorchText
            checkable: root.torch.available
            checked: root.torch.lit
            onActivated: root.torch.toggleTorch()
            label.objectName: "TorchLabel"
            // Alone on the cloud, as the other labels are; above the warning where there is one.
            label.designX: 112.5; label.designY: root.torch.unguarded ? 53 : 56
            label.text: root.torch.lit
                  //: The torch's state, under the bulb at the top: the camera's torch is lit.
                  //: One line of about 11 capitals on a small cloud; a longer word is drawn
                  //: smaller, to 16 at most.
                  ? qsTr("ON")
                  //: The torch's state, under the bulb at the top: the camera's torch is dark.
                  //: One line of about 11 capitals on a small cloud; a longer word is drawn
                  //: smaller, to 16 at most.
                  : qsTr("OFF")

            DesignText {
                objectName: "TorchUnguarded"
                designX: 112.5; designY: 69; designHeight: 12
                visible: root.torch.unguarded
                //: Under the torch's state on the cloud below the bulb, once nothing would switch
                //: the torch off should Lumiko be killed: its guard kept ending. One short line
                //: in capitals on a small cloud, drawn smaller where longer.
                text: qsTr("UNGUARDED")
                PointerCatcher {}
            }
        }

        MenuControl {
            // The ghost stands over the top of its label.
            pictureOverLabel: true
            cloud.objectName: "HideCloud"
            cloud.designX: 8; cloud.designY: 232
            label.objectName: "HideLabel"
            label.designX: 8.5; label.designY: 248
            //: On the cloud beside the ghost at the left: a press hides the menu, leaving only the
            //: light. One line of about 11 capitals on a small cloud; a longer text is drawn
            //: smaller, to 16 at most.
            label.text: qsTr("HIDE MENU")
            picture.objectName: "Ghost"
            picture.designX: 32; picture.designY: 200
            picture.picture: "ghost"
            //: Heard, not shown: a screen reader's name for the ghost, the button that hides
            //: the menu.
            accessibleName: qsTr("Hide menu")
            //: Heard, not shown: a screen reader's description of the ghost.
            accessibleDescription: qsTr("Hides the menu; a press on the light brings it back.")
            onActivated: root.menu.hideMenu()
        }

        MenuControl {
            cloud.objectName: "ModeCloud"
            cloud.designX: 112.5; cloud.designY: 336
            picture.objectName: "Phone"
            picture.designX: 136; picture.designY: 304
            picture.picture: "phone"
            //: Heard, not shown: a screen reader's name for the phone, the button that steps
            //: the screen light through its modes (LIGHT, DISCO, SPIRAL...).
            accessibleName: qsTr("Light mode")
            //: Heard, not shown: a screen reader's description of the phone; %1 is the
            //: mode's name now, as its cloud shows it (LIGHT, DISCO, SPIRAL...).
            accessibleDescription: qsTr("Now: %1; switches the screen light to the next mode.")
                                       .arg(root.light.modeName)
            onActivated: root.light.nextLightMode()
            label.objectName: "ModeLabel"
            label.designX: 112.5; label.designY: 354
            label.text: root.light.modeName
        }

        MenuControl {
            cloudActs: false
            cloud.objectName: "ExitCloud"
            cloud.designX: 215; cloud.designY: 232
            picture.objectName: "ExitSign"
            picture.designX: 235; picture.designY: 208
            picture.designWidth: 57; picture.designHeight: 49
            picture.picture: "exit"
            //: Heard, not shown: a screen reader's name for the exit sign at the right, the
            //: button that ends the program.
            accessibleName: qsTr("Exit")
            //: Heard, not shown: a screen reader's description of the exit sign.
            accessibleDescription: qsTr("Switches the torch off and ends Lumiko.")
            button.endsProgram: true
            onActivated: root.menu.quit()
            // The sign is lettered itself: its cloud has no label.
            label.visible: false
        }

        // The screen in step with the torch's signal, left of the phone: on, the screen flashes
        // with the LED (or alone, where there is no torch).
        MenuControl {
            objectName: "InStepControls"
            cloud.objectName: "InStepCloud"
            cloud.designX: 8; cloud.designY: 336
            picture.objectName: "InStep"
            picture.designX: 32; picture.designY: 292; picture.designWidth: 50
            picture.designHeight: 50
            picture.picture: "instep"
            picture.opacity: root.light.screenFollowsSignal ? 1 : 0.55
            //: Heard, not shown: a screen reader's name for the picture of a phone beside a
            //: bulb, left of the phone: a button that makes the screen flash with the torch's
            //: blinking, SOS or other signal.
            accessibleName: qsTr("Screen in step with the torch")
            accessibleDescription: (root.light.screenFollowsSignal
                    //: Heard, not shown: opens the description of the screen-in-step button
                    //: while it is on.
                    ? qsTr("On.")
                    //: Heard, not shown: opens the description of the screen-in-step button
                    //: while it is off.
                    : qsTr("Off."))
                //: Heard, not shown: a screen reader's description of the screen-in-step
                //: button, after its state.
                + " " + qsTr("While the torch blinks or sends SOS, the screen flashes with it: lit in the picked colour, dark in black.")
                + (root.light.inStep && root.light.heldStill
                   //: Heard, not shown: follows the screen-in-step description while the
                   //: screen stays lit instead of flashing (the signal is faster than three
                   //: flashes a second and the desktop asks for less animation, or the user
                   //: chose to keep it still).
                   ? " " + qsTr("Held still: the signal is too fast to flash safely.")
                   : "")
            checkable: true
            checked: root.light.screenFollowsSignal
            onActivated: root.light.toggleScreenFollowsSignal()
            label.objectName: "InStepLabel"
            label.designX: 8.5
            label.designY: root.light.inStep && root.light.heldStill ? 347 : 352
            label.text: root.light.screenFollowsSignal
                  //: On the cloud under the screen-in-step button, left of the phone, while
                  //: the screen flashes with the torch's signal. One line of about 11
                  //: capitals on a small cloud; a longer text is drawn smaller.
                  ? qsTr("IN STEP")
                  //: On the cloud under the screen-in-step button while the screen does not
                  //: flash with the torch. One line of about 11 capitals on a small cloud; a
                  //: longer text is drawn smaller.
                  : qsTr("NOT IN STEP")

            DesignText {
                objectName: "InStepHeld"
                designX: 8.5; designY: 365; designHeight: 12
                visible: root.light.inStep && root.light.heldStill
                //: Under IN STEP while the screen stays lit instead of flashing with a signal
                //: faster than three flashes a second. One short line in capitals on a small
                //: cloud, drawn smaller where longer.
                text: qsTr("HELD STILL")
                PointerCatcher {}
            }
        }

        // The blink knob's controls, dimmed with the torch's.
        Item {
            objectName: "KnobControls"
            anchors.fill: parent
            opacity: root.torch.available ? 1 : root.unavailableOpacity

            MenuControl {
                // The knob stands over the top of its label.
                pictureOverLabel: true
                cloudActs: false
                cloud.objectName: "KnobCloud"
                cloud.designX: 112.5; cloud.designY: 136; cloud.designWidth: 98
                label.objectName: "BlinkLabel"
                label.designX: 112.5; label.designY: 152
                //: On the cloud under the blink knob, which sets how fast the camera's torch
                //: blinks; the screen light's BLINKING mode is a message of its own. One line of
                //: about 11 capitals on a small cloud; a longer word is drawn smaller, to 16 at
                //: most.
                label.text: qsTr("BLINKING")
                picture.objectName: "Knob"
                picture.designX: 136; picture.designY: 104
                picture.picture: "knob"
                picture.rotation: root.torch.knobAngle
                readonly property string rate:
                    //: Heard, not shown: a screen reader's description of the blink knob; %1 is
                    //: the rate the knob shows now. Write the rates as the knob does.
                    qsTr("Now: %1; turns to the next rate: steady (0 s.), every 0.5 to 5 s., or SOS.")
                        .arg(root.torch.blinkRateText)
                //: Heard, not shown: a screen reader's name for the blink knob, which sets how
                //: fast the camera's torch blinks.
                accessibleName: qsTr("Blink rate")
                // The knob turns without a torch all the same; there is just nothing to blink.
                accessibleDescription: root.torch.available ? rate : root.noTorchText + " " + rate
                onActivated: root.torch.nextBlinkRate()
            }

            DesignText {
                objectName: "RateLabel"
                designX: 136; designY: 104; designWidth: 50; designHeight: 50
                color: "#e6e6e6"
                text: root.torch.blinkRateText
                z: root.torch.rateLabelInFront ? 1 : 0
            }
        }

        // The strobe, right of the knob: the bolt starts and stops it, − and + set its rate,
        // as the wheel over it does. Dimmed with the torch's controls.
        Item {
            id: strobeControls
            objectName: "StrobeControls"
            anchors.fill: parent
            opacity: root.torch.available ? 1 : root.unavailableOpacity

            MenuControl {
                cloudActs: false
                cloud.objectName: "StrobeCloud"
                cloud.designX: 215; cloud.designY: 136
                picture.objectName: "Bolt"
                picture.designX: 238.5; picture.designY: 96
                picture.picture: "bolt"
                //: Heard, not shown: a screen reader's name for the lightning bolt right of the
                //: blink knob, the button that starts and stops the torch's strobe.
                accessibleName: qsTr("Strobe")
                readonly property string what:
                    //: Heard, not shown: a screen reader's description of the lightning bolt;
                    //: %1 is the strobe's rate as written under it ("10 Hz").
                    qsTr("Flashes the torch at %1, or stops the strobe; − and + beside the rate change it.")
                        .arg(root.torch.strobeRateText)
                accessibleDescription: root.torch.available ? what : root.noTorchText + " " + what
                checkable: true
                checked: root.torch.strobeHz > 0
                onActivated: root.torch.strobeHz > 0 ? root.torch.stopSignal()
                                                     : root.torch.startStrobe()
                label.objectName: "StrobeRateLabel"
                label.designX: 242; label.designY: 152; label.designWidth: 43
                label.text: root.torch.strobeRateText
            }

            KeyButton {
                objectName: "StrobeSlower"
                designX: 218; designY: 149; designWidth: 24; designHeight: 22
                text: "\u2212"
                textSize: 16
                //: Heard, not shown: a screen reader's name for the − key left of the strobe's
                //: rate, under the lightning bolt.
                accessibleName: qsTr("Slower strobe")
                //: Heard, not shown: a screen reader's description of the − key of the strobe;
                //: %1 is the rate now ("10 Hz").
                accessibleDescription: qsTr("Now: %1; one flash a second fewer, down to 1 Hz.")
                                           .arg(root.torch.strobeRateText)
                onActivated: root.torch.stepStrobeRate(-1)
            }
            KeyButton {
                objectName: "StrobeFaster"
                designX: 285; designY: 149; designWidth: 24; designHeight: 22
                text: "+"
                textSize: 16
                //: Heard, not shown: a screen reader's name for the + key right of the strobe's
                //: rate, under the lightning bolt.
                accessibleName: qsTr("Faster strobe")
                //: Heard, not shown: a screen reader's description of the + key of the strobe;
                //: %1 is the rate now ("10 Hz").
                accessibleDescription: qsTr("Now: %1; one flash a second more, up to 20 Hz.")
                                           .arg(root.torch.strobeRateText)
                onActivated: root.torch.stepStrobeRate(1)
            }

            // The rate as a screen reader reads and steps it, and the wheel over the bolt and
            // its cloud, a notch a step (a touchpad's small moves added up to a notch).
            DesignControl {
                objectName: "StrobeRate"
                designX: 215; designY: 96; designWidth: 97; designHeight: 90
                property real wheelAngle: 0
                readonly property real value: root.torch.strobeRate
                readonly property real minimumValue: 1
                readonly property real maximumValue: 20
                readonly property real stepSize: 1
                Accessible.role: Accessible.Slider
                //: Heard, not shown: a screen reader's name for the strobe's rate, under the
                //: lightning bolt; its value is flashes a second.
                Accessible.name: qsTr("Strobe rate")
                Accessible.description: root.torch.strobeRateText
                Accessible.onIncreaseAction: root.torch.stepStrobeRate(1)
                Accessible.onDecreaseAction: root.torch.stepStrobeRate(-1)
                WheelHandler {
                    onWheel: (event) => {
                        parent.wheelAngle += event.angleDelta.y
                        const steps = parent.wheelAngle > 0 ? Math.floor(parent.wheelAngle / 120)
                                                            : Math.ceil(parent.wheelAngle / 120)
                        if (steps !== 0) {
                            parent.wheelAngle -= steps * 120
                            root.torch.stepStrobeRate(steps)
                        }
                    }
                }
            }
        }

        // Morse, right of the phone: opens the Morse panel.
        MenuControl {
            objectName: "MorseControls"
            opacity: root.torch.available ? 1 : root.unavailableOpacity
            cloud.objectName: "MorseCloud"
            cloud.designX: 215; cloud.designY: 336
            picture.objectName: "TelegraphKey"
            picture.designX: 238.5; picture.designY: 300
            picture.picture: "morse"
            //: Heard, not shown: a screen reader's name for the telegraph key right of the
            //: phone, the button that opens the Morse panel.
            accessibleName: qsTr("Morse")
            readonly property string what: root.torch.sendingMorse
                ? root.torch.signalDescription
                //: Heard, not shown: a screen reader's description of the telegraph key right
                //: of the phone.
                : qsTr("Opens the Morse panel: a message the torch sends in Morse code.")
            accessibleDescription: root.torch.available ? what : root.noTorchText + " " + what
            // Opening the panel is the user acting, as a torch control is.
            onActivated: {
                root.autoOff.restart()
                morsePanel.open = true
            }
            label.objectName: "MorseLabel"
            label.designX: 215.5; label.designY: 354
            //: On the cloud under the telegraph key right of the phone, which opens the Morse
            //: panel. One line of about 11 capitals on a small cloud; a longer word is drawn
            //: smaller, to 16 at most.
            label.text: qsTr("MORSE")
        }

        // Which of the flash's LEDs light, left of the blink knob: shown only where the flash
        // has LEDs of two colours (elsewhere there is nothing to choose, and the place stays
        // free).
        MenuControl {
            objectName: "ColourControls"
            visible: root.torch.offersFlashColours
            // The LEDs stand over the top of their label, as the knob does.
            pictureOverLabel: true
            cloud.objectName: "ColourCloud"
            cloud.designX: 8; cloud.designY: 136
            picture.objectName: "FlashColours"
            // Wider than tall: a little wider than the knob, so the LEDs read as large.
            picture.designX: 27; picture.designY: 104; picture.designWidth: 60
            // Both LEDs smiling, or the one that lights awake and the other asleep.
            picture.picture: ["colours", "colourswhite", "colourswarm"][root.torch.flashColours]
            //: Heard, not shown: a screen reader's name for the two LEDs left of the blink knob,
            //: the button that chooses which of the flash's LEDs light: white, warm or both.
            accessibleName: qsTr("Flash colour")
            //: Heard, not shown: a screen reader's description of the flash colour button; %1 is
            //: the choice now, as a short sentence ("White LEDs only.").
            accessibleDescription: qsTr("%1 Steps to the next: white and warm together, white only, warm only.")
                                       .arg(root.torch.spokenFlashColours)
            onActivated: root.torch.nextFlashColours()
            label.objectName: "ColourLabel"
            label.designX: 8.5; label.designY: 152
            label.text: root.torch.flashColoursText
        }

        // The torch's level, at the top right: dimmed where the torch has one level or none.
        MenuControl {
            objectName: "LevelControls"
            opacity: root.torch.hasLevels ? 1 : root.unavailableOpacity
            cloud.objectName: "LevelCloud"
            cloud.designX: 215; cloud.designY: 40
            picture.objectName: "Sun"
            picture.designX: 238.5; picture.designY: 8
            picture.picture: "level"
            //: Heard, not shown: a screen reader's name for the sun at the top right, the
            //: button that sets how bright the camera's torch shines.
            accessibleName: qsTr("Torch brightness")
            accessibleDescription: root.torch.hasLevels
                //: Heard, not shown: a screen reader's description of the sun; %1 is the
                //: level now, as its cloud shows it ("75 %").
                ? qsTr("Now: %1; steps to the next level: 25, 50, 75 or 100 %.")
                      .arg(root.torch.levelText)
                : root.torch.available
                  //: Heard, not shown: a screen reader's description of the sun where the
                  //: torch shines at one brightness only.
                  ? qsTr("Unavailable: this torch has one brightness only.")
                  : root.noTorchText
            onActivated: root.torch.nextLevel()
            label.objectName: "LevelLabel"
            label.designX: 215.5; label.designY: 56
            label.text: root.torch.levelText
        }

        // The auto-off time, at the top left, with the time left under the choice.
        MenuControl {
            id: autoOffControl
            cloud.objectName: "AutoOffCloud"
            cloud.designX: 8; cloud.designY: 40
            picture.objectName: "Hourglass"
            picture.designX: 32; picture.designY: 2; picture.designHeight: 44
            picture.picture: "timer"
            //: Heard, not shown: a screen reader's name for the hourglass at the top left, the
            //: button that sets after how long the light goes out by itself.
            accessibleName: qsTr("Auto-off")
            // The time left as it is heard: at most once a minute a change, in the last one
            // every 10 s, not the cloud's every second.
            accessibleDescription: root.autoOff.minutes === 0
                //: Heard, not shown: a screen reader's description of the hourglass while the
                //: light stays on until switched off.
                ? qsTr("Now: never; steps to the next time: 1, 5, 15, 30 or 60 minutes, or never.")
                : root.autoOff.ranOut
                  //: Heard, not shown: a screen reader's description of the hourglass once the
                  //: time is up; %1 says that the light went out and that no time runs.
                  ? qsTr("%1 Steps to the next time: 1, 5, 15, 30 or 60 minutes, or never.")
                        .arg(root.autoOff.spokenTimeLeft)
                  //: Heard, not shown: a screen reader's description of the hourglass; %1 is
                  //: the chosen time as its cloud shows it ("5 MIN"), %2 the time left
                  //: ("minutes left: 4", "seconds left: 50").
                  : qsTr("Now: %1; %2; steps to the next time: 1, 5, 15, 30 or 60 minutes, or never.")
                        .arg(root.autoOff.choiceText).arg(root.autoOff.spokenTimeLeft)
            onActivated: root.autoOff.nextChoice()
            label.objectName: "AutoOffLabel"
            // Alone on the cloud where no time runs, as the other labels are; above the time left
            // where one does.
            label.designX: 8.5; label.designY: root.autoOff.timeLeftText === "" ? 56 : 53
            label.text: root.autoOff.choiceText

            DesignText {
                objectName: "TimeLeft"
                designX: 8.5; designY: 69; designHeight: 12
                text: root.autoOff.timeLeftText
                PointerCatcher { onActivated: autoOffControl.activated() }
                // The exact time left for a screen reader that asks: read off the clock then.
                TimeLeftReading {
                    objectName: "TimeLeftReading"
                    anchors.fill: parent
                    autoOff: root.autoOff
                    visible: root.autoOff.minutes > 0 && !root.autoOff.ranOut
                    // Qt Quick hands a value to assistive technology for a slider's role, not a
                    // progress bar's; read-only, it is a gauge.
                    Accessible.role: Accessible.Slider
                    Accessible.readOnly: true
                    //: Heard, not shown: a screen reader's name for the time left before the light
                    //: goes out, under the hourglass; its value is the time in seconds.
                    Accessible.name: qsTr("Time left")
                }
            }
        }

        Cloud {
            objectName: "TitleCloud"
            designX: 72; designY: 456; designWidth: 177; designHeight: 25
            stretch: true
            PointerCatcher {}
        }

        DesignText {
            objectName: "Title"
            designX: 88; designY: 458; designWidth: 145; designHeight: 20
            //: The program's name, on the wide cloud at the foot of the menu; a press opens its
            //: web site. One line of about 17 capitals at most.
            text: qsTr("LUMIKO")
            AccessibleButton {
                //: Heard, not shown: a screen reader's name for the program's name at the foot of
                //: the menu, a button that opens the web site.
                accessibleName: qsTr("Lumiko's web site")
                //: Heard, not shown: a screen reader's description of the program's name at the
                //: foot of the menu.
                accessibleDescription: qsTr("Opens the maker's web site in the browser.")
                onActivated: root.menu.openWebSite()
            }
        }

        DesignImage {
            id: palette
            objectName: "Palette"
            designX: 0; designY: 422; designWidth: 320; designHeight: 34
            stretch: true
            smooth: false
            picture: "palette"
            Accessible.role: Accessible.ColorChooser
            //: Heard, not shown: a screen reader's name for the colour strip along the foot of the
            //: window, which picks the light's colour.
            Accessible.name: qsTr("Colour palette")
            //: Heard, not shown: a screen reader's description of the colour strip. Left and Right
            //: are the keyboard's arrow keys: name them as keyboards in your language label them.
            Accessible.description: qsTr("A colour strip: the pointer moved along it, or the Left and Right arrow keys, pick the colour of the light.")
        }

        // Over the whole menu while open; hidden with it.
        MorsePanel {
            id: morsePanel
            torch: root.torch
            autoOff: root.autoOff
            textFields: root.textFields
        }
    }

    // Before the screen first flashes faster than three times a second (DISCO, a fast signal
    // in step), the light held still: asked once, over the menu or without it.
    Item {
        id: flashQuestion
        objectName: "FlashQuestion"
        anchors.fill: parent
        visible: root.light.flashQuestionShown
        z: 2
        // An alert to assistive technology: the role is taken as the panel shows, which is what
        // makes Qt announce it.
        Accessible.role: visible ? Accessible.AlertMessage : Accessible.Pane
        Accessible.name: questionText.text
        //: Heard, not shown: the description of the question before the screen flashes fast,
        //: read after the question itself.
        Accessible.description: qsTr("The light is held still until you answer.")

        // The whole window catches the pointer while asking: a press elsewhere answers nothing.
        PointerCatcher {}

        Cloud {
            objectName: "FlashQuestionCloud"
            designX: 12; designY: 120; designWidth: 296; designHeight: 230
            stretch: true
        }

        DesignText {
            id: questionText
            objectName: "FlashQuestionText"
            designX: 44; designY: 160; designWidth: 232; designHeight: 92
            //: On a large cloud in the middle of the window, the first time the screen would
            //: flash faster than three times a second (DISCO, or the screen in step with a fast
            //: signal); the light stays still until answered. Four short lines at most.
            text: qsTr("The screen would flash fast. This can harm people with photosensitive epilepsy. Go on?")
        }

        MenuControl {
            objectName: "FlashGoOn"
            cloud.objectName: "FlashGoOnCloud"
            cloud.designX: 40; cloud.designY: 262; cloud.designWidth: 112; cloud.designHeight: 50
            label.objectName: "FlashGoOnLabel"
            label.designX: 48; label.designY: 270; label.designWidth: 96; label.designHeight: 34
            //: On the left button of the question before the screen flashes fast: the screen
            //: flashes as the mode asks, and the question is not asked again. About 11
            //: capitals, two short lines at most.
            label.text: qsTr("FLASH")
            picture.designX: 40; picture.designY: 262; picture.designWidth: 112
            picture.designHeight: 50
            //: Heard, not shown: a screen reader's name for the button that lets the screen
            //: flash fast.
            accessibleName: qsTr("Go on flashing")
            //: Heard, not shown: a screen reader's description of the button that lets the
            //: screen flash fast.
            accessibleDescription: qsTr("Lets the screen flash fast from now on; not asked again.")
            onActivated: root.light.goOnFlashing()
        }

        MenuControl {
            objectName: "FlashKeepStill"
            cloud.objectName: "FlashKeepStillCloud"
            cloud.designX: 168; cloud.designY: 262; cloud.designWidth: 112
            cloud.designHeight: 50
            label.objectName: "FlashKeepStillLabel"
            label.designX: 176; label.designY: 270; label.designWidth: 96
            label.designHeight: 34
            //: On the right button of the question before the screen flashes fast: the light
            //: stays still. About 11 capitals, two short lines at most.
            label.text: qsTr("KEEP IT STILL")
            picture.designX: 168; picture.designY: 262; picture.designWidth: 112
            picture.designHeight: 50
            //: Heard, not shown: a screen reader's name for the button that keeps the screen
            //: from flashing fast.
            accessibleName: qsTr("Keep still")
            //: Heard, not shown: a screen reader's description of the button that keeps the
            //: screen from flashing fast.
            accessibleDescription: qsTr("Keeps the light still; asked again when you next choose a fast mode.")
            onActivated: root.light.keepStill()
        }
    }

    // The torch could not be put out at the time up: said over the torch's cloud, with the
    // menu hidden too, until the LED goes dark.
    Cloud {
        objectName: "NotPutOutCloud"
        designX: 112.5; designY: 40; designWidth: 98
        visible: root.torch.notPutOut
        PointerCatcher {}
    }

    DesignText {
        objectName: "NotPutOutLabel"
        designX: 112.5; designY: 53; designHeight: 24
        visible: root.torch.notPutOut
        color: "#c0300d"
        //: Over the cloud under the bulb at the top while the torch could not be switched off
        //: when the auto-off time was up (Lumiko keeps trying). About 11 capitals a line on a
        //: small cloud, two lines at most; a longer text is drawn smaller.
        text: qsTr("CANNOT SWITCH OFF")
        Accessible.role: Accessible.StaticText
        Accessible.name: root.notPutOutText
    }

    // What keeps the torch from shining as asked (the camera, the system's refusal, a flash
    // fault, the battery): said over the torch's cloud as CANNOT SWITCH OFF is, with the menu
    // hidden too, while it lasts. That one, when shown, goes first.
    Cloud {
        objectName: "NoticeCloud"
        designX: 112.5; designY: 40; designWidth: 98
        visible: root.torch.noticeText !== "" && !root.torch.notPutOut
        PointerCatcher {}
    }

    DesignText {
        objectName: "NoticeLabel"
        designX: 112.5; designY: 53; designHeight: 24
        visible: root.torch.noticeText !== "" && !root.torch.notPutOut
        color: "#c0300d"
        text: root.torch.noticeText
        Accessible.role: Accessible.StaticText
        Accessible.name: root.torch.spokenNotice
    }
}
