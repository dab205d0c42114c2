#pragma once

#include "AtExit.h"
#include "Torch.h"

#include <memory>

class QCamera;
class QMediaCaptureSession;

namespace lumiko {

// The torch of the default camera, through Qt Multimedia: the way on Android and iOS, where
// the camera has to be running for its torch to light.
class CameraTorch final : public Torch {
public:
    // Null when there is no camera or it offers no torch. Starting a camera just to ask
    // would light a laptop's webcam indicator, so on desktops only a torch the idle camera
    // already reports counts.
    static std::unique_ptr<CameraTorch> create();
    ~CameraTorch() override;

    CameraTorch(const CameraTorch &) = delete;
    CameraTorch &operator=(const CameraTorch &) = delete;

    bool hasFlash() const override;
    bool setTorchMode(TorchMode mode) override;
    bool isLit() const override { return m_lit; }
    // Qt Multimedia switches a camera's torch on or off, at no other level.
    bool hasLevels() const override { return false; }
    bool setLevel(int) override { return false; }
    int level() const override { return kFullTorchLevel; }

private:
    CameraTorch(std::unique_ptr<QMediaCaptureSession> session, std::unique_ptr<QCamera> camera);
    // Switches the torch off if this object lit it: at the end, or at exit().
    void switchOff();

    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QCamera> m_camera;
    bool m_lit = false;
    AtExit m_offAtExit{[this] { switchOff(); }}; // last: taken out first
};

} // namespace lumiko
