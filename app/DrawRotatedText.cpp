/*
 * Paints one line of red bold text onto an image, turned about an anchor point. The text is
 * measured first, a box of exactly that size is laid around the origin as the two alignments ask,
 * and the painter's transform then turns the box and carries the origin to the anchor. Nothing is
 * kept between calls.
 */
#include "DrawRotatedText.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <cmath>

namespace lumiko {

namespace {
// Offset of the text box's near edge from the anchor, for a box of the given extent.
qreal nearEdge(TextAlign align, qreal extent)
{
    switch (align) {
    case TextAlign::Center:
        return -extent / 2;
    case TextAlign::Leading:
        return 0;
    case TextAlign::Trailing:
        return -extent;
    }
    return 0;
}

Qt::Alignment horizontalFlag(TextAlign a)
{
    return a == TextAlign::Center    ? Qt::AlignHCenter
           : a == TextAlign::Leading ? Qt::AlignLeft
                                     : Qt::AlignRight;
}

Qt::Alignment verticalFlag(TextAlign a)
{
    return a == TextAlign::Center    ? Qt::AlignVCenter
           : a == TextAlign::Leading ? Qt::AlignTop
                                     : Qt::AlignBottom;
}
} // namespace

void DrawRotatedText(QImage &canvas, QPointF position, const QString &text, float angle,
                     TextAlign horizontal, TextAlign vertical)
{
    QPainter painter;
    // A null image cannot be painted on: begin fails and the canvas stays as it was.
    if (!painter.begin(&canvas))
        return;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QColor red = QColor::fromRgba(0xFFFF0000);
    painter.setPen(red);
    painter.setBrush(red);
    QFont font = painter.font();
    // In logical pixels, so a device pixel ratio set on the canvas scales the type too: at a ratio
    // of 2 it comes out at 32 image pixels.
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);

    const QFontMetricsF metrics(font);
    const qreal w = metrics.horizontalAdvance(text);
    const qreal h = metrics.height();
    const QRectF box(nearEdge(horizontal, w), nearEdge(vertical, h), w, h);

    painter.save();
    const qreal c = std::cos(angle);
    const qreal s = std::sin(angle);
    // Row-vector matrix: rotate, then move to the anchor, before the canvas's own transform.
    painter.setTransform(QTransform(c, s, -s, c, position.x(), position.y()), true);
    painter.drawText(
        box, int(horizontalFlag(horizontal) | verticalFlag(vertical)) | Qt::TextSingleLine, text);
    painter.restore();
    painter.end();
}

} // namespace lumiko
