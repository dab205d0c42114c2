#pragma once

#include <QRgb>
#include <QSizeF>
#include <optional>
#include <vector>

class QImage;

namespace lumiko {

// The colour a palette strip shows at a point, read from the palette picture in memory as
// the strip draws it: stretched to the strip's size with nearest-pixel sampling. Nothing is
// rendered or allocated per read.
class PaletteSampler {
public:
    PaletteSampler() = default;
    explicit PaletteSampler(const QImage &palette);

    // Pixel (truncate x, truncate y) of the picture stretched to stripSize, each side
    // rounded half to even. Empty when the picture or the strip is empty or the point lies
    // outside it.
    std::optional<QRgb> colorAt(qreal x, qreal y, QSizeF stripSize) const;

private:
    // The mapping for the last strip size asked about: a strip keeps its size between moves,
    // so the tables are made again only when the window is resized.
    struct Mapping {
        QSizeF stripSize{-1, -1};
        std::vector<int> columns; // stretched pixel column -> picture column
        std::vector<int> rows;    // stretched pixel row -> offset of the picture row
    };
    const Mapping &mappingFor(QSizeF stripSize) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<QRgb> m_pixels;
    mutable Mapping m_mapping;
};

} // namespace lumiko
