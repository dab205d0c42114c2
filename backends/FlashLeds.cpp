#include "FlashLeds.h"

#include "DeviceAttribute.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <tuple>
#include <unistd.h>

namespace lumiko {

namespace {

// The layouts of phones' flash LEDs, by the function part of the LED's name (what follows its
// last colon, or the whole name where it has none). '#' stands for a number: the kernel's
// enumerator, or an Android driver's channel. A new layout is a row here and a fixture in
// tests/support/LedFixtures.h.
struct FlashLayout {
    std::string_view function;
    FlashLedRole role;
};
constexpr FlashLayout kFlashLayouts[] = {
    // Mainline drivers: "white:flash" (PinePhone, Qualcomm's flash LED), "yellow:flash".
    {"flash", FlashLedRole::Light},
    // Two of a kind numbered by the kernel's enumerator: Pixel 3's "white:flash-0", "-1".
    {"flash-#", FlashLedRole::Light},
    {"torch", FlashLedRole::Light},
    {"torch-#", FlashLedRole::Light},
    // Android kernels (Halium, Droidian): "led:torch_0" sets a current that "led:switch_0"
    // lights. Their "led:flash_N" strobe the same LEDs, so they are not rows of their own.
    {"torch_#", FlashLedRole::AndroidTorch},
    {"switch_#", FlashLedRole::AndroidSwitch},
    // Older Android kernels, lit by their own file.
    {"flash_torch", FlashLedRole::Light},
    {"torch-light#", FlashLedRole::Light},
};

struct ColourWord {
    std::string_view word;
    LedColour colour;
    // Light one can see by: an infrared LED lights nothing for the eye, and a multicolour one
    // is a status LED.
    bool lights;
};
constexpr std::array kColourWords = {
    ColourWord{"white", LedColour::White, true},
    ColourWord{"red", LedColour::Red, true},
    ColourWord{"green", LedColour::Green, true},
    ColourWord{"blue", LedColour::Blue, true},
    ColourWord{"amber", LedColour::Amber, true},
    ColourWord{"violet", LedColour::Violet, true},
    ColourWord{"yellow", LedColour::Yellow, true},
    ColourWord{"ir", LedColour::Infrared, false},
    ColourWord{"multicolor", LedColour::Multicolour, false},
    ColourWord{"rgb", LedColour::Rgb, false},
    ColourWord{"purple", LedColour::Purple, true},
    ColourWord{"orange", LedColour::Orange, true},
    ColourWord{"pink", LedColour::Pink, true},
    ColourWord{"cyan", LedColour::Cyan, true},
    ColourWord{"lime", LedColour::Lime, true},
};

struct FaultWord {
    std::string_view word;
    FlashFault fault;
};
constexpr FaultWord kFaultWords[] = {
    {"led-over-voltage", FlashFault::LedOverVoltage},
    {"flash-timeout-exceeded", FlashFault::TimeoutExceeded},
    {"over-temperature", FlashFault::OverTemperature},
    {"short-circuit", FlashFault::ShortCircuit},
    {"over-current", FlashFault::OverCurrent},
    {"indicator-fault", FlashFault::IndicatorFault},
    {"under-voltage", FlashFault::UnderVoltage},
    {"input-voltage-low", FlashFault::InputVoltageLow},
    {"led-over-temperature", FlashFault::LedOverTemperature},
};

// Whether `text` is `pattern`, '#' in it standing for one or more digits; their value into
// `number` (-1 without a '#').
constexpr bool matches(std::string_view pattern, std::string_view text, int *number)
{
    *number = -1;
    std::size_t t = 0;
    for (const char p : pattern) {
        if (p != '#') {
            if (t >= text.size() || text[t] != p)
                return false;
            ++t;
            continue;
        }
        long value = 0;
        const std::size_t start = t;
        for (; t < text.size() && text[t] >= '0' && text[t] <= '9'; ++t) {
            if (value > (std::numeric_limits<int>::max() - 9) / 10)
                return false;
            value = value * 10 + (text[t] - '0');
        }
        if (t == start)
            return false;
        *number = int(value);
    }
    return t == text.size();
}

const ColourWord *colourWord(std::string_view word)
{
    for (const ColourWord &entry : kColourWords) {
        if (entry.word == word)
            return &entry;
    }
    return nullptr;
}

// An attribute's text, at most `limit` bytes, read by the rules of DeviceAttribute.h (a regular
// file of the folder's own, never through a link, never blocking). Empty where there is none.
QByteArray readAttribute(const QString &ledPath, const char *name, qsizetype limit)
{
    const int dirFd = attribute::openFolder(QFile::encodeName(ledPath).constData());
    if (dirFd < 0)
        return {};
    const int fd = attribute::openAttribute(dirFd, name, O_RDONLY);
    ::close(dirFd);
    if (fd < 0)
        return {};
    QByteArray text;
    char buffer[4096];
    while (text.size() < limit) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        text.append(buffer, count);
    }
    ::close(fd);
    return text.left(limit);
}

std::uint32_t readMaxBrightness(const QString &ledPath)
{
    const int dirFd = attribute::openFolder(QFile::encodeName(ledPath).constData());
    if (dirFd < 0)
        return 0;
    const long value = attribute::readNumber(dirFd, "max_brightness");
    ::close(dirFd);
    return value > 0 && value <= long(std::numeric_limits<std::uint32_t>::max())
               ? std::uint32_t(value)
               : 0;
}

// The colour a LED gives: its `color` file's word where it has one the kernel knows, else
// the colour part of its name ("devicename:colour:function", or "colour:function" where the
// first part is a colour's word); white where neither says.
const ColourWord &colourOf(const QString &ledPath, const QString &name)
{
    const QByteArray file = readAttribute(ledPath, "color", 64).trimmed();
    if (const ColourWord *word = colourWord(std::string_view(file.constData(), file.size())))
        return *word;
    const QStringList parts = name.split(QLatin1Char(':'));
    if (parts.size() >= 2) {
        const QByteArray part = parts.at(parts.size() - 2).toLatin1();
        if (const ColourWord *word = colourWord(std::string_view(part.constData(), part.size())))
            return *word;
    }
    return kColourWords.front();
}

bool hasFile(const QString &ledPath, const char *name)
{
    return QFileInfo::exists(ledPath + QLatin1Char('/') + QLatin1String(name));
}

struct Found {
    FlashChannel channel;
    FlashLedRole role;
    int number;
};

// Names in their order with numbers by value: "flash-2" before "flash-10".
bool comesBefore(const Found &a, const Found &b)
{
    const auto key = [](const Found &f) {
        QString stem = f.channel.name;
        if (f.number >= 0) {
            const QString digits = QString::number(f.number);
            stem.remove(stem.lastIndexOf(digits), digits.size());
        }
        return std::make_tuple(stem, f.number, f.channel.name);
    };
    return key(a) < key(b);
}

} // namespace

