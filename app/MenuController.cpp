#include "MenuController.h"

#include "Artwork.h"
#include "ScreenLightController.h"
#include "UrlOpener.h"

namespace lumiko {

MenuController::MenuController(ScreenLightController &light, UrlOpener *urlOpener, QObject *parent)
    : QObject(parent), m_light(light), m_urlOpener(urlOpener)
{
}

void MenuController::hideMenu()
{
    setShown(false);
}

void MenuController::showMenu()
{
    setShown(true);
}

void MenuController::toggleMenu()
{
    setShown(!m_shown);
}

void MenuController::setShown(bool shown)
{
    m_light.setMenuShown(shown);
    if (shown == m_shown)
        return;
    m_shown = shown;
    Q_EMIT shownChanged();
}

void MenuController::openWebSite()
{
    if (m_urlOpener)
        m_urlOpener->open(webSiteAddress());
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

QString MenuController::exitWord() const
{
    //: Lettered on the small signpost that ends the program: keep it short. Capitals in a fixed
    //: size, about 9 fit on the board.
    return tr("EXIT");
}

QUrl MenuController::exitPicture() const
{
    return QUrl(QStringLiteral("image://lumiko/exit"));
}

QImage MenuController::exitImage() const
{
    return letteredExitSign(exitWord());
}

} // namespace lumiko
