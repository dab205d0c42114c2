#pragma once

#include "Publishing.h"

#include <QObject>
#include <QString>

namespace lumiko {

class UrlOpener;

// The menu over the light: shown or hidden as one, the maker's web site behind the title, and
// the signpost that ends the program. Its handlers publish as Publishing.h says.
class MenuController : public QObject {
    Q_OBJECT

    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    // urlOpener may be null: no browser.
    explicit MenuController(UrlOpener *urlOpener, QObject *parent = nullptr);

    Q_INVOKABLE void hideMenu();
    Q_INVOKABLE void showMenu();
    Q_INVOKABLE void toggleMenu();
    Q_INVOKABLE void openWebSite();
    Q_INVOKABLE void quit();

    bool shown() const { return m_menuShown; }
    // The word lettered on the signpost.
    static QString exitWord();
    // The maker's web site, in the interface language where it has a page in it.
    QString webSiteAddress() const;

Q_SIGNALS:
    void shownChanged();
    // A handler showed or hid the menu, whether or not it already was: the palette strips
    // follow each such request.
    void visibilityRequested(bool shown);
    // The window should close, which ends the program.
    void quitRequested();
    // The user showed or hid the menu or opened the web site: an action, which starts the
    // auto-off time again (the end of the program is none).
    void userActed();

private:
    // What was published after the last handler, in the groups that share a signal.
    struct Published {
        bool menu = true;
    };
    void setVisibility(bool shown);
    void publish();
    friend class PublishOnReturn<MenuController>;

    UrlOpener *m_urlOpener;
    bool m_menuShown = true;
    Published m_published;
};

} // namespace lumiko
