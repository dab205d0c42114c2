#include "TorchSwitch.h"

#include "Torch.h"

namespace lumiko {

TorchSwitch::TorchSwitch(Torch &torch) : m_torch(torch), m_on(torch.hasFlash() && torch.isLit()) {}

bool TorchSwitch::click()
{
    if (!m_torch.hasFlash())
        return false;
    const bool wanted = !m_on;
    if (m_torch.setTorchMode(wanted ? TorchMode::On : TorchMode::Off))
        m_on = wanted;
    else
        // The LED did not follow: the switch, and the bulb that shows it, keep to what the
        // LED does, so that a bulb shown dark never hides a lit LED.
        m_on = m_torch.isLit();
    return true;
}

} // namespace lumiko
