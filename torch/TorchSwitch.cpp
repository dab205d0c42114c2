#include "TorchSwitch.h"

#include "Torch.h"

namespace lumiko {

bool TorchSwitch::click()
{
    if (!m_torch.hasFlash())
        return false;
    m_on = !m_on;
    m_torch.setTorchMode(m_on ? TorchMode::On : TorchMode::Off);
    return true;
}

} // namespace lumiko
