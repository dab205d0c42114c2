#include "GuardedBacklight.h"

namespace lumiko {

GuardedBacklight::GuardedBacklight(std::unique_ptr<BacklightBackend> backend,
                                   const LightOptions &options)
    : m_backend(std::move(backend))
{
    const BacklightBackend *backlight = m_backend.get();
    m_guard.setProgram(options.guardProgram.value_or(LightGuard::installedProgram()),
                       [backlight] { return backlight->guardOrder(); });
    m_guard.setUserManager(options.userManagerBus);
    // Before the level can change: this process may be killed the moment after.
    m_backend->setHolding({[this](quint32 before, quint32 set) { m_guard.arm(before, set); },
                           [this] { m_guard.disarm(); }});
}

GuardedBacklight::~GuardedBacklight()
{
    // Answered, the backend says so and the guard is disarmed; unanswered, the guard (still
    // armed) sends it again once this process is gone.
    m_backend->giveBackAtEnd();
    m_backend->setHolding({});
}

} // namespace lumiko
