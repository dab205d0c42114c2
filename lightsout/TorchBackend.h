#pragma once

#include "GuardOrder.h"
#include "Torch.h"

namespace lumiko {

// A torch as a backend drives it: how it is lit and how it is put out, nothing more. It is
// no Torch: only GuardedTorch makes one of it, and adds what puts the light out however the
// program ends (the switch-off at the end and at exit(), the light guard).
class TorchBackend {
public:
    virtual ~TorchBackend() = default;

    virtual bool hasFlash() const = 0;
    // As Torch::setTorchMode.
    [[nodiscard]] virtual bool setTorchMode(TorchMode mode) = 0;
    virtual bool isLit() const = 0;
    virtual bool hasLevels() const = 0;
    // As Torch::setLevel: a lit torch is lit again at the new level.
    [[nodiscard]] virtual bool setLevel(int percent) = 0;
    virtual int level() const = 0;
    virtual void followLevels() {}

    // Puts the light out for good, now, waiting for it where it must: the program is ending
    // (destroyed, or exit()). Called only while the light may be lit.
    virtual void switchOff() = 0;
    // What the guard is to do should the program end without switchOff(); asked again each
    // time a guard starts, so a lock taken anew is the one the next guard holds.
    virtual GuardOrder guardOrder() const = 0;
    // Gives back what lighting changed besides the light (a LED's trigger), the light out: at
    // the end, whether or not it is lit then.
    virtual void giveBack() {}

    // As the Torch functions of the same names.
    virtual TorchCondition condition() const { return {}; }
    virtual void setOnConditionChanged(std::function<void()> handler)
    {
        static_cast<void>(handler);
    }
    virtual std::optional<int> shiningLevel() const { return std::nullopt; }
    virtual std::vector<FlashColours> flashColours() const { return {}; }
    [[nodiscard]] virtual bool setFlashColours(FlashColours colours)
    {
        return colours == FlashColours::All;
    }
    virtual FlashColours chosenFlashColours() const { return FlashColours::All; }
};

} // namespace lumiko
