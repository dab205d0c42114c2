#include "Artwork.h"

#include "RotatedText.h"
#include "ScaleDown.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPointF>
#include <algorithm>
#include <cmath>

namespace lumiko {

namespace {
const QString kArtwork = QStringLiteral(":/qt/qml/Lumiko/gfx/ok/%1%2.png");
constexpr int kDensities[] = {2, 3, 4};

// The picture scaled uniformly to fit the box, rounded to whole pixels (QSize::scaled cuts
// off, which would shift a large picture's far edge by up to a pixel).
QSize fitted(QSize picture, QSize box)
{
    const qreal s =
        std::min(qreal(box.width()) / picture.width(), qreal(box.height()) / picture.height());
    return QSize(std::max(1, qRound(picture.width() * s)),
                 std::max(1, qRound(picture.height() * s)));
}
} // namespace

QImage readPicture(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage DecodedPictures::read(const QString &path)
{
    auto it = m_pictures.find(path);
    if (it == m_pictures.end())
        it = m_pictures.insert(path, readPicture(path));
    return *it;
}

QImage artworkAt(const QString &name, QSize pixels, bool stretch, DecodedPictures *decoded)
{
    const QString oneXPath = kArtwork.arg(name, QString());
    QImageReader oneX(oneXPath, "png");
    oneX.setAutoDetectImageFormat(false);
    const QSize native = oneX.size(); // from the header, without decoding
    const auto whole1x = [&] { return decoded ? decoded->read(oneXPath) : oneX.read(); };
    if (!pixels.isValid() || pixels.isEmpty() || native.isEmpty())
        return whole1x();
    const QSize shown = stretch ? pixels : fitted(native, pixels);
    if (shown.width() <= native.width() && shown.height() <= native.height())
        return whole1x();

    const qreal needed =
        std::max(qreal(shown.width()) / native.width(), qreal(shown.height()) / native.height());
    QString dense;
    for (int d : kDensities) {
        const QString path = kArtwork.arg(name, QStringLiteral("@%1x").arg(d));
        if (!QFile::exists(path))
            break;
        dense = path;
        if (d >= needed)
            break;
    }
    if (dense.isEmpty())
        return whole1x();
    const QImage picture = decoded ? decoded->read(dense) : readPicture(dense);
    // Beyond the densest rendering the layout stretches the picture the rest of the way as it
    // draws it: scaling it up here would add no detail, only time before the first frame.
    const QSize target = shown.boundedTo(picture.size());
    if (target == picture.size())
        return picture;
    return scaledDown(picture, target);
}

QImage letteredExitSign(const QString &word, QSize pixels, DecodedPictures *decoded)
{
    QImage sign = premultiplied(artworkAt(QStringLiteral("exit"), pixels, false, decoded));
    if (sign.isNull())
        return sign;
    // The lettering's place and size are in the 1x picture's pixels; painting through the
    // picture's pixel ratio draws them at the size it is shown, not scaled up afterwards.
    sign.setDevicePixelRatio(qreal(sign.width()) / ExitLettering::signWidth);
    drawRotatedText(sign, ExitLettering::centre, word, ExitLettering::angle);
    sign.setDevicePixelRatio(1);
    return sign;
}

} // namespace lumiko