bool ledColourNamed(std::string_view word, LedColour *colour)
{
    const ColourWord *entry = colourWord(word);
    if (entry && colour)
        *colour = entry->colour;
    return entry != nullptr;
}

std::string_view ledColourWord(LedColour colour)
{
    for (const ColourWord &entry : kColourWords) {
        if (entry.colour == colour)
            return entry.word;
    }
    return {};
}

bool flashRoleOf(QStringView name, FlashLedRole *role, int *number)
{
    const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
    const QByteArray function = name.mid(colon + 1).toLatin1();
    const std::string_view text(function.constData(), function.size());
    for (const FlashLayout &layout : kFlashLayouts) {
        int found = -1;
        if (matches(layout.function, text, &found)) {
            if (role)
                *role = layout.role;
            if (number)
                *number = found;
            return true;
        }
    }
    return false;
}

PhoneFlash findPhoneFlash(const QString &ledDir)
{
    const QDir dir(ledDir);
    // The LED class lists its devices as symbolic links to directories.
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QList<Found> lights;
    QMap<int, FlashChannel> switches; // by number
    for (const QString &name : names) {
        FlashLedRole role;
        int number;
        if (!flashRoleOf(name, &role, &number))
            continue;
        const QString path = dir.filePath(name);
        const std::uint32_t maximum = readMaxBrightness(path);
        if (maximum == 0 || !hasFile(path, "brightness"))
            continue;
        FlashChannel channel;
        channel.name = name;
        channel.dir = path;
        channel.levelFile = path + QStringLiteral("/brightness");
        channel.maxBrightness = maximum;
        if (role == FlashLedRole::AndroidSwitch) {
            switches.insert(number, channel);
            continue;
        }
        const ColourWord &colour = colourOf(path, name);
        if (!colour.lights)
            continue;
        channel.colour = colour.colour;
        channel.reportsFaults = hasFile(path, "flash_fault");
        channel.flashClass = channel.reportsFaults || hasFile(path, "flash_strobe") ||
                             hasFile(path, "flash_brightness") || hasFile(path, "flash_timeout");
        lights.append({channel, role, number});
    }
    std::sort(lights.begin(), lights.end(), comesBefore);

    PhoneFlash flash;
    for (Found &found : lights) {
        if (found.role == FlashLedRole::AndroidTorch && !switches.isEmpty()) {
            // Its own switch where there is one; else the first, which on drivers with a single
            // switch lights every torch.
            const FlashChannel &switchLed =
                switches.contains(found.number) ? switches[found.number] : switches.first();
            found.channel.switchFile = switchLed.levelFile;
            found.channel.switchMaxBrightness = switchLed.maxBrightness;
        }
        // A torch with no switch beside it is taken as lit by its own file, as the older ones
        // are: nothing says otherwise, and writing it is harmless.
        flash.channels.append(found.channel);
    }
    return flash;
}

