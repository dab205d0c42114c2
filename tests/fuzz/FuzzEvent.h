#pragma once

#include "AppEventService.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QtGlobal>
#include <random>
#include <vector>

namespace lumiko {

class TForm1;
struct FuzzHarness;

// One input to the window's logic: a click on a control, a pointer event, a menu change, the
// clock moving on, or an application event. Events are plain data, drawn before they are
// applied, so a sequence can be replayed and shortened.
struct FuzzEvent {
    enum class Kind {
        ExitClick,
        TitleClick,
        HideClick,
        LightClick,
        KnobClick,
        ScreenClick,
        PointerDown,
        PointerMove,
        ShowMenu, // flag: shown or hidden
        Advance,  // ms: the clock moves on, delivering every timer expiry on the way
        Stall,    // ms: the program was held; the next advance delivers what is overdue
        App,      // app: an application life-cycle event
    };
    Kind kind = Kind::Advance;
    QPointF inMain;  // pointer move: the point in the main strip's units
    QSizeF mainSize; // and the strip's size
    QPointF inSecond;
    QSizeF secondSize;
    qint64 ms = 0;
    bool flag = false;
    AppEvent app = AppEvent::BecameActive;

    QString describe() const;
    void applyTo(FuzzHarness &harness) const;
    bool isTimeStep() const { return kind == Kind::Advance || kind == Kind::Stall; }

    // A random event, every kind and every odd value (NaN, infinities, huge, negative,
    // empty and 10^5 strips, no time, minutes of time) given a fair share.
    static FuzzEvent random(std::mt19937_64 &rng);
};

using FuzzSequence = std::vector<FuzzEvent>;

} // namespace lumiko
