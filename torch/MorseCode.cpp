/*
 * Text becomes lit and dark steps through a linear search of one table, which also serves the way
 * back from code to character. encodeMorse() puts each gap ahead of the character it precedes, so
 * a signal played once ends on a lit step.
 */
#include "MorseCode.h"

#include <QStringView>
#include <algorithm>

namespace lumiko {

std::string_view morseCodeFor(char32_t character)
{
    if (character >= U'a' && character <= U'z')
        character -= U'a' - U'A';
    for (const MorseSymbol &symbol : kMorseTable) {
        if (symbol.character == character)
            return symbol.code;
    }
    return {};
}

char32_t morseCharacterFor(std::string_view code)
{
    // The first match wins, so plain characters must stand before their variants in the table:
    // "-..-" gives X.
    for (const MorseSymbol &symbol : kMorseTable) {
        if (symbol.code == code)
            return symbol.character;
    }
    return 0;
}

MorseEncoding encodeMorse(const QString &text, int wpm, MorseRepeat repeat)
{
    MorseEncoding out;
    Signal &s = out.signal;
    s.unitNumerator = 1200;
    // Kept as a fraction, since 1200 / 7 ms is not whole.
    s.unitDenominator = std::clamp(wpm, kMinMorseWpm, kMaxMorseWpm);
    s.repeats = repeat == MorseRepeat::Repeated;
    const auto append = [&s](bool lit, int dots, qsizetype character) {
        s.steps.append({lit, dots});
        s.characterOfStep.append(character);
    };

    bool space = false;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype position = i;
        char32_t c = text.at(i).unicode();
        // An unpaired surrogate stays a single unit and ends up in `unsendable`.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
        i += QChar::requiresSurrogates(c) ? 2 : 1;
        if (QChar::isSpace(c)) {
            space = true;
            continue;
        }
        const std::string_view code = morseCodeFor(c);
        if (code.empty()) {
            // `space` survives this, so "a # b" still gets one word gap.
            out.unsendable.append({position, c});
            continue;
        }
        if (!s.steps.isEmpty())
            append(false, space ? kMorseWordGapDots : kMorseLetterGapDots, -1);
        space = false;
        for (std::size_t k = 0; k < code.size(); ++k) {
            if (k > 0)
                append(false, kMorseSymbolGapDots, position);
            append(true, code[k] == '-' ? kMorseDashDots : 1, position);
        }
    }
    // Otherwise the last lit step would merge with the first of the next pass.
    if (s.repeats && !s.steps.isEmpty())
        append(false, kMorseRepeatGapDots, -1);
    return out;
}

} // namespace lumiko
