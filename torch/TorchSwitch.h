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

    // Flips the switch and commands the torch, then reads the LED back: the switch, and the
    // bulb that shows it, take the state the LED shows, whether the command failed or the
    // LED did not follow it. Returns false, changing nothing, on a device without a torch.
    bool click();

    // Reads the LED back and, where it is not as this program left it (`expectLit`: lit,
    // or dark in a blink's dark phase), takes its state: something else switched it on or
    // off meanwhile. So the bulb shows what the LED does, and the next click changes it.
    // Returns whether the switch changed.
    bool followLed(bool expectLit);

    bool isOn() const { return m_on; }

    // On a device without a torch, whether the switch works all the same, for a signal the
    // screen sends alone: it goes on and off with no LED to command. Off, it is off again.
    void setWorksWithoutLed(bool works);
    bool worksWithoutLed() const { return m_withoutLed; }

private:
    Torch &m_torch;
    bool m_on = false;
    bool m_withoutLed = false;
};

} // namespace lumiko