QString parseCurrentTrigger(QByteArrayView triggerFile)
{
    const qsizetype open = triggerFile.indexOf('[');
    if (open < 0)
        return {};
    const qsizetype close = triggerFile.sliced(open + 1).indexOf(']');
    if (close <= 0)
        return {};
    return QString::fromLatin1(triggerFile.sliced(open + 1, close)).trimmed();
}

QString currentTrigger(const QString &ledPath)
{
    // The list of triggers takes a page at most on older kernels, and may be longer on newer.
    return parseCurrentTrigger(readAttribute(ledPath, "trigger", 64 * 1024));
}

FlashFaults parseFlashFaults(QByteArrayView text)
{
    FlashFaults faults;
    for (const QByteArray &word : text.toByteArray().simplified().split(' ')) {
        if (word.isEmpty())
            continue;
        const std::string_view name(word.constData(), word.size());
        const auto known = std::find_if(std::begin(kFaultWords), std::end(kFaultWords),
                                        [&](const FaultWord &entry) { return entry.word == name; });
        faults |= known != std::end(kFaultWords) ? known->fault : FlashFault::Unknown;
    }
    return faults;
}

FlashFaults readFlashFaults(const QString &ledPath)
{
    return parseFlashFaults(readAttribute(ledPath, "flash_fault", 4096));
}

FlashTrouble flashTroubleOf(FlashFaults faults)
{
    if (faults & (FlashFault::OverTemperature | FlashFault::LedOverTemperature))
        return FlashTrouble::OverTemperature;
    if (faults & FlashFault::OverCurrent)
        return FlashTrouble::OverCurrent;
    if (faults & (FlashFault::UnderVoltage | FlashFault::InputVoltageLow))
        return FlashTrouble::UnderVoltage;
    return faults ? FlashTrouble::Other : FlashTrouble::None;
}

} // namespace lumiko
