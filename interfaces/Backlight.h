#pragma once

namespace lumiko {

// The display's backlight, raised to its maximum while the screen is the light.
class Backlight {
public:
    virtual ~Backlight() = default;
    // Raises the backlight to its maximum, or gives back the level it had before, unless
    // the user or the desktop set another level meanwhile: that one is theirs and stays.
    // Asking for the state already asked for changes nothing. Never blocks.
    virtual void setRaised(bool raised) = 0;
};

// A display whose backlight is left alone: none there, or the user asked for that.
class NoBacklight final : public Backlight {
public:
    void setRaised(bool) override {}
};

} // namespace lumiko
