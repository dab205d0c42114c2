#include "TorchSwitch.h"

#include "Torch.h"

bool TorchSwitch::click()
{
    if (!m_torch.hasFlash())
        return false;
    TorchOn ^= 1;
    m_torch.setTorchMode(TorchOn == 1 ? TorchMode::On : TorchMode::Off);
    return true;
}
