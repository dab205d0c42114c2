#pragma once

#include "Artwork.h"

#include <QPointer>
#include <QQuickImageProvider>

namespace lumiko {

class MenuController;

// Serves the layout's pictures at the size they are shown (see Artwork.h): "fit/<name>" and
// "stretch/<name>" for the artwork of gfx/ok, "exit" for the signpost lettered in the
// interface language, each followed by "/<width>x<height>" in device pixels, else at the
// requested size. Without a size, or no larger than 1x, a picture is its 1x picture.
class PictureProvider final : public QQuickImageProvider {
public:
    explicit PictureProvider(MenuController *menu);
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // From now on each picture is read afresh: the start-up, which shows some pictures at
    // several sizes, is over, and what was read for it is let go.
    void forgetDecoded();

private:
    QPointer<MenuController> m_menu;
    bool m_keepDecoded = true;
    DecodedPictures m_decoded;
};

} // namespace lumiko
