#include "FormImageProvider.h"

#include "Artwork.h"
#include "TForm1.h"

namespace lumiko {

FormImageProvider::FormImageProvider(TForm1 *form)
    : QQuickImageProvider(QQuickImageProvider::Image), m_form(form)
{
}

QImage FormImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QImage image;
    if (id.startsWith(QLatin1String("exit"))) {
        // Shown larger than 1x, the sign is drawn again at that size, lettering included.
        if (m_form)
            image = letteredExitSign(m_form->exitWord(), requestedSize);
    } else if (id.startsWith(QLatin1String("fit/"))) {
        image = artworkAt(id.mid(4), requestedSize, false);
    } else if (id.startsWith(QLatin1String("stretch/"))) {
        image = artworkAt(id.mid(8), requestedSize, true);
    }
    if (size)
        *size = image.size();
    return image;
}

} // namespace lumiko
