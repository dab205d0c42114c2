#pragma once

namespace lumiko {

enum class TorchMode { Off, On };

// The camera's torch. A command takes effect at once or fails; a failing command leaves the
// LED as it was, and the next command tries again.
class Torch {
public:
    virtual ~Torch() = default;
    virtual bool hasFlash() const = 0;
    // Returns whether the torch took the command.
    virtual bool setTorchMode(TorchMode mode) = 0;
    // Whether the LED is lit as far as the backend can tell, after a command failed: it may
    // still show what it showed before.
    virtual bool isLit() const = 0;
};

// A device without a torch.
class NoTorch final : public Torch {
public:
    bool hasFlash() const override { return false; }
    bool setTorchMode(TorchMode) override { return false; }
    bool isLit() const override { return false; }
};

} // namespace lumiko
