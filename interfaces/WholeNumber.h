#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace lumiko {

// The one way Lumiko reads a number a person wrote, on the command line and in its settings
// file alike: decimal digits alone (no sign, space, fraction or other base), as many as given,
// leading zeros included ("050" is 50); the value must then lie in [min, max]. Nothing
// otherwise. min is 0 or more.
constexpr std::optional<int> wholeNumberIn(QStringView text, int min, int max)
{
    if (text.isEmpty())
        return std::nullopt;
    // Past max the digits are still checked, the value no longer counted: no overflow.
    long long value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        if (value <= max)
            value = value * 10 + (c.unicode() - u'0');
    }
    if (value < min || value > max)
        return std::nullopt;
    return int(value);
}

// A value as an error message shows it: at most its first few characters, then an ellipsis, so
// a value of thousands of characters does not fill the terminal.
inline QString shownValue(const QString &value)
{
    constexpr qsizetype kShownChars = 20;
    if (value.size() <= kShownChars)
        return value;
    return value.left(kShownChars) + QChar(0x2026);
}

} // namespace lumiko
