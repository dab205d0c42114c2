#pragma once

#include "LightCatalogue.h"

#include <QSizeF>
#include <QVector4D>
#include <array>

namespace lumiko {

// The software renderer runs a shader's every line for every pixel, even the lines that
// depend only on the effect's parameters and the surface's size. The effects' shaders read
// such values from here instead, worked out once a frame: four more vectors beside
// effectA and effectB, laid out as each shader's comment says.
using EffectFolds = std::array<QVector4D, 4>;

EffectFolds effectFolds(EffectId id, const QVector4D &a, const QVector4D &b, QSizeF size);

} // namespace lumiko
