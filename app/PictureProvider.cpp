#include "PictureProvider.h"

#include "Artwork.h"
#include "MenuController.h"

#include <QRegularExpression>

namespace lumiko {

PictureProvider::PictureProvider(MenuController *menu)
    : QQuickImageProvider(QQuickImageProvider::Image), m_menu(menu)
{
}

QImage PictureProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // The layout names the size a picture is shown at as the id's last part, "fit/cloud/
    // 331x175"; without it the requested size counts.
    QString name = id;
    QSize pixels = requestedSize;
    static const QRegularExpression shownSize(QStringLiteral("/(\\d+)x(\\d+)$"));
    if (const QRegularExpressionMatch m = shownSize.match(id); m.hasMatch()) {
        name = id.left(m.capturedStart());
        pixels = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    }
    DecodedPictures *decoded = m_keepDecoded ? &m_decoded : nullptr;
    QImage image;
    if (name.startsWith(QLatin1String("exit"))) {
        // Shown larger than 1x, the sign is drawn again at that size, lettering included.
        if (m_menu)
            image = letteredExitSign(m_menu->exitWord(), pixels, decoded);
    } else if (name.startsWith(QLatin1String("fit/"))) {
        image = artworkAt(name.mid(4), pixels, false, decoded);
    } else if (name.startsWith(QLatin1String("stretch/"))) {
        image = artworkAt(name.mid(8), pixels, true, decoded);
    }
    if (size)
        *size = image.size();
    return image;
}

void PictureProvider::forgetDecoded()
{
    // The flag goes down too, since clearing alone would let the next request use the store again.
    m_keepDecoded = false;
    m_decoded.clear();
}

} // namespace lumiko
