#pragma once

#include <QHash>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

namespace lumiko {

// One of our PNG pictures, read as PNG. A reader left to guess the format first asks every
// image plugin installed whether it knows the file, which loads them all (a tenth of the
// start-up's CPU time on a desktop with many).
QImage readPicture(const QString &path);

// Pictures read once each however often they are asked for, while they are kept: at
// start-up the layout shows the cloud at three sizes, two of them scaled from one denser
// rendering.
class DecodedPictures {
public:
    QImage read(const QString &path);
    void clear() { m_pictures.clear(); }

private:
    QHash<QString, QImage> m_pictures;
};

// The pictures of gfx/ok at the size they are shown. Each is stored at its stated size (the
// 1x picture) and at two, three and four times it. A picture shown no larger than its 1x size
// is the 1x picture itself, left to the layout to scale; a larger one is scaled
// down from the smallest denser rendering that is at least as large (the 4x one beyond
// that), so it is never stretched up from a few pixels. The denser copies are decoded only
// for a picture shown larger.
//
// name: the file's base name ("cloud"); pixels: the control's size in device pixels
// (invalid: the 1x picture); stretch: the picture fills the control, else it is fitted
// into it keeping its proportions, and the result has the fitted size; in either case no
// larger than the 4x picture on either axis (the layout stretches it on from there).
// decoded: where the pictures are read, if not afresh.
QImage artworkAt(const QString &name, QSize pixels, bool stretch,
                 DecodedPictures *decoded = nullptr);

// The signpost exit.png lettered with word, as the creation sequence letters it: red bold
// type centred on (72, 22) of the 149 x 104 picture, tilted 5 degrees counter-clockwise. At
// 1x (pixels invalid or no larger than the picture) the 149 x 104 picture; larger, the
// artwork and the lettering are both drawn at the fitted pixel size, in the same geometry.
// Where the exit sign's word is painted, in the 1x picture's pixels: on the board, tilted
// five degrees counter-clockwise as the board is drawn.
struct ExitLettering {
    static constexpr int signWidth = 149;
    static constexpr QPointF centre{72, 22};
    static constexpr float angle = -0.08726646f; // five degrees, in radians
};

QImage letteredExitSign(const QString &word, QSize pixels = {}, DecodedPictures *decoded = nullptr);

} // namespace lumiko
