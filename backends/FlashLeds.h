#pragma once

#include <QByteArrayView>
#include <QFlags>
#include <QList>
#include <QString>

#include <cstdint>
#include <string_view>

namespace lumiko {

// The colours the kernel's LED class names (its led_colors[]), as a `color` file or the colour
// part of a LED's name gives them.
enum class LedColour {
    White,
    Red,
    Green,
    Blue,
    Amber,
    Violet,
    Yellow,
    Infrared,
    Multicolour,
    Rgb,
    Purple,
    Orange,
    Pink,
    Cyan,
    Lime,
};

// The colour a kernel word names; false where it names none.
bool ledColourNamed(std::string_view word, LedColour *colour);
// The kernel's word for a colour ("white", "ir").
std::string_view ledColourWord(LedColour colour);

// How a LED class device takes part in the phone's flash.
enum class FlashLedRole {
    // Lit by its own brightness file, at its level: the mainline flash and torch LEDs.
    Light,
    // Android kernels' "led:torch_N": its brightness sets the current, and nothing lights until
    // a switch LED is set too.
    AndroidTorch,
    // Android kernels' "led:switch_N": lights the torches whose current is set.
    AndroidSwitch,
};

// One LED of the phone's flash: a class device that gives light of its own.
struct FlashChannel {
    QString name; // the class device's name, "white:flash"
    QString dir;  // its folder
    // The file that sets its level: its brightness.
    QString levelFile;
    // The brightness file of the LED that lights it once its level is set ("led:switch_0"),
    // and that LED's maximum; empty and 0 where the level file lights it by itself.
    QString switchFile;
    std::uint32_t switchMaxBrightness = 0;
    std::uint32_t maxBrightness = 0;
    // From its `color` file, else from its name; white where neither says.
    LedColour colour = LedColour::White;
    // A device of the kernel's flash class (flash_strobe, flash_timeout, flash_brightness,
    // flash_fault): it can strobe, and may report faults.
    bool flashClass = false;
    // It has a flash_fault file to read faults from.
    bool reportsFaults = false;

    friend bool operator==(const FlashChannel &, const FlashChannel &) = default;
};

// Every LED of a phone's flash, in the order of their names and numbers ("white:flash-0"
// before "white:flash-1"). Empty on a machine without any: a laptop's indicators are none.
struct PhoneFlash {
    QList<FlashChannel> channels;

    bool isEmpty() const { return channels.isEmpty(); }
};

// The flash LEDs in a LED class folder (the kernel's /sys/class/leds): each device whose name
// has the function of a flash or torch LED, by the layouts of FlashLeds.cpp's table, with a
// brightness file and a max_brightness above 0, of a colour one can see by. Indicators
// (capslock, micmute, charging, kbd_backlight, status LEDs) never are.
PhoneFlash findPhoneFlash(const QString &ledDir = QStringLiteral("/sys/class/leds"));

// The role a LED class name has in a flash by the table of layouts; false where it has none.
// `number` takes the number in the name, if any ("white:flash-1", "led:switch_0"), else -1.
bool flashRoleOf(QStringView name, FlashLedRole *role, int *number);

// The trigger a LED is on, from its `trigger` file ("none timer [pattern]" gives "pattern"),
// to give the LED back to whatever drove it. Empty where there is no such file, or it marks
// no trigger as the current one.
QString currentTrigger(const QString &ledPath);
QString parseCurrentTrigger(QByteArrayView triggerFile);

// The faults a flash-class LED reports in its flash_fault file, by the kernel's names.
enum class FlashFault : std::uint32_t {
    LedOverVoltage = 1u << 0,
    TimeoutExceeded = 1u << 1,
    OverTemperature = 1u << 2,
    ShortCircuit = 1u << 3,
    OverCurrent = 1u << 4,
    IndicatorFault = 1u << 5,
    UnderVoltage = 1u << 6,
    InputVoltageLow = 1u << 7,
    LedOverTemperature = 1u << 8,
    // A word this table does not know: a newer kernel's fault.
    Unknown = 1u << 31,
};
Q_DECLARE_FLAGS(FlashFaults, FlashFault)
Q_DECLARE_OPERATORS_FOR_FLAGS(FlashFaults)

// The faults named in a flash_fault file's text (space-separated words).
FlashFaults parseFlashFaults(QByteArrayView text);
// The faults a LED reports now; none where it has no flash_fault file.
FlashFaults readFlashFaults(const QString &ledPath);

// What the faults come to for the person holding the phone, the worst first: too hot, drawing
// too much current, too little power (a low battery), anything else (a short circuit, a strobe
// held too long).
enum class FlashTrouble { None, OverTemperature, OverCurrent, UnderVoltage, Other };
FlashTrouble flashTroubleOf(FlashFaults faults);

} // namespace lumiko
