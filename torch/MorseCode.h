#pragma once

#include "Signal.h"

#include <QList>
#include <QString>
#include <string_view>

namespace lumiko {

// International Morse code (ITU-R M.1677-1): the letters, the figures and the punctuation,
// without the procedure signals.
struct MorseSymbol {
    char32_t character;    // upper case for the letters
    std::string_view code; // '.' a dot, '-' a dash
};

inline constexpr MorseSymbol kMorseTable[] = {
    {U'A', ".-"},
    {U'B', "-..."},
    {U'C', "-.-."},
    {U'D', "-.."},
    {U'E', "."},
    {U'F', "..-."},
    {U'G', "--."},
    {U'H', "...."},
    {U'I', ".."},
    {U'J', ".---"},
    {U'K', "-.-"},
    {U'L', ".-.."},
    {U'M', "--"},
    {U'N', "-."},
    {U'O', "---"},
    {U'P', ".--."},
    {U'Q', "--.-"},
    {U'R', ".-."},
    {U'S', "..."},
    {U'T', "-"},
    {U'U', "..-"},
    {U'V', "...-"},
    {U'W', ".--"},
    {U'X', "-..-"},
    {U'Y', "-.--"},
    {U'Z', "--.."},
    {U'1', ".----"},
    {U'2', "..---"},
    {U'3', "...--"},
    {U'4', "....-"},
    {U'5', "....."},
    {U'6', "-...."},
    {U'7', "--..."},
    {U'8', "---.."},
    {U'9', "----."},
    {U'0', "-----"},
    {U'.', ".-.-.-"},
    {U',', "--..--"},
    {U':', "---..."},
    {U'?', "..--.."},
    {U'\'', ".----."},
    {U'-', "-....-"},
    {U'/', "-..-."},
    {U'(', "-.--."},
    {U')', "-.--.-"},
    {U'"', ".-..-."},
    {U'=', "-...-"},
    {U'+', ".-.-."},
    {U'@', ".--.-."},
    // The multiplication sign is sent as the letter X.
    {U'\u00D7', "-..-"},
    // Typographic quotes, which phone keyboards put in for the plain ones.
    {U'\u2018', ".----."},
    {U'\u2019', ".----."},
    {U'\u201C', ".-..-."},
    {U'\u201D', ".-..-."},
    {U'\u201E', ".-..-."},
};

// Words a minute Morse can be sent at, by the PARIS standard: a dot lasts 1200 / WPM ms.
inline constexpr int kMinMorseWpm = 5;
inline constexpr int kMaxMorseWpm = 30;

// Lengths in dots.
inline constexpr int kMorseDashDots = 3;
inline constexpr int kMorseSymbolGapDots = 1; // between the dots and dashes of a character
inline constexpr int kMorseLetterGapDots = 3;
inline constexpr int kMorseWordGapDots = 7;
// Between the end of a text and its start again, when repeated: twice a word's gap, so a
// reader tells the text starting over from its next word.
inline constexpr int kMorseRepeatGapDots = 14;

// The code of a character (letters of either case), or an empty view where Morse has none.
std::string_view morseCodeFor(char32_t character);
// The character a code sends (the plain one where several share it), or 0 for none.
char32_t morseCharacterFor(std::string_view code);

// A character of a text that Morse cannot send.
struct MorseUnsendable {
    qsizetype position; // its index in the text (UTF-16)
    char32_t character;

    friend bool operator==(const MorseUnsendable &, const MorseUnsendable &) = default;
};

struct MorseEncoding {
    // What the sendable characters spell; characterOfStep says which character each step is.
    Signal signal;
    // The characters left out, in the text's order.
    QList<MorseUnsendable> unsendable;
};

enum class MorseRepeat { Once, Repeated };

// The Morse of `text` at `wpm` words a minute (clamped to kMinMorseWpm .. kMaxMorseWpm), in
// dots. Any run of white space is one word gap, at the start or end none; a character Morse
// cannot send is left out as though it were not there, and reported.
MorseEncoding encodeMorse(const QString &text, int wpm, MorseRepeat repeat = MorseRepeat::Once);

} // namespace lumiko
