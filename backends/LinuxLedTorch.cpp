#include "LinuxLedTorch.h"

#include "DeviceAttribute.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace lumiko {

namespace {

bool isWarm(LedColour colour)
{
    return colour == LedColour::Yellow || colour == LedColour::Amber || colour == LedColour::Orange;
}

QString switchFolderOf(const FlashChannel &channel)
{
    return channel.switchFile.isEmpty() ? QString() : QFileInfo(channel.switchFile).path();
}

TorchFault torchFaultOf(FlashTrouble trouble)
{
    switch (trouble) {
    case FlashTrouble::None:
        return TorchFault::None;
    case FlashTrouble::OverTemperature:
        return TorchFault::OverTemperature;
    case FlashTrouble::OverCurrent:
        return TorchFault::OverCurrent;
    case FlashTrouble::UnderVoltage:
        return TorchFault::UnderVoltage;
    case FlashTrouble::Other:
        break;
    }
    return TorchFault::Other;
}

} // namespace

QString LinuxLedTorch::findLed(const QString &ledDir)
{
    const PhoneFlash flash = findPhoneFlash(ledDir);
    for (const FlashChannel &channel : flash.channels) {
        if (channel.colour == LedColour::White)
            return channel.name;
    }
    return flash.isEmpty() ? QString() : flash.channels.first().name;
}

LinuxLedTorch::LinuxLedTorch(const LinuxLedTorchOptions &options)
    : m_flash(findPhoneFlash(options.ledDir)), m_name(findLed(options.ledDir)),
      m_ledPath(m_name.isEmpty() ? QString() : QDir(options.ledDir).filePath(m_name)),
      m_failures(m_name), m_lock(m_ledPath)
{
    if (m_name.isEmpty() || m_flash.isEmpty())
        return;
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
    if (options.refusal && !m_route->isLogind())
        static_cast<FileRoute &>(*m_route).setRefusal(options.refusal);
    // Before any write of this program's: writing the brightness takes a LED off its trigger.
    for (const GuardOrder::LedFile &led : folders()) {
        const QString trigger = currentTrigger(led.folder);
        if (!trigger.isEmpty() && trigger != QLatin1String("none"))
            m_triggers.insert(led.folder, trigger);
    }
    m_route->setOnOutcome([this] {
        const TorchCondition next = conditionOf(m_route->outcome());
        // A fault stands until the next switch-on, whatever logind answers meanwhile.
        if (m_condition.state != TorchState::Fault || next.state != TorchState::Ready)
            setCondition(next);
    });
    m_faultTimer.setInterval(options.faultCheckMs);
    QObject::connect(&m_faultTimer, &QTimer::timeout, &m_faultTimer, [this] { checkFaults(); });
    m_lit = isLit();
}

LinuxLedTorch::~LinuxLedTorch() = default;

std::unique_ptr<LedRoute> LinuxLedTorch::chooseRoute(const LinuxLedTorchOptions &options)
{
    // Opening, not the mode bits, tells: root may write a 0444 file, a udev rule or ACL may
    // let a user write a root-owned one, and sysfs may be mounted read-only. Every file the
    // flash needs, or logind for all: one route for the group keeps its edges together.
    bool writable = true;
    for (const GuardOrder::LedFile &led : folders()) {
        const int fd = led::openAttribute(led.folder, "brightness", O_WRONLY);
        if (fd < 0) {
            writable = false;
            break;
        }
        ::close(fd);
    }
    if (writable)
        return std::make_unique<FileRoute>(m_ledPath, m_lock, m_failures);
    // The system bus is only worth connecting to when the files are out of reach.
    const QDBusConnection bus = options.bus ? *options.bus : QDBusConnection::systemBus();
    if (LogindRoute::isOn(bus))
        return std::make_unique<LogindRoute>(bus, options.busTimeoutMs, options.busAddress,
                                             m_failures);
    qCInfo(lcLedTorch, "%s/brightness is not writable and logind is not on the bus: no torch",
           qPrintable(m_ledPath));
    return nullptr;
}

QList<GuardOrder::LedFile> LinuxLedTorch::folders() const
{
    // Switches first: they put the Android torches out at once, whatever their currents.
    QList<GuardOrder::LedFile> result;
    const auto add = [&](const QString &folder) {
        if (folder.isEmpty() ||
            std::any_of(result.cbegin(), result.cend(),
                        [&](const GuardOrder::LedFile &led) { return led.folder == folder; }))
            return;
        result.append({folder, m_triggers.value(folder)});
    };
    for (const FlashChannel &channel : m_flash.channels)
        add(switchFolderOf(channel));
    for (const FlashChannel &channel : m_flash.channels)
        add(channel.dir);
    return result;
}

