#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace lumiko {

class ScreenLightController;
class UrlOpener;

// The menu over the light: shown or hidden as one, the maker's web site behind the title, and
// the signpost that ends the program.
class MenuController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu is created by the program")

    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    // The signpost lettered in the interface language, from the window's picture provider.
    Q_PROPERTY(QUrl exitPicture READ exitPicture CONSTANT)

public:
    // light: its palette strips are part of the menu. urlOpener may be null: no browser.
    MenuController(ScreenLightController &light, UrlOpener *urlOpener, QObject *parent = nullptr);

    Q_INVOKABLE void hideMenu();
    Q_INVOKABLE void showMenu();
    Q_INVOKABLE void toggleMenu();
    Q_INVOKABLE void openWebSite();
    Q_INVOKABLE void quit();

    bool shown() const { return m_shown; }
    QUrl exitPicture() const;
    // The word lettered on the signpost.
    QString exitWord() const;
    // The maker's web site, in the interface language where it has a page in it.
    QString webSiteAddress() const;

Q_SIGNALS:
    void shownChanged();
    // The window should close, which ends the program.
    void quitRequested();

private:
    void setShown(bool shown);

    ScreenLightController &m_light;
    UrlOpener *m_urlOpener;
    bool m_shown = true;
};

} // namespace lumiko
