#include "PaletteSampler.h"

#include <QImage>
#include <cmath>

PaletteSampler::PaletteSampler(const QImage &palette)
{
    const QImage argb = palette.convertToFormat(QImage::Format_ARGB32);
    m_width = argb.width();
    m_height = argb.height();
    m_pixels.reserve(std::size_t(m_width) * std::size_t(m_height));
    for (int y = 0; y < m_height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        m_pixels.insert(m_pixels.end(), line, line + m_width);
    }
}

std::optional<QRgb> PaletteSampler::colourAt(qreal x, qreal y, QSizeF stripSize) const
{
    // std::nearbyint rounds half to even in the default rounding mode.
    const qreal w = std::nearbyint(stripSize.width());
    const qreal h = std::nearbyint(stripSize.height());
    if (m_width == 0 || m_height == 0 || !(w >= 1) || !(h >= 1))
        return std::nullopt;
    const qreal px = std::trunc(x);
    const qreal py = std::trunc(y);
    if (!(px >= 0 && px < w && py >= 0 && py < h))
        return std::nullopt;
    // Nearest source pixel to the centre of the stretched pixel.
    const int sx = qMin(m_width - 1, int((px + 0.5) * m_width / w));
    const int sy = qMin(m_height - 1, int((py + 0.5) * m_height / h));
    return m_pixels[std::size_t(sy) * std::size_t(m_width) + std::size_t(sx)];
}