QStringList LinuxLedTorch::ledNames() const
{
    QStringList names;
    for (const FlashChannel &channel : m_flash.channels)
        names.append(channel.name);
    for (const GuardOrder::LedFile &led : folders()) {
        const QString name = QFileInfo(led.folder).fileName();
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

bool LinuxLedTorch::isChosen(const FlashChannel &channel) const
{
    switch (m_colours) {
    case FlashColours::All:
        return true;
    case FlashColours::White:
        return !isWarm(channel.colour);
    case FlashColours::Warm:
        return isWarm(channel.colour);
    }
    return true;
}

QList<LedWrite> LinuxLedTorch::offWrites() const
{
    QList<LedWrite> writes;
    for (const GuardOrder::LedFile &led : folders())
        writes.append({led.folder, QFileInfo(led.folder).fileName(), 0});
    return writes;
}

QList<LedWrite> LinuxLedTorch::writesFor(TorchMode mode)
{
    if (mode == TorchMode::Off)
        return offWrites();
    QList<LedWrite> lights;
    QList<LedWrite> switches;
    for (FlashChannel &channel : m_flash.channels) {
        const bool chosen = isChosen(channel);
        quint32 value = 0;
        if (chosen) {
            // Read at each switch-on: a driver may lower the maximum while the torch is on (a
            // hot LED, a low battery), and a value above it is refused or clipped.
            if (const quint32 maximum = led::readMaxBrightness(channel.dir); maximum > 0)
                channel.maxBrightness = maximum;
            value = ledBrightnessFor(m_level, channel.maxBrightness);
        }
        lights.append({channel.dir, channel.name, value});
        const QString switchFolder = switchFolderOf(channel);
        if (!chosen || switchFolder.isEmpty() ||
            std::any_of(switches.cbegin(), switches.cend(),
                        [&](const LedWrite &w) { return w.folder == switchFolder; }))
            continue;
        const quint32 switchMaximum = led::readMaxBrightness(switchFolder);
        switches.append({switchFolder, QFileInfo(switchFolder).fileName(),
                         switchMaximum > 0 ? switchMaximum : channel.switchMaxBrightness});
    }
    // The currents set, then switched on.
    return lights + switches;
}

GuardOrder LinuxLedTorch::guardOrder() const
{
    // The guard holds the group's lock with this program.
    return m_route ? m_route->guardOrder(folders(), m_lock.fd()) : GuardOrder();
}

void LinuxLedTorch::switchOff()
{
    m_faultTimer.stop();
    if (m_route)
        m_route->switchOff(offWrites());
    m_lit = false;
}

void LinuxLedTorch::giveBack()
{
    if (m_givenBack || !m_route)
        return;
    m_givenBack = true;
    for (auto it = m_triggers.cbegin(); it != m_triggers.cend(); ++it) {
        // One still on it was not taken off: writing it again would restart it.
        if (currentTrigger(it.key()) == it.value())
            continue;
        const int error = attribute::writeTriggerAt(QFile::encodeName(it.key()).constData(),
                                                    it.value().toLatin1().constData());
        if (error != 0)
            qCInfo(lcLedTorch, "Cannot put %s back on its trigger %s: %s", qPrintable(it.key()),
                   qPrintable(it.value()), std::strerror(error));
    }
}

bool LinuxLedTorch::isLit() const
{
    if (!m_route)
        return false;
    // logind sets the LED when its answer comes; until then the command stands for it.
    if (m_route->isSettling())
        return m_lit;
    bool anyRead = false;
    for (const FlashChannel &channel : m_flash.channels) {
        const qint64 value = led::readNumber(channel.dir, "brightness");
        if (value < 0)
            continue;
        anyRead = true;
        if (value == 0)
            continue;
        const QString switchFolder = switchFolderOf(channel);
        if (switchFolder.isEmpty() || led::readNumber(switchFolder, "brightness") != 0)
            return true;
    }
    if (anyRead)
        return false;
    // Gone: a LED whose driver went away is dark. Unreadable: the last command that went out.
    return m_lit && std::any_of(m_flash.channels.cbegin(), m_flash.channels.cend(),
                                [](const FlashChannel &c) { return led::brightnessExists(c.dir); });
}

bool LinuxLedTorch::hasLevels() const
{
    return m_route && std::any_of(m_flash.channels.cbegin(), m_flash.channels.cend(),
                                  [this](const FlashChannel &channel) {
                                      return isChosen(channel) && channel.maxBrightness > 1;
                                  });
}

TorchCondition LinuxLedTorch::conditionOf(const LedOutcome &outcome) const
{
    TorchCondition condition;
    if (outcome.error == EBUSY) {
        condition.state = TorchState::HeldByCamera;
        condition.detail = std::strerror(EBUSY);
    } else if (outcome.error != 0) {
        condition.state = TorchState::Refused;
        condition.refusal =
            outcome.error == EWOULDBLOCK ? TorchRefusal::NotPermitted : TorchRefusal::Other;
        condition.detail = std::strerror(outcome.error);
    } else if (!outcome.busError.isEmpty()) {
        condition.state = TorchState::Refused;
        // logind's words for a session it will not let set the LED.
        if (outcome.busError == QLatin1String("org.freedesktop.DBus.Error.NotSupported"))
            condition.refusal = TorchRefusal::NoSeat;
        else if (outcome.busError == QLatin1String("org.freedesktop.login1.NotInForeground"))
            condition.refusal = TorchRefusal::NotInForeground;
        else if (outcome.busError == QLatin1String("org.freedesktop.DBus.Error.AccessDenied"))
            condition.refusal = TorchRefusal::NotPermitted;
        else
            condition.refusal = TorchRefusal::Other;
        condition.detail = outcome.busMessage.toStdString();
    }
    return condition;
}

void LinuxLedTorch::setCondition(TorchCondition condition)
{
    if (condition == m_condition)
        return;
    m_condition = std::move(condition);
    if (m_onCondition)
        m_onCondition();
}

bool LinuxLedTorch::checkFaults()
{
    if (!m_route)
        return false;
    FlashFaults faults;
    for (const FlashChannel &channel : std::as_const(m_flash.channels)) {
        if (channel.reportsFaults && isChosen(channel))
            faults |= readFlashFaults(channel.dir);
    }
    const FlashTrouble trouble = flashTroubleOf(faults);
    if (trouble == FlashTrouble::None)
        return false;
    qCWarning(lcLedTorch, "The flash reports a fault (%u): put out", unsigned(faults.toInt()));
    m_faultTimer.stop();
    static_cast<void>(m_route->send(offWrites()));
    m_lit = false;
    TorchCondition condition;
    condition.state = TorchState::Fault;
    condition.fault = torchFaultOf(trouble);
    setCondition(condition);
    return true;
}

bool LinuxLedTorch::setTorchMode(TorchMode mode)
{
    if (!m_route)
        return false;
    if (mode == TorchMode::On) {
        // A flash that reports a fault is not lit again until it clears.
        if (checkFaults())
            return false;
        if (std::none_of(m_flash.channels.cbegin(), m_flash.channels.cend(),
                         [this](const FlashChannel &c) {
                             return isChosen(c) && led::readMaxBrightness(c.dir) > 0;
                         })) {
            m_failures.failed(QStringLiteral("no max_brightness"));
            return false;
        }
    }
    // Every command writes, even a value the LEDs seem to have: something else may have
    // changed them since. One list, written in one go, keeps the LEDs' edges together.
    const bool sent = m_route->send(writesFor(mode));
    if (!m_route->isLogind())
        setCondition(conditionOf(m_route->outcome()));
    else if (mode == TorchMode::On && m_condition.state == TorchState::Fault)
        setCondition({});
    // A failed command leaves m_lit as it was.
    if (sent)
        m_lit = mode == TorchMode::On;
    if (m_lit && m_faultTimer.interval() > 0 &&
        std::any_of(m_flash.channels.cbegin(), m_flash.channels.cend(),
                    [](const FlashChannel &c) { return c.reportsFaults; })) {
        if (!m_faultTimer.isActive())
            m_faultTimer.start();
    } else {
        m_faultTimer.stop();
    }
    return sent;
}

void LinuxLedTorch::followLevels()
{
    if (!m_route)
        return;
    for (FlashChannel &channel : m_flash.channels) {
        if (const quint32 maximum = led::readMaxBrightness(channel.dir); maximum > 0)
            channel.maxBrightness = maximum;
    }
}

bool LinuxLedTorch::setLevel(int percent)
{
    if (!m_route)
        return false;
    m_level = clampTorchLevel(percent);
    // A dark LED takes the level at its next switch-on; a lit one is switched on again at it.
    return !m_lit || setTorchMode(TorchMode::On);
}

std::optional<int> LinuxLedTorch::shiningLevel() const
{
    if (!m_route)
        return std::nullopt;
    for (const FlashChannel &channel : m_flash.channels) {
        if (!isChosen(channel))
            continue;
        const qint64 value = led::readNumber(channel.dir, "brightness");
        const quint32 maximum = led::readMaxBrightness(channel.dir);
        if (value <= 0 || maximum == 0)
            return std::nullopt;
        const qint64 percent =
            (std::min<qint64>(value, maximum) * kFullTorchLevel + maximum - 1) / qint64(maximum);
        return int(percent);
    }
    return std::nullopt;
}

std::vector<FlashColours> LinuxLedTorch::flashColours() const
{
    if (!m_route)
        return {};
    const bool warm = std::any_of(m_flash.channels.cbegin(), m_flash.channels.cend(),
                                  [](const FlashChannel &c) { return isWarm(c.colour); });
    const bool other = std::any_of(m_flash.channels.cbegin(), m_flash.channels.cend(),
                                   [](const FlashChannel &c) { return !isWarm(c.colour); });
    if (!warm || !other)
        return {};
    return {FlashColours::All, FlashColours::White, FlashColours::Warm};
}

bool LinuxLedTorch::setFlashColours(FlashColours colours)
{
    const std::vector<FlashColours> offered = flashColours();
    if (colours != FlashColours::All &&
        std::find(offered.begin(), offered.end(), colours) == offered.end())
        return false;
    if (!m_route)
        return colours == FlashColours::All;
    m_colours = colours;
    return !m_lit || setTorchMode(TorchMode::On);
}

} // namespace lumiko
