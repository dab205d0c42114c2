#pragma once

namespace lumiko {

enum class TorchMode { Off, On };

// The camera's torch. A command takes effect at once; a failing write is swallowed by the
// backend and the next command tries again.
class Torch {
public:
    virtual ~Torch() = default;
    virtual bool hasFlash() const = 0;
    virtual void setTorchMode(TorchMode mode) = 0;
};

// A device without a torch.
class NoTorch final : public Torch {
public:
    bool hasFlash() const override { return false; }
    void setTorchMode(TorchMode) override {}
};

} // namespace lumiko
