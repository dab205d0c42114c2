#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QtGlobal>
#include <random>
#include <vector>

namespace lumiko {

struct FuzzHarness;

// One input to the torch, the screen light or the menu: a click on a control, a pointer
// event, a key, or the clock moving on. Events are plain data, drawn before they are applied,
// so a sequence can be replayed and shortened.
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
    };
    Kind kind = Kind::Advance;
    QPointF inMain;   // pointer: the point in the main strip's units
    QPointF inSecond; // and in the second strip's
    QSizeF stripSize; // pointer and key step: both strips' size
    qint64 ms = 0;
    bool flag = false; // key step: along the second strip
    int steps = 0;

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
