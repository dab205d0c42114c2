/*
 * Draws one line of text about the origin of a painter whose transform then turns it and carries
 * it to the wanted centre.
 */
#include "RotatedText.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <cmath>

namespace lumiko {

void drawRotatedText(QImage &canvas, QPointF centre, const QString &text, float angle)
{
    QPainter painter;
    // Painting cannot begin on a null image, which is then left as it was.
    if (!painter.begin(&canvas))
        return;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QColor red = QColor::fromRgba(0xFFFF0000);
    painter.setPen(red);
    painter.setBrush(red);
    QFont font = painter.font();
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);

    const QFontMetricsF metrics(font);
    const qreal w = metrics.horizontalAdvance(text);
    const qreal h = metrics.height();
    // Centred on the origin, so the turn pivots on the text's middle: 40 by 20 starts at (-20,
    // -10).
    const QRectF box(-w / 2, -h / 2, w, h);

    painter.save();
    const qreal c = std::cos(angle);
    const qreal s = std::sin(angle);
    // Row-vector matrix: rotate, then move to the centre, before the canvas's own transform.
    painter.setTransform(QTransform(c, s, -s, c, centre.x(), centre.y()), true);
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter.restore();
    painter.end();
}

} // namespace lumiko
