#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace lumiko {

// One Lumiko per user session, so two programs never fight over the torch and a second launch
// from the launcher finds the window already there. The first program owns the application
// id on the session bus and answers the desktop's org.freedesktop.Application.Activate; a
// later launch asks it to come forward and ends. Without a session bus a lock in the user's
// runtime folder stands in (the second launch then only ends: there is no one to ask).
class SingleInstance : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    // Later: another program holds the session and took the request (or, without a bus,
    // cannot be asked). Unanswered: another program holds it but did not answer in time (it
    // may be stopped); it drops the request if it comes to it later.
    enum class Role { First, Later, Unanswered };

    // How long a later launch waits for the first program's answer; a request older than
    // this when the first program comes to it is dropped (its sender has given up).
    static constexpr int kAnswerTimeoutMs = 2000;

    // runtimeDir is only read when the bus is not connected.
    SingleInstance(QString appId, QDBusConnection bus, QString runtimeDir);
    ~SingleInstance() override;

    // Claims the session. Later and Unanswered mean another program holds it: this one
    // should end.
    Role claim();

    // The lock's file name in runtimeDir: keyed by the display unless runtimeDir is the
    // session's own runtime folder (XDG_RUNTIME_DIR).
    static QString lockFileName(const QString &runtimeDir);

    // The path org.freedesktop.Application expects for an id: dots become slashes.
    static QString objectPath(const QString &appId);

    // A later launch hands this desktop action to the first program instead of only asking
    // it to come forward (an empty action: only that); platformData carries the launcher's
    // activation token, if any, and whatever else the launch asks for. Call before claim().
    void handOverAction(const QString &action, const QVariantMap &platformData);
    // The launcher's activation token from the environment, as org.freedesktop.Application
    // carries it (Wayland's XDG_ACTIVATION_TOKEN, X11's DESKTOP_STARTUP_ID).
    static QVariantMap launchPlatformData();
    // The key under which a later launch's request carries when it was sent (milliseconds of
    // the monotonic clock, which all programs of a boot share).
    static QString sentAtKey();

public Q_SLOTS:
    Q_SCRIPTABLE void Activate(const QVariantMap &platformData);
    // A desktop action (the desktop entry's Actions, or a later launch's option).
    Q_SCRIPTABLE void ActivateAction(const QString &actionName, const QVariantList &parameter,
                                     const QVariantMap &platformData);

Q_SIGNALS:
    void activationRequested();
    // Comes before the activationRequested that brings the window forward for it.
    void actionRequested(const QString &actionName);
    // Any request, Activate's (an empty action) and ActivateAction's, with its platform data,
    // where a later launch of Lumiko puts the rest of its command line; before
    // actionRequested.
    void launchRequested(const QString &actionName, const QVariantMap &platformData);

private:
    Role claimOnBus();
    Role claimByLock();
    // What a later launch sends the first program: Activate, or ActivateAction.
    QDBusMessage activationMessage() const;
    // Whether a request is one a later launch of ours gave up on; answers it with an error.
    bool dropStale(const QVariantMap &platformData);

    QString m_appId;
    QDBusConnection m_bus;
    QString m_runtimeDir;
    bool m_ownsName = false;
    int m_lockFd = -1;
    QString m_action; // handed over by a later launch; empty: only Activate
    QVariantMap m_platformData;
};

} // namespace lumiko
