#pragma once

#include <QObject>
#include <QVariantList>
#include <QVector4D>
#include <QtQml/qqmlregistration.h>

namespace lumiko {

// Hands the layout's effect item the values its shader reads, worked out by the
// effect's own header in light/effects/ through a binding: once a tick, as the parameters
// change, and when the surface's size does.
class EffectValues final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The enabled effect's values as the four vector4d the shaders receive (valueA to
    // valueD), from its parameters 0-3 and 4-7 and the surface's size in pixels. With no
    // effect (-1), zeros.
    Q_INVOKABLE QVariantList packed(int effect, QVector4D first, QVector4D second, qreal width,
                                    qreal height) const;
};

} // namespace lumiko
