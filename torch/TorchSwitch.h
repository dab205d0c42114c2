#pragma once

namespace lumiko {

class Torch;

// The master switch of the camera torch: the user's choice, not the torch's momentary state
// (during blinking the torch is dark half the time while the switch stays on).
class TorchSwitch {
public:
    // Starts as the LED is: off, unless one left lit (by a program that was killed) is there
    // to be switched off.
    explicit TorchSwitch(Torch &torch);

    // Flips the switch and commands the torch; where the torch fails the command, the switch
    // takes the state the LED shows. Returns false, changing nothing, on a device without a
    // torch.
    bool click();

    bool TorchOn() const { return m_on; }

private:
    Torch &m_torch;
    bool m_on = false;
};

} // namespace lumiko
