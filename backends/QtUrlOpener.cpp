/*
 * Silently drops an address unless it parses strictly, has a host and uses http or https; QUrl
 * lowercases the scheme, so "HTTPS" passes.
 */
#include "QtUrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace lumiko {

void QtUrlOpener::open(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return;
    if (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))
        return;
    QDesktopServices::openUrl(url);
}

} // namespace lumiko
