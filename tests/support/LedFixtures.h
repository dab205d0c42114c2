#pragma once

// The LED class folders of the phones Lumiko lights, and of machines with no flash, made in a
// temporary folder from the attributes their drivers give (the LED class's and the flash
// class's documented files), for the tests of discovery and of the flash.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <map>
#include <optional>
#include <poll.h>
#include <span>
#include <string>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

namespace lumiko::fixtures {

// Which files of the flash class a LED has beside the LED class's own.
enum class FlashFiles {
    None,
    // flash_strobe and flash_timeout, but no level of its own for the flash (sgm3140).
    StrobeOnly,
    // The whole class: flash_brightness, max_flash_brightness, flash_timeout,
    // max_flash_timeout, flash_strobe, flash_fault.
    Full,
};

struct FakeLed {
    const char *name;
    // The `color` file's word; nullptr: a kernel older than that file, or a driver without.
    const char *color;
    unsigned maxBrightness;
    FlashFiles flash = FlashFiles::None;
    // The trigger marked current in its `trigger` file.
    const char *trigger = "none";
    // max_flash_brightness, where the flash class has it.
    unsigned maxFlashBrightness = 0;
};

// PinePhone and PinePhone Pro: the sgm3140 takes one level only, so a write of 255 reads back
// 1 (LedClamp below does that to a fake); the RGB indicator beside it.
constexpr FakeLed kPinePhone[] = {
    {"white:flash", nullptr, 1, FlashFiles::StrobeOnly},
    {"red:indicator", nullptr, 1},
    {"green:indicator", nullptr, 1},
    {"blue:indicator", nullptr, 1},
};
// OnePlus 6/6T, SHIFT6mq, Fairphone 4 on mainline: Qualcomm's flash LED with a white and a
// yellow LED, which feedbackd keeps on the pattern trigger on Phosh; the status LED's RGB.
constexpr FakeLed kQualcommPair[] = {
    {"white:flash", "white", 255, FlashFiles::Full, "pattern", 1000},
    {"yellow:flash", "yellow", 255, FlashFiles::Full, "pattern", 1000},
    {"rgb:status", "multicolor", 511, FlashFiles::None, "pattern"},
};
// Pixel 3: two white halves, numbered by the kernel's enumerator.
constexpr FakeLed kPixel3Halves[] = {
    {"white:flash-0", "white", 255, FlashFiles::Full, "none", 1500},
    {"white:flash-1", "white", 255, FlashFiles::Full, "none", 1500},
};
// Fairphone 5, Pixel 3a: one white LED driven by two of the controller's channels, which the
// kernel shows as one device (of twice the flash current).
constexpr FakeLed kOneDeviceTwoChannels[] = {
    {"white:flash", "white", 255, FlashFiles::Full, "none", 3000},
};
// Phones on an Android kernel (Halium, Droidian): torch_N set the current, switch_0 lights
// them; flash_N strobe the same LEDs. The display's and buttons' lights are LEDs there too.
constexpr FakeLed kAndroidTorches[] = {
    {"led:torch_0", nullptr, 200},    {"led:torch_1", nullptr, 200},
    {"led:switch_0", nullptr, 1},     {"led:flash_0", nullptr, 1000},
    {"led:flash_1", nullptr, 1000},   {"lcd-backlight", nullptr, 2047},
    {"button-backlight", nullptr, 1}, {"red", nullptr, 255},
    {"green", nullptr, 255},          {"blue", nullptr, 255},
};
// Older Android kernels' torch, lit by its own file.
constexpr FakeLed kAndroidFlashTorch[] = {
    {"led:flash_torch", nullptr, 255},
    {"lcd-backlight", nullptr, 255},
};
constexpr FakeLed kTorchLight[] = {
    {"torch-light0", nullptr, 255},
    {"lcd-backlight", nullptr, 255},
};
// A laptop: indicators only.
constexpr FakeLed kLaptop[] = {
    {"input3::capslock", nullptr, 1},
    {"input3::numlock", nullptr, 1},
    {"input3::scrolllock", nullptr, 1},
    {"platform::micmute", nullptr, 1},
    {"platform::mute", nullptr, 1},
    {"tpacpi::kbd_backlight", nullptr, 2},
    {"BAT0-charging-blink-full-solid", nullptr, 1},
    {"phy0-led", nullptr, 1},
    {"mmc0::", nullptr, 1},
};

struct FakeLayout {
    const char *name;
    std::span<const FakeLed> leds;
};
// The layouts by name, for the tests and for tests/helpers/led_layout, which makes them for
// the scripts.
constexpr FakeLayout kLayouts[] = {
    {"PinePhone", kPinePhone},
    {"Qualcomm white and yellow", kQualcommPair},
    {"Pixel 3 halves", kPixel3Halves},
    {"one device, two channels", kOneDeviceTwoChannels},
    {"Android torches and a switch", kAndroidTorches},
    {"Android led:flash_torch", kAndroidFlashTorch},
    {"Android torch-light0", kTorchLight},
    {"laptop", kLaptop},
    {"none", {}},
};

// A LED class folder in a temporary folder, each LED a folder of plain files.
class FakeLedClass {
public:
    // In a temporary folder, removed with this object.
    FakeLedClass() : m_temporary(std::in_place), m_root(m_temporary->path()) {}
    explicit FakeLedClass(const FakeLayout &layout) : FakeLedClass() { addLayout(layout); }
    // In a folder of the caller's, made if need be and left behind.
    explicit FakeLedClass(const QString &root) : m_root(root) { QDir().mkpath(root); }

