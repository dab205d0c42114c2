#include "LaunchRequest.h"

#include <QVariant>

namespace lumiko {

namespace {
const QString kLevelKey = QStringLiteral("lumiko-level-percent");
const QString kOffAfterKey = QStringLiteral("lumiko-off-after-minutes");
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
    return {torchRequestFromAction(action),
            numberAt(kLevelKey, kTorchLevelMinPercent, kTorchLevelMaxPercent),
            numberAt(kOffAfterKey, kOffAfterMinMinutes, kOffAfterMaxMinutes)};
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
