/*
 * Parses an image id, draws the signpost or fetches the named artwork at the wanted pixel size,
 * and lends both paths one store of decoded pictures until that store is dropped.
 */
#include "PictureProvider.h"

#include "Artwork.h"

#include <QRegularExpression>

namespace lumiko {

PictureProvider::PictureProvider(std::function<QString()> exitWord)
    : QQuickImageProvider(QQuickImageProvider::Image), m_exitWord(std::move(exitWord))
{
}

QImage PictureProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // For "stretch/door/64x32" the captures are stretch, door, 64 and 32; the anchors reject an id
    // with anything left over.
    static const QRegularExpression pictureId(
        QStringLiteral("^(fit|stretch)/(\\w+)(?:/(\\d+)x(\\d+))?$"));
    const QRegularExpressionMatch m = pictureId.match(id);
    QImage image;
    if (m.hasMatch()) {
        const QString name = m.captured(2);
        // Without a shown size, the requested size counts.
        const QSize pixels =
            m.hasCaptured(3) ? QSize(m.captured(3).toInt(), m.captured(4).toInt()) : requestedSize;
        DecodedPictures *decoded = m_keepDecoded ? &m_decoded : nullptr;
        if (name == QLatin1String("exit"))
            // Shown larger than 1x, the sign is drawn again at that size, lettering included.
            image = letteredExitSign(m_exitWord ? m_exitWord() : QString(), pixels, decoded);
        else
            image = artworkAt(name, pixels, m.captured(1) == QLatin1String("stretch"), decoded);
    }
    // An unmatched id arrives here with a null image, so the size reported is 0x0.
    if (size)
        *size = image.size();
    return image;
}

void PictureProvider::forgetDecoded()
{
    m_keepDecoded = false;
    m_decoded.clear();
}

} // namespace lumiko
