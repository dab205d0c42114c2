#include "Language.h"

namespace lumiko {

QStringList translatedLanguages()
{
    // The build's list of .ts files.
    return QString::fromLatin1(LUMIKO_LANGUAGES).split(QLatin1Char(','));
}

namespace {
// "pl-PL", "pl_PL.UTF-8" or "pl" -> {"pl", "PL"}; the language in lower case, the region
// in upper case, either empty when the name has none.
std::pair<QString, QString> languageAndRegion(const QString &name)
{
    qsizetype end = 0;
    while (end < name.size() && name.at(end).isLetter())
        ++end;
    const QString language = name.left(end).toLower();
    qsizetype regionEnd = end + 1;
    while (regionEnd < name.size() && name.at(regionEnd).isLetterOrNumber())
        ++regionEnd;
    const bool hasRegion = end < name.size() && (name.at(end) == u'-' || name.at(end) == u'_');
    return {language, hasRegion ? name.mid(end + 1, regionEnd - end - 1).toUpper() : QString()};
}
} // namespace

QString chooseLanguage(const QStringList &uiLanguages)
{
    const QStringList have = translatedLanguages();
    for (const QString &name : uiLanguages) {
        auto [language, region] = languageAndRegion(name);
        if (language == u"po")
            language = QStringLiteral("pl");
        if (language == u"en")
            return QStringLiteral("en");
        if (!region.isEmpty() && have.contains(language + u'_' + region))
            return language + u'_' + region;
        if (have.contains(language))
            return language;
        // Portuguese is had as spoken in Brazil: nearer to a Portuguese reader than English.
        for (const QString &regional : have) {
            if (regional.startsWith(language + u'_'))
                return regional;
        }
    }
    return QStringLiteral("en");
}

} // namespace lumiko
