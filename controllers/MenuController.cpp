#include "MenuController.h"

#include "UrlOpener.h"

namespace lumiko {

MenuController::MenuController(UrlOpener *urlOpener, QObject *parent)
    : QObject(parent), m_urlOpener(urlOpener)
{
}

void MenuController::hideMenu()
{
    setVisibility(false);
}

void MenuController::showMenu()
{
    setVisibility(true);
}

void MenuController::toggleMenu()
{
    setVisibility(!m_menuShown);
}

void MenuController::setVisibility(bool shown)
{
    const PublishOnReturn publishing(*this);
    m_menuShown = shown;
    Q_EMIT visibilityRequested(shown);
    Q_EMIT userActed();
}

void MenuController::publish()
{
    if (recordChange(m_published.menu, m_menuShown))
        Q_EMIT shownChanged();
}

void MenuController::openWebSite()
{
    if (m_urlOpener)
        m_urlOpener->open(webSiteAddress());
    Q_EMIT userActed();
}

void MenuController::quit()
{
    Q_EMIT quitRequested();
}

QString MenuController::webSiteAddress() const
{
    //: The maker's web site: its page in this language where it has one, else this one.
    return tr("https://lumiko.example/");
}

QString MenuController::exitWord()
{
    //: Lettered on the small signpost that ends the program: keep it short. Capitals in a fixed
    //: size, about 9 fit on the board.
    return tr("EXIT");
}

} // namespace lumiko
