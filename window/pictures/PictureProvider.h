#pragma once

#include "Artwork.h"

#include <QQuickImageProvider>

#include <functional>

namespace lumiko {

// Serves the layout's pictures at the size they are shown (see Artwork.h): "fit/<name>" and
// "stretch/<name>", name being a picture of gfx/ok or "exit" for the signpost lettered in the
// interface language, followed by "/<width>x<height>" in device pixels, else at the requested
// size. Without a size, or no larger than 1x, a picture is its 1x picture.
class PictureProvider final : public QQuickImageProvider {
public:
    // exitWord: the word lettered on the signpost, in the interface language of the moment.
    explicit PictureProvider(std::function<QString()> exitWord);
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // From now on each picture is read afresh: the start-up, which shows some pictures at
    // several sizes, is over, and what was read for it is let go.
    void forgetDecoded();

private:
    std::function<QString()> m_exitWord;
    bool m_keepDecoded = true;
    DecodedPictures m_decoded;
};

} // namespace lumiko
