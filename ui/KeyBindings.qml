import QtQuick
import Lumiko

// The keys, in one table that the window binds and the tests read: each calls the handler its
// on-screen control calls, so a key and a click behave and publish alike. Full screen is the
// window's own affair. Every key but the one that ends the program is the user acting: the
// auto-off time starts again (a key a shortcut takes never reaches the window's own watch).
Item {
    id: keys
    objectName: "KeyBindings"

    required property TorchController torch
    required property ScreenLightController light
    required property MenuController menu
    required property AutoOffController autoOff
    required property Window window
    // The main palette strip: both strips have its size.
    required property Item paletteStrip
    // The Morse panel: while it is open, the keys marked typed write into its message instead.
    property MorsePanel morsePanel
    readonly property bool typing: morsePanel !== null && morsePanel.open

    // action: what the key does (act() below); keys: as QKeySequence writes them; repeats:
    // whether a held key repeats it; ends: the key ends the program; typed: a key that writes
    // in the Morse message while its panel is open, and does nothing else then.
    readonly property var bindings: [
        // The torch, as the bulb.
        { action: "torch", keys: ["Space"], typed: true },
        // The next blink rate, as the knob.
        { action: "blinkRate", keys: ["B"], typed: true },
        // The torch's next level, as the sun.
        { action: "level", keys: ["T"], typed: true },
        // The flash's next colours (white, warm, both), as the two LEDs.
        { action: "flashColours", keys: ["C"], typed: true },
        // The next auto-off time, as the hourglass.
        { action: "autoOff", keys: ["O"], typed: true },
        // The next light mode, as the phone.
        { action: "lightMode", keys: ["L"], typed: true },
        // The screen in step with the torch's signal, on or off, as its control beside the phone
        // (I for "in step": S is the strobe's).
        { action: "screenInStep", keys: ["I"], typed: true },
        // Hides the menu as the ghost does, and brings it back as a press on the light does.
        { action: "menu", keys: ["H", "Menu"], typed: true },
        // Along the main strip, as the pointer moved along it; with Shift, the second strip.
        { action: "mainLeft", keys: ["Left"], repeats: true, typed: true },
        { action: "mainRight", keys: ["Right"], repeats: true, typed: true },
        { action: "secondLeft", keys: ["Shift+Left"], repeats: true },
        { action: "secondRight", keys: ["Shift+Right"], repeats: true },
        // The strobe on and off, as the bolt; its rate a step down and up, as − and +.
        { action: "strobe", keys: ["S"], typed: true },
        { action: "strobeSlower", keys: ["["], repeats: true, typed: true },
        { action: "strobeFaster", keys: ["]"], repeats: true, typed: true },
        // Opens the Morse panel, as the telegraph key; in it, the letters are the message's.
        { action: "morse", keys: ["M"], typed: true },
        // The maker's web site, as the title.
        { action: "webSite", keys: ["F1"] },
        // The end of the program, as the signpost.
        { action: "quit", keys: ["Ctrl+Q"], ends: true },
        { action: "fullScreen", keys: ["F11"] },
        // Leaves full screen; in a window it is no key of Lumiko's.
        { action: "leaveFullScreen", keys: ["Esc"] }
    ]

    function stripSize(): size {
        return Qt.size(paletteStrip.width, paletteStrip.height)
    }

    function act(action: string) {
        switch (action) {
        case "torch": torch.toggleTorch(); break
        case "blinkRate": torch.nextBlinkRate(); break
        case "level": torch.nextLevel(); break
        case "flashColours": torch.nextFlashColours(); break
        case "autoOff": autoOff.nextChoice(); break
        case "lightMode": light.nextLightMode(); break
        case "screenInStep": light.toggleScreenFollowsSignal(); break
        case "menu": menu.toggleMenu(); break
        case "mainLeft": light.stepAlongPalette(false, -1, stripSize()); break
        case "mainRight": light.stepAlongPalette(false, 1, stripSize()); break
        case "secondLeft": light.stepAlongPalette(true, -1, stripSize()); break
        case "secondRight": light.stepAlongPalette(true, 1, stripSize()); break
        case "strobe": torch.strobeHz > 0 ? torch.stopSignal() : torch.startStrobe(); break
        case "strobeSlower": torch.stepStrobeRate(-1); break
        case "strobeFaster": torch.stepStrobeRate(1); break
        case "morse":
            // Where the menu is hidden, it comes back with the panel over it.
            menu.showMenu()
            morsePanel.open = true
            break
        case "webSite": menu.openWebSite(); break
        case "quit": menu.quit(); break
        case "fullScreen":
            window.visibility = window.visibility === Window.FullScreen ? Window.Windowed
                                                                         : Window.FullScreen
            break
        case "leaveFullScreen": window.visibility = Window.Windowed; break
        }
    }

    // One shortcut a row, each in an item of its own (a Repeater makes items), which puts it
    // in the window.
    Repeater {
        model: keys.bindings
        delegate: Item {
            id: binding
            required property var modelData
            Shortcut {
                sequences: binding.modelData.keys
                autoRepeat: binding.modelData.repeats === true
                enabled: (binding.modelData.action !== "leaveFullScreen"
                          || keys.window.visibility === Window.FullScreen)
                         && !(keys.typing && binding.modelData.typed === true)
                onActivated: {
                    if (binding.modelData.ends !== true)
                        keys.autoOff.restart()
                    keys.act(binding.modelData.action)
                }
            }
        }
    }
}
