import QtQuick
import Lumiko

// The keys: each calls the handler its on-screen control calls, so a key and a click behave
// and publish alike. Full screen is the window's own affair.
Item {
    id: keys

    required property TForm1 form
    required property Window window

    // Picks the colour so many steps along a palette strip (the second one or the main one).
    signal stepAlongStrip(bool second, int steps)

    // The torch, as the bulb.
    Shortcut {
        sequence: "Space"
        autoRepeat: false
        onActivated: keys.form.CLightClick()
    }
    // The next blink rate, as the knob.
    Shortcut {
        sequence: "B"
        autoRepeat: false
        onActivated: keys.form.CMigClick()
    }
    // The next light mode, as the phone.
    Shortcut {
        sequence: "L"
        autoRepeat: false
        onActivated: keys.form.CScreenClick()
    }
    // Hides the menu as the ghost does, and brings it back as a press on the light does.
    Shortcut {
        sequences: ["H", "Menu"]
        autoRepeat: false
        onActivated: keys.form.menuVisible ? keys.form.CHideClick() : keys.form.FormMouseDown()
    }
    // Along the main strip, as the pointer moved along it; with Shift, the second strip.
    Shortcut {
        sequence: "Left"
        onActivated: keys.stepAlongStrip(false, -1)
    }
    Shortcut {
        sequence: "Right"
        onActivated: keys.stepAlongStrip(false, 1)
    }
    Shortcut {
        sequence: "Shift+Left"
        onActivated: keys.stepAlongStrip(true, -1)
    }
    Shortcut {
        sequence: "Shift+Right"
        onActivated: keys.stepAlongStrip(true, 1)
    }
    // The maker's web site, as the title.
    Shortcut {
        sequence: "F1"
        autoRepeat: false
        onActivated: keys.form.TkAPPClick()
    }
    // The end of the program, as the signpost.
    Shortcut {
        sequence: "Ctrl+Q"
        autoRepeat: false
        onActivated: keys.form.CExitClick()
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
