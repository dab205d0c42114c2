#pragma once

#include "GuardOrder.h"

#include <QtGlobal>

#include <functional>

namespace lumiko {

// A backlight as a backend drives it: how it is raised and given back. It is no Backlight:
// only GuardedBacklight makes one of it, and adds what gives the level back however the
// program ends (at the end, at exit(), the light guard).
class BacklightBackend {
public:
    virtual ~BacklightBackend() = default;

    // As Backlight::setRaised.
    virtual void setRaised(bool raised) = 0;
    // Gives back what is held, waiting briefly: the program is ending (destroyed, or exit()).
    virtual void giveBackAtEnd() = 0;
    // What the guard is to do should the program end without giving the level back; empty
    // where there is no backlight.
    virtual GuardOrder guardOrder() const = 0;

    // Told by GuardedBacklight: what the backend says of its light.
    struct Holding {
        // The level is about to change from `before` to `set`: the program's to give back.
        std::function<void(quint32 before, quint32 set)> held;
        // Nothing of the program's is left to give back.
        std::function<void()> released;
    };
    void setHolding(Holding holding) { m_holding = std::move(holding); }

protected:
    void held(quint32 before, quint32 set)
    {
        if (m_holding.held)
            m_holding.held(before, set);
    }
    void released()
    {
        if (m_holding.released)
            m_holding.released();
    }

private:
    Holding m_holding;
};

} // namespace lumiko
