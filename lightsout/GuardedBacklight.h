#pragma once

#include "AtExit.h"
#include "Backlight.h"
#include "BacklightBackend.h"
#include "LightGuard.h"
#include "LightOptions.h"

#include <memory>

namespace lumiko {

// A backlight backend made a Backlight, with what gives its level back however the program
// ends: at its end and at exit(), and by a light guard, armed with the levels before every
// raise goes out, after a kill or a crash. The backend only says what it holds.
class GuardedBacklight : public Backlight {
public:
    // The guard program and the user's service manager from `options`.
    GuardedBacklight(std::unique_ptr<BacklightBackend> backend, const LightOptions &options);
    // Gives the level back, waiting briefly: the program is ending.
    ~GuardedBacklight() override;

    GuardedBacklight(const GuardedBacklight &) = delete;
    GuardedBacklight &operator=(const GuardedBacklight &) = delete;

    void setRaised(bool raised) override { m_backend->setRaised(raised); }

    // The guard that gives the level back should this process end without doing it.
    const LightGuard &lightGuard() const { return m_guard; }
    const BacklightBackend &backend() const { return *m_backend; }

private:
    std::unique_ptr<BacklightBackend> m_backend;
    LightGuard m_guard{QStringLiteral("the backlight")};
    AtExit m_giveBackAtExit{[this] { m_backend->giveBackAtEnd(); }}; // last: taken out first
};

} // namespace lumiko
