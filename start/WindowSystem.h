#pragma once

#include <QByteArray>
#include <QStringList>

namespace lumiko {

// Whether Qt is told of a window system to open the window on: the -platform option,
// QT_QPA_PLATFORM, or a Wayland or X display in the environment. Without one, Qt's start
// ends in an abort.
bool windowSystemNamed(const QStringList &arguments);

// While one lives, a fatal message (above all Qt's, when the display named does not answer or
// no platform plugin starts) ends the program at once with status 1 and this object's line on
// standard error, instead of an abort and a core dump. For the start only, before anything is
// lit or changed: nothing is undone on that way out. Only one at a time.
class FatalEndsWithStatus1 {
public:
    explicit FatalEndsWithStatus1(QByteArray line);
    ~FatalEndsWithStatus1();
    FatalEndsWithStatus1(const FatalEndsWithStatus1 &) = delete;
    FatalEndsWithStatus1 &operator=(const FatalEndsWithStatus1 &) = delete;
};

} // namespace lumiko
