#include "PaletteSampler.h"

#include <QImage>
#include <cmath>

namespace lumiko {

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

namespace {
// For each of count stretched pixels, the picture pixel nearest its centre.
std::vector<int> nearestSource(qreal count, int sourceCount)
{
    std::vector<int> table;
    if (!(count >= 1) || sourceCount == 0)
        return table;
    table.resize(std::size_t(count));
    const qreal step = sourceCount / count;
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = qMin(sourceCount - 1, int((qreal(i) + 0.5) * step));
    return table;
}
} // namespace

const PaletteSampler::Mapping &PaletteSampler::mappingFor(QSizeF stripSize) const
{
    // Exact comparison: QSizeF's own operator is fuzzy, and slower than the read itself.
    if (stripSize.width() != m_mapping.stripSize.width() ||
        stripSize.height() != m_mapping.stripSize.height()) {
        m_mapping.stripSize = stripSize;
        // std::nearbyint rounds half to even in the default rounding mode.
        const qreal width = std::nearbyint(stripSize.width());
        const qreal height = std::nearbyint(stripSize.height());
        // A degenerate strip has no pixels at all.
        const bool empty = !(width >= 1 && height >= 1 && width < 1e6 && height < 1e6);
        m_mapping.columns = nearestSource(empty ? 0 : width, m_width);
        m_mapping.rows = nearestSource(empty ? 0 : height, m_height);
        for (int &row : m_mapping.rows)
            row *= m_width;
    }
    return m_mapping;
}

std::optional<QRgb> PaletteSampler::colorAt(qreal x, qreal y, QSizeF stripSize) const
{
    const Mapping &m = mappingFor(stripSize);
    // Also false for an empty picture or strip, and for NaN. Truncation then picks the
    // stretched pixel under the point.
    if (!(x >= 0 && x < qreal(m.columns.size()) && y >= 0 && y < qreal(m.rows.size())))
        return std::nullopt;
    return m_pixels[std::size_t(m.rows[std::size_t(y)] + m.columns[std::size_t(x)])];
}

} // namespace lumiko
