#include "TorchSwitch.h"

#include "Torch.h"

namespace lumiko {

TorchSwitch::TorchSwitch(Torch &torch) : m_torch(torch), m_on(torch.hasFlash() && torch.isLit()) {}

bool TorchSwitch::click()
{
    if (!m_torch.hasFlash()) {
        if (!m_withoutLed)
            return false;
        m_on = !m_on;
        return true;
    }
    const bool wanted = !m_on;
    (void)m_torch.setTorchMode(wanted ? TorchMode::On : TorchMode::Off);
    // Read back, taken or not: a LED that refused the command, or took it and stayed dark,
    // is shown as it is, so that a bulb shown dark never hides a lit LED, nor a lit one a
    // dark LED.
    m_on = m_torch.isLit();
    return true;
}

void TorchSwitch::setWorksWithoutLed(bool works)
{
    m_withoutLed = works && !m_torch.hasFlash();
    if (!m_withoutLed && !m_torch.hasFlash())
        m_on = false;
}

bool TorchSwitch::followLed(bool expectLit)
{
    if (!m_torch.hasFlash())
        return false;
    const bool lit = m_torch.isLit();
    if (lit == expectLit || lit == m_on)
        return false;
    m_on = lit;
    return true;
}

} // namespace lumiko
