#include "GuardedTorch.h"

namespace lumiko {

GuardedTorch::GuardedTorch(std::unique_ptr<TorchBackend> backend, const LightOptions &options)
    : m_backend(std::move(backend))
{
    // Started only when the light first goes on: a program that never lights it has no guard.
    const TorchBackend *led = m_backend.get();
    m_guard.setProgram(options.guardProgram.value_or(LightGuard::installedProgram()),
                       [led] { return led->guardOrder(); });
    m_guard.setUserManager(options.userManagerBus);
    // Lit with no program holding it: left by one that was killed. It is this one's now, to
    // show and to put out at the end.
    m_lit = m_backend->hasFlash() && m_backend->isLit();
    if (m_lit)
        m_guard.arm();
    m_backend->setOnConditionChanged([this] { conditionChanged(); });
}

void GuardedTorch::conditionChanged()
{
    if (m_lit && !m_backend->isLit()) {
        m_lit = false;
        m_guard.disarm();
    }
    if (m_onCondition)
        m_onCondition();
}

bool GuardedTorch::setFlashColours(FlashColours colours)
{
    // Lights other LEDs at once where lit: told first, as every switch-on.
    if (m_lit && m_backend->hasFlash())
        m_guard.arm();
    return m_backend->setFlashColours(colours);
}

GuardedTorch::~GuardedTorch()
{
    switchOffAtEnd();
}

bool GuardedTorch::setTorchMode(TorchMode mode)
{
    if (!m_backend->hasFlash())
        return false;
    // The guard is told before the light goes on: this program may be killed the moment
    // after. One found gone on telling it is replaced at once.
    if (mode == TorchMode::On)
        m_guard.arm();
    const bool sent = m_backend->setTorchMode(mode);
    // A failed command leaves the light as it was: one that may still be lit is put out at
    // the end, by this object or its guard.
    if (sent)
        m_lit = mode == TorchMode::On;
    if (!m_lit)
        m_guard.disarm();
    return sent;
}

bool GuardedTorch::setLevel(int percent)
{
    // A lit light is lit again at the new level: told first, as every switch-on.
    if (m_lit && m_backend->hasFlash())
        m_guard.arm();
    return m_backend->setLevel(percent);
}

void GuardedTorch::setDeadline(std::optional<BootClock::time_point> deadline)
{
    if (m_backend->hasFlash())
        m_guard.setDeadline(deadline);
}

void GuardedTorch::switchOffAtEnd()
{
    if (m_lit) {
        m_backend->switchOff();
        m_lit = false;
    }
    if (m_backend->hasFlash())
        m_backend->giveBack();
    // Whatever came of it: the guard could do no better than this.
    m_guard.disarm();
}

} // namespace lumiko
