#pragma once

#include <QPointF>
#include <QString>

class QImage;

namespace lumiko {

enum class TextAlign { Center = 0, Leading = 1, Trailing = 2 };

// Paints text in opaque red bold 16 px type into the picture, rotated by angle (radians;
// negative turns counter-clockwise on screen) about position (picture pixels), aligned
// to position as asked.
void DrawRotatedText(QImage &canvas, QPointF position, const QString &text, float angle,
                     TextAlign horizontal, TextAlign vertical);

} // namespace lumiko
