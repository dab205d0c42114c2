#pragma once

#include <cstdint>
#include <string_view>

namespace lumiko {

class Timer;
class Torch;
class TorchSwitch;

// Whether the blink timer's last tick lit the torch.
enum class BlinkPhase : std::uint8_t { Dark, Lit };

// The blink knob: steady light, six even blink rates, or an endless SOS, carried out by the
// blink timer toggling the torch while the torch switch is on.
class BlinkSequencer {
public:
    static constexpr int Positions = 8;
    static constexpr int SosPosition = 7;
    static constexpr std::string_view SosPattern = "...---...";

    BlinkSequencer(Timer &blinkTimer, Torch &torch, const TorchSwitch &torchSwitch);

    // Turns the knob one step and applies the new position.
    void turnKnob();
    // The label of a knob position in English, its translation's source in the context
    // "BlinkRate".
    static const char *rateLabel(int position);

    // One expiry of the blink timer.
    void tick();

    // Whether the LED should be lit now by what the switch and the knob say: on, and steady or
    // in a lit phase.
    bool ledExpectedLit() const;

    int knobPosition() const { return m_position; } // 0 .. Positions - 1
    BlinkPhase phase() const { return m_phase; }
    // SOS symbols started in the current pass.
    int patternPosition() const { return m_patternPos; }

private:
    Timer &m_blinkTimer;
    Torch &m_torch;
    const TorchSwitch &m_switch;
    int m_position = 0;
    BlinkPhase m_phase = BlinkPhase::Dark;
    int m_patternPos = 0;
};

} // namespace lumiko