    bool addLayout(const FakeLayout &layout)
    {
        bool ok = true;
        for (const FakeLed &led : layout.leds)
            ok = add(led) && ok;
        return ok;
    }

    bool isValid() const
    {
        return (!m_temporary || m_temporary->isValid()) && QDir(m_root).exists();
    }
    QString path() const { return m_root; }
    QString ledPath(const QString &name) const { return QDir(m_root).filePath(name); }

    // Makes the LED dark, with the files its kind has.
    bool add(const FakeLed &led)
    {
        const QString name = QString::fromLatin1(led.name);
        if (!QDir(path()).mkpath(name))
            return false;
        const auto number = [](unsigned value) { return QByteArray::number(value) + '\n'; };
        bool ok = write(name, "brightness", "0\n") &&
                  write(name, "max_brightness", number(led.maxBrightness)) &&
                  write(name, "trigger", triggerList(led.trigger));
        if (led.color)
            ok = ok && write(name, "color", QByteArray(led.color) + '\n');
        if (led.flash != FlashFiles::None) {
            ok = ok && write(name, "flash_strobe", "0\n") &&
                 write(name, "flash_timeout", "500000\n") &&
                 write(name, "max_flash_timeout", "1280000\n");
        }
        if (led.flash == FlashFiles::Full) {
            ok = ok && write(name, "flash_brightness", number(led.maxFlashBrightness)) &&
                 write(name, "max_flash_brightness", number(led.maxFlashBrightness)) &&
                 write(name, "flash_fault", "\n");
        }
        return ok;
    }

    // Writes an attribute of a LED whole, as a test sets what a driver would.
    bool write(const QString &led, const char *attribute, const QByteArray &content) const
    {
        QFile file(ledPath(led) + QLatin1Char('/') + QLatin1String(attribute));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(content) == content.size();
    }

    // An attribute's first line, or "missing".
    QByteArray read(const QString &led, const char *attribute) const
    {
        QFile file(ledPath(led) + QLatin1Char('/') + QLatin1String(attribute));
        if (!file.open(QIODevice::ReadOnly))
            return "missing";
        return file.readLine().trimmed();
    }

