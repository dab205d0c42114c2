/*
 * Looks an effect up by its index, hands it eight parameters and the surface size, and returns its
 * shader values as a list of vectors.
 */
#include "EffectValues.h"

#include "LightCatalogue.h"

#include <algorithm>

namespace lumiko {

QVariantList EffectValues::packed(int effect, QVector4D first, QVector4D second, qreal width,
                                  qreal height) const
{
    PackedValues values{};
    if (effect >= 0 && effect < EffectCount) {
        EffectFrame frame;
        for (int i = 0; i < 4; ++i) {
            frame.parameters[std::size_t(i)] = first[i];
            frame.parameters[std::size_t(i + 4)] = second[i];
        }
        // A width or height of 0 is passed as 1, so values() gets no zero size.
        frame.width = std::max(float(width), 1.f);
        frame.height = std::max(float(height), 1.f);
        values = Effects[std::size_t(effect)]->values(frame);
    }
    QVariantList list;
    for (const QVector4D &v : values)
        list.append(QVariant::fromValue(v));
    return list;
}

} // namespace lumiko
