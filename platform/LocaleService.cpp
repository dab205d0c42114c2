/*
 * Cuts the system's first interface language, or the system locale's name when no languages are
 * listed, down to its leading letters.
 */
#include "QtLocaleService.h"

#include <QLocale>

namespace lumiko {

QString bareLanguageCode(const QString &localeName)
{
    qsizetype end = 0;
    while (end < localeName.size() && localeName.at(end).isLetter())
        ++end;
    return localeName.left(end);
}

QString QtLocaleService::currentLangId() const
{
    const QStringList languages = QLocale::system().uiLanguages();
    return bareLanguageCode(languages.isEmpty() ? QLocale::system().name() : languages.first());
}

} // namespace lumiko
