#include "ScaleDown.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lumiko {

namespace {

// Where a target pixel is read along a line: between source pixel `from` and the next, the
// next weighing `after` 256ths.
struct Tap {
    int from;
    int next;
    uint after;
};

// The taps of `to` target pixels over `from` source pixels: between the two nearest each
// target pixel's centre.
std::vector<Tap> taps(int from, int to)
{
    std::vector<Tap> result(static_cast<size_t>(to));
    const double step = double(from) / to;
    for (int i = 0; i < to; ++i) {
        const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, double(from - 1));
        Tap &tap = result[size_t(i)];
        tap.from = std::min(int(at), from - 1);
        tap.next = std::min(tap.from + 1, from - 1);
        tap.after = uint(std::lround((at - tap.from) * 256));
    }
    return result;
}

// Two premultiplied pixels mixed, `b` weighing `after` 256ths: two channels at a time, each in
// its own 16 bits of a 32-bit word.
inline QRgb mix(QRgb a, QRgb b, uint after)
{
    const uint before = 256 - after;
    const uint redBlue = (((a & 0xff00ff) * before + (b & 0xff00ff) * after) >> 8) & 0xff00ff;
    const uint alphaGreen =
        (((a >> 8) & 0xff00ff) * before + ((b >> 8) & 0xff00ff) * after) & 0xff00ff00;
    return redBlue | alphaGreen;
}

} // namespace

QImage premultiplied(const QImage &picture)
{
    if (picture.format() == QImage::Format_ARGB32_Premultiplied || picture.isNull())
        return picture;
    // A row at a time: Qt converts a large picture on its thread pool, a row on the caller's.
    QImage result(picture.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
        QImage row(picture.constScanLine(y), picture.width(), 1, picture.bytesPerLine(),
                   picture.format());
        row.setColorTable(picture.colorTable());
        std::copy_n(row.convertToFormat(QImage::Format_ARGB32_Premultiplied).constScanLine(0),
                    result.bytesPerLine(), result.scanLine(y));
    }
    return result;
}

QImage scaledDown(const QImage &picture, QSize target)
{
    if (picture.isNull() || target.isEmpty() || target.width() > picture.width() ||
        target.height() > picture.height())
        return {};
    const QImage source = premultiplied(picture);
    if (target == source.size())
        return source;
    const std::vector<Tap> across = taps(source.width(), target.width());
    const std::vector<Tap> down = taps(source.height(), target.height());
    QImage result(target, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < target.height(); ++y) {
        const Tap &row = down[size_t(y)];
        const auto *upper = reinterpret_cast<const QRgb *>(source.constScanLine(row.from));
        const auto *lower = reinterpret_cast<const QRgb *>(source.constScanLine(row.next));
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < target.width(); ++x) {
            const Tap &column = across[size_t(x)];
            line[x] = mix(mix(upper[column.from], upper[column.next], column.after),
                          mix(lower[column.from], lower[column.next], column.after), row.after);
        }
    }
    return result;
}

} // namespace lumiko
