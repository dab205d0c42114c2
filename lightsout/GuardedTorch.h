#pragma once

#include "AtExit.h"
#include "LightGuard.h"
#include "LightOptions.h"
#include "Torch.h"
#include "TorchBackend.h"

#include <memory>

namespace lumiko {

// A torch backend made a Torch, with what puts its light out however the program ends: it
// switches the light off at its end and at exit() if it lit it (a LED left lit after the
// program is gone drains the battery and heats the phone), and a light guard, told before
// every switch-on, does it after a kill or a crash, and at the auto-off deadline should the
// program not. The backend knows none of this.
class GuardedTorch : public Torch {
public:
    // The guard program and the user's service manager from `options`.
    GuardedTorch(std::unique_ptr<TorchBackend> backend, const LightOptions &options);
    ~GuardedTorch() override;

    GuardedTorch(const GuardedTorch &) = delete;
    GuardedTorch &operator=(const GuardedTorch &) = delete;

    bool hasFlash() const override { return m_backend->hasFlash(); }
    [[nodiscard]] bool setTorchMode(TorchMode mode) override;
    bool isLit() const override { return m_backend->isLit(); }
    bool hasLevels() const override { return m_backend->hasLevels(); }
    [[nodiscard]] bool setLevel(int percent) override;
    int level() const override { return m_backend->level(); }
    void followLevels() override { m_backend->followLevels(); }

    TorchCondition condition() const override { return m_backend->condition(); }
    // Told after the guard learnt of it: a fault that put the light out disarms it first.
    void setOnConditionChanged(std::function<void()> handler) override
    {
        m_onCondition = std::move(handler);
    }
    std::optional<int> shiningLevel() const override { return m_backend->shiningLevel(); }
    std::vector<FlashColours> flashColours() const override { return m_backend->flashColours(); }
    [[nodiscard]] bool setFlashColours(FlashColours colours) override;
    FlashColours chosenFlashColours() const override { return m_backend->chosenFlashColours(); }

    // The guard's to keep, should this process not: nothing to keep without a light.
    void setDeadline(std::optional<BootClock::time_point> deadline) override;
    bool isUnguarded() const override { return m_guard.isUnguarded(); }
    void setOnUnguarded(std::function<void()> handler) override
    {
        m_guard.setOnUnguarded(std::move(handler));
    }

    // The guard that puts the light out should this process end without doing it.
    const LightGuard &lightGuard() const { return m_guard; }
    const TorchBackend &backend() const { return *m_backend; }

private:
    // Puts the light out for good if this object lit it: at the end, or at exit().
    void switchOffAtEnd();
    // The backend's condition changed outside a command: a light it put out is not this
    // object's to put out any more.
    void conditionChanged();

    std::unique_ptr<TorchBackend> m_backend; // first: the guard may hold its lock
    // The light is this object's to put out: the last command that went out lit it, or it
    // was found lit with no program holding it.
    bool m_lit = false;
    LightGuard m_guard{QStringLiteral("the LED")};
    std::function<void()> m_onCondition;
    AtExit m_offAtExit{[this] { switchOffAtEnd(); }}; // last: taken out first
};

} // namespace lumiko
