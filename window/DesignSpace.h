#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lumiko {

// The menu's design space: every control is placed on it in design units, and scaled per
// axis with the window, which opens at this size where nothing else sets one.
class DesignSpace final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(qreal width MEMBER m_width CONSTANT)
    Q_PROPERTY(qreal height MEMBER m_height CONSTANT)

public:
    using QObject::QObject;

private:
    qreal m_width = 320;
    qreal m_height = 480;
};

} // namespace lumiko
