#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QtGlobal>
#include <random>
#include <vector>

namespace lumiko {

struct FuzzHarness;

// One input to the torch, the screen light, the menu or the auto-off time: a click on a control, a
// pointer event, a key, a request from the command line or the desktop, a change from outside, or
// the clock moving on. Events are plain data, drawn before they are applied, so a sequence can be
// replayed and shortened.
struct FuzzEvent {
    enum class Kind {
        ExitClick,   // the signpost: menu.quit
        TitleClick,  // the title: menu.openWebSite
        HideClick,   // the ghost: menu.hideMenu
        LightClick,  // the bulb: torch.toggleTorch
        KnobClick,   // the knob: torch.nextBlinkRate
        SunClick,    // the sun: torch.nextLevel
        TimerClick,  // the hourglass: autoOff.nextChoice
        ScreenClick, // the phone: light.nextLightMode
        PointerDown, // a press on the light: a pick at the point, then menu.showMenu
        PointerMove, // light.pickAt
        ToggleMenu,  // the H key: menu.toggleMenu
        KeyStep,     // the arrow keys: light.stepAlongPalette(flag, steps, stripSize)
        Advance,     // ms: the clock moves on, delivering every timer expiry on the way
        Stall,       // ms: the program was held; the next advance delivers what is overdue
        OutsideLed,  // something else switched the LED over; no handler runs
        FollowLed,   // the window active again: torch.followLed reads the LED back
        Activity,    // a key or a press anywhere, the window back: autoOff.restart
        SwitchOn,    // --torch or --sos (flag), or a desktop action: torch.switchOn(flag)
        SwitchOff,   // torch.switchOff, as the auto-off time's end calls it
        SetLevel,    // steps: --level, or the kept choice: torch.setLevel(steps)
        SetMinutes,  // steps: --off-after, or the kept choice: autoOff.setMinutes(steps)
        Motion,      // the desktop's motion preference: light.setReducedMotion(flag)
    };
    Kind kind = Kind::Advance;
    QPointF inMain;   // pointer: the point in the main strip's units
    QPointF inSecond; // and in the second strip's
    QSizeF stripSize; // pointer and key step: both strips' size
    qint64 ms = 0;
    bool flag = false; // key step: along the second strip; switch on: SOS; motion: reduced
    int steps = 0;     // key step: the steps; level: the percent; minutes: the minutes

    QString describe() const;
    void applyTo(FuzzHarness &harness) const;
    bool isTimeStep() const { return kind == Kind::Advance || kind == Kind::Stall; }
    // The pointer's events, which pick at their point.
    bool isPointer() const { return kind == Kind::PointerMove || kind == Kind::PointerDown; }
    // The events that may pick a colour.
    bool picks() const { return isPointer() || kind == Kind::KeyStep; }

    // A random event, every kind and every odd value (NaN, infinities, huge, negative,
    // empty and 10^5 strips, no time, minutes of time, steps far past either end) given a
    // fair share.
    static FuzzEvent random(std::mt19937_64 &rng);
};

using FuzzSequence = std::vector<FuzzEvent>;

} // namespace lumiko
