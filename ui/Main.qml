import QtQuick
import Lumiko

// The main window's contents, bottom to top. Controls with a PointerCatcher catch pointer
// events; the rest let them through to the window's own handlers at the bottom.
Window {
    id: form1
    objectName: "Form1"

    required property TForm1 form

    title: "Lumiko"
    color: form.fillColor
    width: 320
    height: 480

    KeyBindings {
        form: form1.form
        window: form1
        onStepAlongStrip: (second, steps) => formArea.pickAlong(second, steps)
    }

    // The window's own pointer handlers: reached only where no catching control lies.
    MouseArea {
        id: formArea
        objectName: "FormArea"
        anchors.fill: parent
        hoverEnabled: true
        // The linter of Qt 6.4 has no type for Qt.MouseButtons: its check is off on the next line.
        acceptedButtons: Qt.AllButtons // qmllint disable
        // To assistive technology, the light is a button that brings the menu back.
        Accessible.role: Accessible.Button
        Accessible.name: form1.form.accessibleTexts[TForm1.ShowName]
        Accessible.description: form1.form.accessibleTexts[TForm1.ShowDescription]
        Accessible.onPressAction: form1.form.FormMouseDown()
        // A press picks the colour under it as a move does (a tap on a touch screen has no
        // move before it), then brings the menu back; a tap that brings it back picks nothing.
        onPressed: (mouse) => {
            pickAt(mouse.x, mouse.y)
            form1.form.FormMouseDown()
        }
        onPositionChanged: (mouse) => pickAt(mouse.x, mouse.y)

        function pickAt(x: real, y: real) {
            form1.form.FormMouseMove(mapToItem(iColor, x, y), Qt.size(iColor.width, iColor.height),
                                     mapToItem(iColor2, x, y),
                                     Qt.size(iColor2.width, iColor2.height))
        }

        // Keys pick along a strip in steps, as a pointer moved to the middle of the step would:
        // the point goes to the same handler.
        readonly property int pickSteps: 32
        // The steps the keys picked last on the main and the second strip; none yet.
        property int mainStep: -1
        property int secondStep: -1
        function pickAlong(second: bool, steps: int) {
            const last = second ? secondStep : mainStep
            const step = Math.max(0, Math.min(pickSteps - 1, last + steps))
            if (second)
                secondStep = step
            else
                mainStep = step
            const strip = second ? iColor2 : iColor
            const p = Qt.point((step + 0.5) * strip.width / pickSteps, strip.height / 2)
            const away = Qt.point(-1, -1)
            form1.form.FormMouseMove(second ? away : p, Qt.size(iColor.width, iColor.height),
                                     second ? p : away, Qt.size(iColor2.width, iColor2.height))
        }
    }

    DesignImage {
        id: iColor2
        objectName: "IColor2"
        designX: 0; designY: 386; designWidth: 320; designHeight: 34
        stretch: true
        smooth: false
        source: form1.form.artworkShared ? iColor.source : ""
        visible: form1.form.iColor2Visible
        z: form1.form.iColor2InFront ? 1 : 0
        Accessible.role: Accessible.ColorChooser
        Accessible.name: form1.form.accessibleTexts[TForm1.Palette2Name]
        Accessible.description: form1.form.accessibleTexts[TForm1.Palette2Description]
    }

    Rectangle {
        id: rectangle1
        objectName: "Rectangle1"
        anchors.fill: parent
        border.width: 0
        // While an effect runs, its shader draws the whole surface instead: the plain fill
        // would only be painted over. (A transparent colour is what stops the drawing: the
        // gradient alone does not.)
        color: form1.form.activeEffect >= 0 ? "transparent" : "white"
        gradient: form1.form.activeEffect >= 0 ? null : surfaceGradient

        Gradient {
            id: surfaceGradient
            GradientStop { position: 0; color: form1.form.color1 }
            GradientStop { position: 1; color: form1.form.color }
        }

        // The enabled effect, drawn from the two colours by its shader. With none enabled the
        // item is not drawn at all.
        LightEffect {
            id: lightEffect
            objectName: "LightEffect"
            anchors.fill: parent
            effect: form1.form.activeEffect
            fragmentShader: form1.form.effectShader
            blending: form1.form.effectBlends
            parametersA: form1.form.effectA
            parametersB: form1.form.effectB
            topColor: form1.form.color1
            bottomColor: form1.form.color
        }
    }

    DesignImage {
        id: cLight2
        objectName: "CLight2"
        designX: 192; designY: 24
        source: "../gfx/ok/on.png"
        visible: false
    }

    DesignImage {
        id: cLight3
        objectName: "CLight3"
        designX: 248; designY: 24
        source: "../gfx/ok/off.png"
        visible: false
    }

    // The menu overlay: shown and hidden as one.
    Item {
        id: menu
        objectName: "Menu"
        anchors.fill: parent
        visible: form1.form.menuVisible

        // The torch's controls: dimmed where there is no torch to switch.
        Item {
            objectName: "TorchControls"
            anchors.fill: parent
            opacity: form1.form.torchAvailable ? 1 : 0.35

            DesignImage {
                id: image1
                objectName: "Image1"
                designX: 112.5; designY: 40; designWidth: 98; designHeight: 50
                source: "../gfx/ok/chmura.png"
                PointerCatcher {}
            }

            DesignImage {
                id: cLight
                objectName: "CLight"
                designX: 136; designY: 8
                source: form1.form.torchLit ? cLight2.source : cLight3.source
                AccessibleButton {
                    accessibleName: form1.form.accessibleTexts[TForm1.TorchName]
                    accessibleDescription: form1.form.accessibleTexts[TForm1.TorchDescription]
                    Accessible.checkable: form1.form.torchAvailable
                    Accessible.checked: form1.form.torchLit
                    onActivated: form1.form.CLightClick()
                }
            }

            DesignText {
                id: tkLight
                objectName: "TkLight"
                designX: 112.5; designY: 56
                text: form1.form.tkLightText
                PointerCatcher {}
            }
        }

        DesignImage {
            id: image2
            objectName: "Image2"
            designX: 8; designY: 232; designWidth: 97; designHeight: 50
            source: form1.form.artworkShared ? image1.source : ""
            PointerCatcher { onActivated: form1.form.CHideClick() }
        }

        DesignText {
            id: tkHide
            objectName: "TkHide"
            designX: 8.5; designY: 248
            text: form1.form.tkHideText
            PointerCatcher { onActivated: form1.form.CHideClick() }
        }

        DesignImage {
            id: cHide
            objectName: "CHide"
            designX: 32; designY: 200
            source: "../gfx/ok/duch.png"
            AccessibleButton {
                accessibleName: form1.form.accessibleTexts[TForm1.HideName]
                accessibleDescription: form1.form.accessibleTexts[TForm1.HideDescription]
                onActivated: form1.form.CHideClick()
            }
        }

        DesignImage {
            id: image3
            objectName: "Image3"
            designX: 112.5; designY: 336; designWidth: 97; designHeight: 50
            source: form1.form.artworkShared ? image1.source : ""
            PointerCatcher { onActivated: form1.form.CScreenClick() }
        }

        DesignImage {
            id: cScreen
            objectName: "CScreen"
            designX: 136; designY: 304
            source: "../gfx/ok/smag.png"
            AccessibleButton {
                accessibleName: form1.form.accessibleTexts[TForm1.ModeName]
                accessibleDescription: form1.form.accessibleTexts[TForm1.ModeDescription]
                onActivated: form1.form.CScreenClick()
            }
        }

        DesignText {
            id: tkScreen
            objectName: "TkScreen"
            designX: 112.5; designY: 354
            text: form1.form.tkScreenText
            PointerCatcher { onActivated: form1.form.CScreenClick() }
        }

        DesignImage {
            id: image4
            objectName: "Image4"
            designX: 215; designY: 232; designWidth: 97; designHeight: 50
            source: form1.form.artworkShared ? image1.source : ""
            PointerCatcher {}
        }

        DesignImage {
            id: cExit
            objectName: "CExit"
            designX: 235; designY: 208; designWidth: 57; designHeight: 49
            source: form1.form.exitPicture
            AccessibleButton {
                accessibleName: form1.form.accessibleTexts[TForm1.ExitName]
                accessibleDescription: form1.form.accessibleTexts[TForm1.ExitDescription]
                onActivated: form1.form.CExitClick()
            }
        }

        // The blink knob's controls, dimmed with the torch's.
        Item {
            objectName: "KnobControls"
            anchors.fill: parent
            opacity: form1.form.torchAvailable ? 1 : 0.35

            DesignImage {
                id: image5
                objectName: "Image5"
                designX: 112.5; designY: 136; designWidth: 98; designHeight: 50
                source: form1.form.artworkShared ? image1.source : ""
                PointerCatcher {}
            }

            DesignText {
                id: tkMig
                objectName: "TkMig"
                designX: 112.5; designY: 152
                text: form1.form.tkMigText
                PointerCatcher {}
            }

            DesignImage {
                id: cMig
                objectName: "CMig"
                designX: 136; designY: 104
                source: "../gfx/ok/knob120.png"
                rotation: form1.form.knobAngle
                AccessibleButton {
                    accessibleName: form1.form.accessibleTexts[TForm1.KnobName]
                    accessibleDescription: form1.form.accessibleTexts[TForm1.KnobDescription]
                    onActivated: form1.form.CMigClick()
                }
            }

            DesignText {
                id: tkSMig
                objectName: "TkSMig"
                designX: 136; designY: 104; designWidth: 50; designHeight: 50
                color: "#e6e6e6"
                text: form1.form.tkSMigText
                z: form1.form.tkSMigInFront ? 1 : 0
            }
        }

        DesignImage {
            id: image6
            objectName: "Image6"
            designX: 72; designY: 456; designWidth: 177; designHeight: 25
            stretch: true
            source: form1.form.artworkShared ? image1.source : ""
            PointerCatcher {}
        }

        DesignText {
            id: tkAPP
            objectName: "TkAPP"
            designX: 88; designY: 458; designWidth: 145; designHeight: 20
            text: form1.form.tkAppText
            AccessibleButton {
                accessibleName: form1.form.accessibleTexts[TForm1.SiteName]
                accessibleDescription: form1.form.accessibleTexts[TForm1.SiteDescription]
                onActivated: form1.form.TkAPPClick()
            }
        }

        DesignImage {
            id: iColor
            objectName: "IColor"
            designX: 0; designY: 422; designWidth: 320; designHeight: 34
            stretch: true
            smooth: false
            source: "../gfx/ok/paleta.png"
            Accessible.role: Accessible.ColorChooser
            Accessible.name: form1.form.accessibleTexts[TForm1.PaletteName]
            Accessible.description: form1.form.accessibleTexts[TForm1.PaletteDescription]
        }
    }
}
