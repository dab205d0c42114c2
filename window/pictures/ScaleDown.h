#pragma once

#include <QImage>
#include <QSize>

namespace lumiko {

// `picture` made smaller, to `target` (no larger than it either way, and more than half of it:
// the reductions a denser rendering needs), each pixel read between the four picture pixels
// nearest its centre, in premultiplied colour, as Qt's smooth scaling does. All on the
// calling thread: Qt hands the work to its thread pool and waits for it, for ever where a
// thread cannot be started (under a resource limit). Premultiplied ARGB32 comes out.
QImage scaledDown(const QImage &picture, QSize target);

// `picture` in premultiplied ARGB32, converted on the calling thread.
QImage premultiplied(const QImage &picture);

} // namespace lumiko
