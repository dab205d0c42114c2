#pragma once

#include "AutoOffController.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace lumiko {

// The auto-off time left as a screen reader reads it on request: an item whose value (in
// seconds) is read off the clock each time it is asked for, and announces no change, so that
// nothing is sent to assistive technology every second. The layout gives it a read-only
// slider's role, the one whose value Qt Quick 6.4 hands to assistive technology.
class TimeLeftReading : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(
        lumiko::AutoOffController *autoOff READ autoOff WRITE setAutoOff NOTIFY autoOffChanged)
    // Read when asked, never announced.
    Q_PROPERTY(double value READ value)
    Q_PROPERTY(double minimumValue READ minimumValue CONSTANT)
    Q_PROPERTY(double maximumValue READ maximumValue)

public:
    explicit TimeLeftReading(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    AutoOffController *autoOff() const { return m_autoOff; }
    void setAutoOff(AutoOffController *autoOff);
    double value() const { return m_autoOff ? m_autoOff->secondsLeftNow() : 0; }
    double minimumValue() const { return 0; }
    double maximumValue() const { return m_autoOff ? m_autoOff->minutes() * 60.0 : 0; }

Q_SIGNALS:
    void autoOffChanged();

private:
    QPointer<AutoOffController> m_autoOff;
};

} // namespace lumiko
