#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QtGlobal>

namespace lumiko {

// Reading the window's grabs: colours near one another, the red of the signpost's lettering,
// the blue of the labels.

inline bool near(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance &&
           qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

inline bool isRed(QRgb c)
{
    return qAlpha(c) > 128 && qRed(c) > 170 && qGreen(c) < 90 && qBlue(c) < 90;
}

inline bool isLabelBlue(QRgb c)
{
    return qBlue(c) > 120 && qRed(c) < 90 && qBlue(c) > qRed(c) + 60;
}

// The pixels of the area that pass the test.
inline int count(const QImage &image, QRect area, bool (*test)(QRgb))
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

} // namespace lumiko
