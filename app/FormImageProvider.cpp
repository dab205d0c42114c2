#include "FormImageProvider.h"

#include "TForm1.h"

namespace lumiko {

FormImageProvider::FormImageProvider(TForm1 *form)
    : QQuickImageProvider(QQuickImageProvider::Image), m_form(form)
{
}

QImage FormImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QImage image;
    if (m_form && id.startsWith(QLatin1String("exit")))
        image = m_form->exitImage();
    if (!image.isNull() && requestedSize.isValid())
        image = image.scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (size)
        *size = image.size();
    return image;
}

} // namespace lumiko
