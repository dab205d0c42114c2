#pragma once

#include "Artwork.h"

#include <QPointer>
#include <QQuickImageProvider>

namespace lumiko {

class TForm1;

// Serves the layout's pictures at the size they are shown (see Artwork.h): "fit/<name>" and
// "stretch/<name>" for the artwork of gfx/ok, "exit/<revision>" for the signpost as lettered
// by the creation sequence, each followed by "/<width>x<height>" in device pixels, else at the
// requested size. Without a size, or no larger than 1x, a picture is its 1x picture.
class FormImageProvider final : public QQuickImageProvider {
public:
    explicit FormImageProvider(TForm1 *form);
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // From now on each picture is read afresh: the start-up, which shows some pictures at
    // several sizes, is over, and what was read for it is let go.
    void forgetDecoded();

private:
    QPointer<TForm1> m_form;
    bool m_keepDecoded = true;
    DecodedPictures m_decoded;
};

} // namespace lumiko
