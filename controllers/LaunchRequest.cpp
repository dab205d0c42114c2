#include "LaunchRequest.h"

#include "ChoiceStore.h"

#include <QVariant>

namespace lumiko {

namespace {
const QString kLevelKey = QStringLiteral("lumiko-level-percent");
const QString kOffAfterKey = QStringLiteral("lumiko-off-after-minutes");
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
    }
    return {};
}

void LaunchRequest::addTo(QVariantMap &platformData) const
{
    if (torchLevelPercent)
        platformData.insert(kLevelKey, *torchLevelPercent);
    if (offAfterMinutes)
        platformData.insert(kOffAfterKey, *offAfterMinutes);
    if (flashColours)
        platformData.insert(kFlashColoursKey, QString::fromLatin1(flashColourWord(*flashColours)));
}

LaunchRequest LaunchRequest::handedOver(const QString &action, const QVariantMap &platformData)
{
    const auto numberAt = [&platformData](const QString &key, int min,
                                          int max) -> std::optional<int> {
        const QVariant value = platformData.value(key);
        if (value.typeId() != QMetaType::Int || value.toInt() < min || value.toInt() > max)
            return std::nullopt;
        return value.toInt();
    };
    std::optional<FlashColours> colours;
    if (const QVariant word = platformData.value(kFlashColoursKey);
        word.typeId() == QMetaType::QString) {
        const QByteArray latin = word.toString().toLatin1();
        colours = flashColoursNamed(std::string_view(latin.constData(), size_t(latin.size())));
    }
    return {torchRequestFromAction(action),
            numberAt(kLevelKey, kTorchLevelMinPercent, kTorchLevelMaxPercent),
            numberAt(kOffAfterKey, kOffAfterMinMinutes, kOffAfterMaxMinutes), colours};
}

TorchRequest torchRequestFromAction(const QString &action)
{
    if (action == QLatin1String("torch"))
        return TorchRequest::Steady;
    if (action == QLatin1String("sos"))
        return TorchRequest::Sos;
    return TorchRequest::None;
}

} // namespace lumiko
