/*
 * Carries what a launch asks for from one copy of the program to another, as a desktop action's
 * name and a map of platform data. The sender names the torch request with actionName() and puts
 * the values in the map with addTo(); the receiver rebuilds the request with handedOver(), which
 * checks type and range again. Both ends must agree on the keys and the action words, as a value
 * under an unknown key is simply not found.
 */
#include "LaunchRequest.h"

#include "ChoiceStore.h"

#include <QVariant>

namespace lumiko {

namespace {
const QString kLevelKey = QStringLiteral("lumiko-level-percent");
const QString kOffAfterKey = QStringLiteral("lumiko-off-after-minutes");
const QString kStrobeKey = QStringLiteral("lumiko-strobe-hz");
const QString kMorseTextKey = QStringLiteral("lumiko-morse-text");
const QString kMorseWpmKey = QStringLiteral("lumiko-morse-wpm");
const QString kMorseRepeatKey = QStringLiteral("lumiko-morse-repeat");
// As a word: both, white or warm.
const QString kFlashColoursKey = QStringLiteral("lumiko-flash");
} // namespace

QString actionName(TorchRequest request)
{
    switch (request) {
    case TorchRequest::None:
        break;
    case TorchRequest::Steady:
        return QStringLiteral("torch");
    case TorchRequest::Sos:
        return QStringLiteral("sos");
    case TorchRequest::Strobe:
        return QStringLiteral("strobe");
    case TorchRequest::Morse:
        return QStringLiteral("morse");
    }
    return {};
}

void LaunchRequest::addTo(QVariantMap &platformData) const
{
    // An unset value adds no key, so the receiver reads it as unset too and leaves its own setting
    // alone.
    if (torchLevelPercent)
        platformData.insert(kLevelKey, *torchLevelPercent);
    if (offAfterMinutes)
        platformData.insert(kOffAfterKey, *offAfterMinutes);
    if (flashColours)
        platformData.insert(kFlashColoursKey, QString::fromLatin1(flashColourWord(*flashColours)));
    if (torch == TorchRequest::Strobe && strobeHz)
        platformData.insert(kStrobeKey, *strobeHz);
    if (torch == TorchRequest::Morse) {
        platformData.insert(kMorseTextKey, morseText);
        if (morseWpm)
            platformData.insert(kMorseWpmKey, *morseWpm);
        // A plain bool has no unset state, so it goes with every Morse request; a missing key
        // reads as false.
        platformData.insert(kMorseRepeatKey, morseRepeats);
    }
}

bool isSendableMorse(const QString &text)
{
    // Checked before encoding, so an overlong text costs no work: 1000 UTF-16 units pass, 1001 do
    // not.
    if (text.size() > LaunchRequest::kMorseMaxChars)
        return false;
    const MorseEncoding encoding = encodeMorse(text, kMinMorseWpm);
    return encoding.unsendable.isEmpty() && !encoding.signal.steps.isEmpty();
}

LaunchRequest LaunchRequest::handedOver(const QString &action, const QVariantMap &platformData)
{
    const auto numberAt = [&platformData](const QString &key, int min,
                                          int max) -> std::optional<int> {
        const QVariant value = platformData.value(key);
        // The type must be exactly Int, as toInt() would also convert a string such as "50". A
        // missing key gives an invalid QVariant and fails here too. Nothing is clamped: a level of
        // 101 is left out, not cut to 100.
        if (value.typeId() != QMetaType::Int || value.toInt() < min || value.toInt() > max)
            return std::nullopt;
        return value.toInt();
    };
    std::optional<FlashColours> colours;
    if (const QVariant word = platformData.value(kFlashColoursKey);
        word.typeId() == QMetaType::QString) {
        // Named so that the bytes outlive the string_view made over them.
        const QByteArray latin = word.toString().toLatin1();
        colours = flashColoursNamed(std::string_view(latin.constData(), size_t(latin.size())));
    }
    // Filled in the order the fields are declared: level and minutes share a type, so swapping
    // them would still compile.
    LaunchRequest request{torchRequestFromAction(action),
                          numberAt(kLevelKey, kTorchLevelMinPercent, kTorchLevelMaxPercent),
                          numberAt(kOffAfterKey, kOffAfterMinMinutes, kOffAfterMaxMinutes)};
    if (request.torch == TorchRequest::Strobe)
        request.strobeHz = numberAt(kStrobeKey, kStrobeMinHz, kStrobeMaxHz);
    if (request.torch == TorchRequest::Morse) {
        const QVariant text = platformData.value(kMorseTextKey);
        if (text.typeId() != QMetaType::QString || !isSendableMorse(text.toString())) {
            // Only the torch request is dropped; level, auto-off time and flash colours still
            // count.
            request.torch = TorchRequest::None;
        } else {
            request.morseText = text.toString();
            request.morseWpm = numberAt(kMorseWpmKey, kMorseMinWpm, kMorseMaxWpm);
            const QVariant repeats = platformData.value(kMorseRepeatKey);
            request.morseRepeats = repeats.typeId() == QMetaType::Bool && repeats.toBool();
        }
    }
    request.flashColours = colours;
    return request;
}

TorchRequest torchRequestFromAction(const QString &action)
{
    // Matched exactly, case included: "SOS" or an empty action gives None.
    if (action == QLatin1String("torch"))
        return TorchRequest::Steady;
    if (action == QLatin1String("sos"))
        return TorchRequest::Sos;
    if (action == QLatin1String("strobe"))
        return TorchRequest::Strobe;
    if (action == QLatin1String("morse"))
        return TorchRequest::Morse;
    return TorchRequest::None;
}

} // namespace lumiko
