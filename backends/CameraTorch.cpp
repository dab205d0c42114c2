#include "CameraTorch.h"

#include <QCamera>
#include <QEventLoop>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QTimer>

namespace lumiko {

namespace {

// How long the start-up waits for a camera to come up before asking about its torch.
constexpr int kStartTimeoutMs = 1500;

void startAndWait(QCamera &camera)
{
    if (camera.isActive())
        return;
    QEventLoop loop;
    QObject::connect(&camera, &QCamera::activeChanged, &loop, [&loop](bool active) {
        if (active)
            loop.quit();
    });
    QObject::connect(&camera, &QCamera::errorOccurred, &loop, [&loop] { loop.quit(); });
    QTimer::singleShot(kStartTimeoutMs, &loop, &QEventLoop::quit);
    camera.start();
    if (!camera.isActive() && camera.error() == QCamera::NoError)
        loop.exec();
}

} // namespace

std::unique_ptr<CameraTorch> CameraTorch::create()
{
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull())
        return nullptr;
    auto session = std::make_unique<QMediaCaptureSession>();
    auto camera = std::make_unique<QCamera>(device);
    session->setCamera(camera.get());
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    // These report torch support only for a running camera.
    startAndWait(*camera);
    if (!camera->isTorchModeSupported(QCamera::TorchOn))
        return nullptr;
#else
    if (!camera->isTorchModeSupported(QCamera::TorchOn))
        return nullptr;
    startAndWait(*camera);
#endif
    return std::unique_ptr<CameraTorch>(new CameraTorch(std::move(session), std::move(camera)));
}

CameraTorch::CameraTorch(std::unique_ptr<QMediaCaptureSession> session,
                         std::unique_ptr<QCamera> camera)
    : m_session(std::move(session)), m_camera(std::move(camera))
{
}

CameraTorch::~CameraTorch()
{
    switchOff();
    m_camera->stop();
    // The session refers to the camera: let go of it before the camera goes.
    m_session->setCamera(nullptr);
}

void CameraTorch::switchOff()
{
    if (m_lit)
        m_camera->setTorchMode(QCamera::TorchOff);
    m_lit = false;
}

bool CameraTorch::hasFlash() const
{
    return m_camera->isTorchModeSupported(QCamera::TorchOn);
}

bool CameraTorch::setTorchMode(TorchMode mode)
{
    // A camera stopped by the system (another app took it, the phone slept) has a dark torch.
    if (!m_camera->isActive())
        m_camera->start();
    m_camera->setTorchMode(mode == TorchMode::On ? QCamera::TorchOn : QCamera::TorchOff);
    m_lit = mode == TorchMode::On;
    // The camera reports failures later, through errorOccurred, if at all.
    return true;
}

} // namespace lumiko
