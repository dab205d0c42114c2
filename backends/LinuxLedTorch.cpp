#include "LinuxLedTorch.h"

#include <QDir>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace lumiko {

QString LinuxLedTorch::findLed(const QString &ledDir)
{
    const QDir dir(ledDir);
    // The LED class lists its devices as symbolic links to directories.
    QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(names.begin(), names.end());
    QString first;
    for (const QString &name : std::as_const(names)) {
        if (!name.endsWith(QLatin1String(":torch")) && !name.endsWith(QLatin1String(":flash")))
            continue;
        const QString path = dir.filePath(name);
        if (led::readMaxBrightness(path) == 0 || !led::brightnessExists(path))
            continue;
        // A phone may carry a coloured indicator named like a flash; the white one lights.
        // Drivers without a color file name the colour first ("white:flash").
        if (led::readSmallFile(path, "color") == "white" ||
            name.startsWith(QLatin1String("white:")))
            return name;
        if (first.isEmpty())
            first = name;
    }
    return first;
}

LinuxLedTorch::LinuxLedTorch(const LinuxLedTorchOptions &options)
    : m_name(findLed(options.ledDir)),
      m_ledPath(m_name.isEmpty() ? QString() : QDir(options.ledDir).filePath(m_name)),
      m_failures(m_name), m_lock(m_ledPath)
{
    if (m_name.isEmpty())
        return;
    m_maxBrightness = led::readMaxBrightness(m_ledPath);
    if (!m_lock.take()) {
        qCInfo(lcLedTorch, "%s is driven by another program: no torch", qPrintable(m_name));
        return;
    }
    m_route = chooseRoute(options);
    if (!m_route) {
        // Not driving it, so not barring another program from it.
        m_lock.release();
        return;
    }
    m_lit = isLit();
}

std::unique_ptr<LedRoute> LinuxLedTorch::chooseRoute(const LinuxLedTorchOptions &options)
{
    // Opening, not the mode bits, tells: root may write a 0444 file, a udev rule or ACL may
    // let a user write a root-owned one, and sysfs may be mounted read-only.
    if (const int fd = led::openAttribute(m_ledPath, "brightness", O_WRONLY); fd >= 0) {
        ::close(fd);
        return std::make_unique<FileRoute>(m_ledPath, m_lock, m_failures);
    }
    // The system bus is only worth connecting to when the file is out of reach.
    const QDBusConnection bus = options.bus ? *options.bus : QDBusConnection::systemBus();
    if (LogindRoute::isOn(bus))
        return std::make_unique<LogindRoute>(m_name, bus, options.busTimeoutMs, options.busAddress,
                                             m_failures);
    qCInfo(lcLedTorch, "%s/brightness is not writable and logind is not on the bus: no torch",
           qPrintable(m_ledPath));
    return nullptr;
}

GuardOrder LinuxLedTorch::guardOrder() const
{
    // The guard holds the LED's lock with this program.
    return m_route ? m_route->guardOrder(m_lock.fd()) : GuardOrder();
}

void LinuxLedTorch::switchOff()
{
    if (m_route)
        m_route->switchOff();
    m_lit = false;
}

bool LinuxLedTorch::isLit() const
{
    if (!m_route)
        return false;
    // logind sets the LED when its answer comes; until then the command stands for it.
    if (m_route->isSettling())
        return m_lit;
    const qint64 value = led::readNumber(m_ledPath, "brightness");
    if (value >= 0)
        return value > 0;
    // Gone: a LED whose driver went away is dark. Unreadable: the last command that went out.
    return led::brightnessExists(m_ledPath) && m_lit;
}

bool LinuxLedTorch::setTorchMode(TorchMode mode)
{
    if (!m_route)
        return false;
    quint32 value = 0;
    if (mode == TorchMode::On) {
        // Read at each switch-on: a driver may lower the maximum while the torch is on (a hot
        // LED, a low battery), and a value above it is refused or clipped.
        const quint32 maximum = led::readMaxBrightness(m_ledPath);
        if (maximum == 0) {
            m_failures.failed(QStringLiteral("no max_brightness"));
            return false;
        }
        m_maxBrightness = maximum;
        value = ledBrightnessFor(m_level, maximum);
    }
    // Every command writes, even a value the LED seems to have: something else may have
    // changed it since.
    const bool sent = m_route->send(value);
    // A failed command leaves m_lit as it was.
    if (sent)
        m_lit = mode == TorchMode::On;
    return sent;
}

void LinuxLedTorch::followLevels()
{
    if (!m_route)
        return;
    if (const quint32 maximum = led::readMaxBrightness(m_ledPath); maximum > 0)
        m_maxBrightness = maximum;
}

bool LinuxLedTorch::setLevel(int percent)
{
    if (!m_route)
        return false;
    m_level = clampTorchLevel(percent);
    // A dark LED takes the level at its next switch-on; a lit one is switched on again at it.
    return !m_lit || setTorchMode(TorchMode::On);
}

} // namespace lumiko