    // A trigger file as the kernel writes it: the triggers it has, the current one in brackets.
    static QByteArray triggerList(const char *current)
    {
        QByteArray list;
        for (const char *trigger : {"none", "kbd-scrolllock", "timer", "heartbeat", "pattern",
                                    "default-on", "flash", "torch"}) {
            const QByteArray word(trigger);
            list += (word == current ? '[' + word + ']' : word) + ' ';
        }
        return list.trimmed() + '\n';
    }

private:
    std::optional<QTemporaryDir> m_temporary;
    QString m_root;
};

// What a driver does to a brightness above its LED's maximum, which a plain file cannot: it
// takes the maximum instead (the PinePhone's reads back 1 after a write of 255). A thread
// watches the brightness files of a fake and rewrites a value above max_brightness once its
// writer closes it. The kernel clamps within the write, this after it: a test reads back once
// settled() says the clamp caught up. It watches the LEDs there when it starts.
class LedClamp {
public:
    explicit LedClamp(const FakeLedClass &leds) : LedClamp(leds.path()) {}
    explicit LedClamp(const QString &ledDir) : m_leds(ledDir)
    {
        m_inotify = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        m_stop = ::eventfd(0, EFD_CLOEXEC);
        for (const QString &name : QDir(m_leds).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QByteArray file = QFile::encodeName(m_leds + QLatin1Char('/') + name);
            const int watch =
                ::inotify_add_watch(m_inotify, (file + "/brightness").constData(), IN_CLOSE_WRITE);
            if (watch >= 0)
                m_names[watch] = name;
        }
        m_thread = std::thread([this] { run(); });
    }
    ~LedClamp()
    {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t sent = ::write(m_stop, &one, sizeof one);
        m_thread.join();
        ::close(m_inotify);
        ::close(m_stop);
    }
    LedClamp(const LedClamp &) = delete;
    LedClamp &operator=(const LedClamp &) = delete;

    bool isValid() const { return m_inotify >= 0 && m_stop >= 0; }
    // How many values above the maximum it has put back so far.
    int clamped() const { return m_clamped.load(); }

    // Waits up to `timeoutMs` for every brightness file to hold no more than its maximum.
    bool settled(int timeoutMs = 5000) const
    {
        for (int waited = 0;; waited += 5) {
            bool within = true;
            for (const auto &[watch, name] : m_names)
                within = within && value(name, "brightness") >= 0 &&
                         value(name, "brightness") <= value(name, "max_brightness");
            if (within || waited >= timeoutMs)
                return within;
            ::usleep(5000);
        }
    }

private:
    long value(const QString &name, const char *attribute) const
    {
        QFile file(m_leds + QLatin1Char('/') + name + QLatin1Char('/') + QLatin1String(attribute));
        bool ok = false;
        const long number =
            file.open(QIODevice::ReadOnly) ? file.readLine().trimmed().toLong(&ok) : -1;
        return ok ? number : -1;
    }

    void run()
    {
        pollfd fds[] = {{m_inotify, POLLIN, 0}, {m_stop, POLLIN, 0}};
        while (::poll(fds, 2, -1) >= 0 || errno == EINTR) {
            if (fds[1].revents)
                return;
            alignas(inotify_event) char buffer[4096];
            const ssize_t count = ::read(m_inotify, buffer, sizeof buffer);
            for (ssize_t at = 0; at < count;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                at += ssize_t(sizeof(inotify_event) + event->len);
                const auto found = m_names.find(event->wd);
                if (found == m_names.end())
                    continue;
                const long maximum = value(found->second, "max_brightness");
                if (value(found->second, "brightness") <= maximum)
                    continue;
                // Written over in place, never truncated, so a reader meanwhile finds a number
                // (the old or the new one) and never an empty file; its first line is the
                // value, as the torch writes a LED. Closing it comes back here within the
                // maximum.
                QFile file(m_leds + QLatin1Char('/') + found->second +
                           QStringLiteral("/brightness"));
                // Counted first: whoever sees the value clamped sees it counted.
                ++m_clamped;
                if (file.open(QIODevice::ReadWrite))
                    file.write(QByteArray::number(qlonglong(maximum)) + '\n');
            }
        }
    }

    QString m_leds;
    int m_inotify = -1;
    int m_stop = -1;
    std::map<int, QString> m_names; // by watch
    std::atomic<int> m_clamped{0};
    std::thread m_thread;
};

} // namespace lumiko::fixtures
