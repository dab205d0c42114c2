#pragma once

#include <QString>
#include <QStringList>

namespace lumiko {

// What the light guard is to do to put a light back, in the guard's own words (its command
// line), and the lock it holds meanwhile. One order may name several LEDs: they go out together,
// under the one lock.
class GuardOrder {
public:
    // Nothing to guard.
    GuardOrder() = default;

    // The LEDs in these folders, switched off by writing 0 to their brightness files.
    static GuardOrder ledFiles(const QStringList &folders, int heldFd = -1)
    {
        return GuardOrder(QStringList{QStringLiteral("led-file")} + folders, heldFd);
    }
    // A LED to put out by its brightness file, and the trigger to put it back on after that
    // (empty: none, it had none).
    struct LedFile {
        QString folder;
        QString trigger;
    };
    // The LEDs in these folders switched off in their order, each put back on its trigger
    // after ("led-file FOLDER trigger=WORD ...").
    static GuardOrder ledFiles(const QList<LedFile> &leds, int heldFd)
    {
        QStringList arguments{QStringLiteral("led-file")};
        for (const LedFile &led : leds) {
            arguments.append(led.folder);
            if (!led.trigger.isEmpty())
                arguments.append(QStringLiteral("trigger=") + led.trigger);
        }
        return GuardOrder(arguments, heldFd);
    }
    // The LEDs of these names in the LED class, switched off through logind on the bus at
    // `busAddress` (empty: the system bus).
    static GuardOrder ledsThroughLogind(const QStringList &names, const QString &busAddress,
                                        int heldFd = -1)
    {
        return GuardOrder(QStringList{QStringLiteral("led-logind")} + names +
                              QStringList{busOrSystem(busAddress)},
                          heldFd);
    }
    // The backlight in `folder`, its level given back through logind on the bus at
    // `busAddress` (empty: the system bus).
    static GuardOrder backlight(const QString &folder, const QString &busAddress)
    {
        return GuardOrder({QStringLiteral("backlight"), folder, busOrSystem(busAddress)}, -1);
    }

    bool isEmpty() const { return m_arguments.isEmpty(); }
    const QStringList &arguments() const { return m_arguments; }
    // The descriptor the guard holds until it ends (the LEDs' lock); -1: none.
    int heldFd() const { return m_heldFd; }

private:
    GuardOrder(QStringList arguments, int heldFd)
        : m_arguments(std::move(arguments)), m_heldFd(heldFd)
    {
    }
    static QString busOrSystem(const QString &address)
    {
        return address.isEmpty() ? QStringLiteral("system") : address;
    }

    QStringList m_arguments;
    int m_heldFd = -1;
};

} // namespace lumiko
