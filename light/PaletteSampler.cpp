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

const PaletteSampler::Mapping &PaletteSampler::mappingFor(QSizeF stripSize) const
{
    // Exact comparison: QSizeF's own operator is fuzzy, and slower than the read itself.
    if (stripSize.width() != m_mapping.stripSize.width() ||
        stripSize.height() != m_mapping.stripSize.height()) {
        m_mapping.stripSize = stripSize;
        // std::nearbyint rounds half to even in the default rounding mode.
        m_mapping.width = std::nearbyint(stripSize.width());
        m_mapping.height = std::nearbyint(stripSize.height());
        const bool empty = !(m_mapping.width >= 1 && m_mapping.height >= 1);
        m_mapping.toSourceX = empty ? 0 : m_width / m_mapping.width;
        m_mapping.toSourceY = empty ? 0 : m_height / m_mapping.height;
    }
    return m_mapping;
}

std::optional<QRgb> PaletteSampler::colourAt(qreal x, qreal y, QSizeF stripSize) const
{
    const Mapping &m = mappingFor(stripSize);
    // Also false for an empty picture or strip, and for NaN.
    if (!(x >= 0 && x < m.width && y >= 0 && y < m.height) || m_pixels.empty())
        return std::nullopt;
    // Truncate to the stretched pixel, then take the source pixel nearest its centre.
    const int px = int(x);
    const int py = int(y);
    const int sx = qMin(m_width - 1, int((px + 0.5) * m.toSourceX));
    const int sy = qMin(m_height - 1, int((py + 0.5) * m.toSourceY));
    return m_pixels[std::size_t(sy) * std::size_t(m_width) + std::size_t(sx)];
}
