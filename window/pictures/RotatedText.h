#pragma once

#include <QPointF>
#include <QString>

class QImage;

namespace lumiko {

// Paints text in opaque red bold 16 px type into the picture, centred on `centre` (picture
// pixels) and turned by `angle` (radians; negative turns counter-clockwise on screen) about it.
void drawRotatedText(QImage &canvas, QPointF centre, const QString &text, float angle);

} // namespace lumiko
