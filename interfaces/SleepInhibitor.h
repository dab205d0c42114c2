#pragma once

namespace lumiko {

// Keeps the display from blanking or sleeping while the light is in front of the user.
class SleepInhibitor {
public:
    virtual ~SleepInhibitor() = default;
    // Asks for the display to stay awake, or lets it sleep again. Asking for the state already
    // asked for changes nothing. Never blocks.
    virtual void setInhibited(bool inhibited) = 0;
};

// A platform with no way to keep the display awake.
class NoSleepInhibitor final : public SleepInhibitor {
public:
    void setInhibited(bool) override {}
};

} // namespace lumiko
