import QtQuick
import Lumiko

// The keys: each calls the handler its on-screen control calls, so a key and a click behave
// and publish alike. Full screen is the window's own affair.
Item {
    id: keys

    required property TorchController torch
    required property ScreenLightController light
    required property MenuController menu
    required property AutoOffController autoOff
    required property Window window
    // The main palette strip: both strips have its size.
    required property Item paletteStrip

    function stripSize(): size {
        return Qt.size(paletteStrip.width, paletteStrip.height)
    }

    // The torch, as the bulb.
    Shortcut {
        sequence: "Space"
        autoRepeat: false
        onActivated: keys.torch.toggleTorch()
    }
    // The next blink rate, as the knob.
    Shortcut {
        sequence: "B"
        autoRepeat: false
        onActivated: keys.torch.nextBlinkRate()
    }
    // The torch's next level, as the sun.
    Shortcut {
        sequence: "T"
        autoRepeat: false
        onActivated: keys.torch.nextLevel()
    }
    // The next auto-off time, as the hourglass.
    Shortcut {
        sequence: "O"
        autoRepeat: false
        onActivated: keys.autoOff.nextChoice()
    }
    // The next light mode, as the phone.
    Shortcut {
        sequence: "L"
        autoRepeat: false
        onActivated: keys.light.nextLightMode()
    }
    // Hides the menu as the ghost does, and brings it back as a press on the light does.
    Shortcut {
        sequences: ["H", "Menu"]
        autoRepeat: false
        onActivated: keys.menu.toggleMenu()
    }
    // Along the main strip, as the pointer moved along it; with Shift, the second strip.
    Shortcut {
        sequence: "Left"
        onActivated: keys.light.stepAlongPalette(false, -1, keys.stripSize())
    }
    Shortcut {
        sequence: "Right"
        onActivated: keys.light.stepAlongPalette(false, 1, keys.stripSize())
    }
    Shortcut {
        sequence: "Shift+Left"
        onActivated: keys.light.stepAlongPalette(true, -1, keys.stripSize())
    }
    Shortcut {
        sequence: "Shift+Right"
        onActivated: keys.light.stepAlongPalette(true, 1, keys.stripSize())
    }
    // The maker's web site, as the title.
    Shortcut {
        sequence: "F1"
        autoRepeat: false
        onActivated: keys.menu.openWebSite()
    }
    // The end of the program, as the signpost.
    Shortcut {
        sequence: "Ctrl+Q"
        autoRepeat: false
        onActivated: keys.menu.quit()
    }
    Shortcut {
        sequence: "F11"
        autoRepeat: false
        onActivated: keys.window.visibility = keys.window.visibility === Window.FullScreen
                     ? Window.Windowed : Window.FullScreen
    }
    Shortcut {
        sequence: "Esc"
        autoRepeat: false
        enabled: keys.window.visibility === Window.FullScreen
        onActivated: keys.window.visibility = Window.Windowed
    }
}
