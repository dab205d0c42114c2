/*
 * Keeps each language as a list of "Key=Text" strings and answers lookups from the list of the
 * chosen language. Loading settles the language first and then adds the built-in rows to both
 * lists, so before it runs every lookup finds nothing unless phrases were added by hand. Lookups
 * read the language and the lists without changing them.
 */
#include "Phrases.h"

#include "LocaleService.h"
#include "SiteAddress.h"

namespace lumiko {

// The key must not contain '=', because lookup splits at the first one; the texts may. Duplicates
// are not checked: the earlier entry wins.
void Phrases::AddPhrase(const QString &key, const QString &english, const QString &polish)
{
    m_polishPhrases.append(key + u'=' + polish);
    m_englishPhrases.append(key + u'=' + english);
}

void Phrases::LoadPhrases(const LocaleService *locale)
{
    // Without a service the language stays as it was, which is English at first.
    if (locale)
        m_lang = locale->currentLangId();
    // Codes are compared whole and case-sensitively: "po" and "pl" give "pl", while "de" gives
    // "en".
    if (m_lang == u"po" || m_lang == u"pl")
        m_lang = QStringLiteral("pl");
    else if (m_lang != u"en")
        m_lang = DefaultLang;

    struct Row {
        const char *key;
        const char *english;
        const char *polish;
    };
    static constexpr Row rows[] = {
        {"LIGHT", "LIGHT", "ŚWIATŁO"},
        {"DISCO", "DISCO", "DYSKOTEKA"},
        {"SPIRAL", "SPIRAL", "SPIRALA"},
        {"BLINDS", "BLINDS", "ŻALUZJE"},
        {"BASS", "BASS", "BASS"},
        {"LAKE", "LAKE", "JEZIORO"},
        {"SWIR", "SWIR", "WIR"},
        {"PULSE", "PULSE", "PULS"},
        {"BELTS", "BELTS", "PASKI"},
        {"LIQUID", "LIQUID", "CIECZ"},
        {"EVAPORATION", "EVAPORATION", "PAROWANIE"},
        {"ABSORPTION", "ABSORPTION", "WCHŁANIANIE"},
        {"DEFORMATION", "DEFORMATION", "DEFORMACJA"},
        {"DIVING", "DIVING", "NURKOWANIE"},
        {"FADE", "FADE", "PRZENIKANIE"},
        {"TWIST", "TWIST", "WIROWANIE"},
        {"WAVE", "WAVE", "FALA"},
        {"DRILLING", "DRILLING", "WIERCENIE"},
        {"FLIPPING", "FLIPPING", "ODBIJANIE"},
        {"STRETCHING", "STRETCHING", "ROZCIĄGANIE"},
        {"BLINKING", "BLINKING", "MIGANIE"},
        {"ON", "ON", "WŁĄCZONE"},
        {"OFF", "OFF", "WYŁĄCZONE"},
        {"SOS", "SOS", "SOS"},
        {"0S", "0 s.", "0 s."},
        {"05S", "0.5 s.", "0,5 s."},
        {"1S", "1 s.", "1 s."},
        {"2S", "2 s.", "2 s."},
        {"3S", "3 s.", "3 s."},
        {"4S", "4 s.", "4 s."},
        {"5S", "5 s.", "5 s."},
        {"EXIT", "EXIT", "WYJŚCIE"},
        {"HIDE", "HIDE MENU", "UKRYJ MENU"},
        {"LUMIKO", "LUMIKO", "LUMIKA"},
        {"URL", SiteAddress::English, SiteAddress::Polish},
    };
    for (const Row &row : rows)
        AddPhrase(QString::fromUtf8(row.key), QString::fromUtf8(row.english),
                  QString::fromUtf8(row.polish));
}

// With Polish chosen, "exit" meets "EXIT=WYJŚCIE": the '=' is at 4, the four characters before it
// match ignoring case, and the text from position 5 is returned.
QString Phrases::TranslateLang(const QString &lng) const
{
    const QStringList &table = m_lang == u"pl" ? m_polishPhrases : m_englishPhrases;
    for (const QString &entry : table) {
        const qsizetype eq = entry.indexOf(u'=');
        if (eq < 0)
            continue;
        // The view compares the key part without copying it.
        if (QStringView(entry).left(eq).compare(lng, Qt::CaseInsensitive) == 0)
            return entry.mid(eq + 1);
    }
    return QString();
}

} // namespace lumiko
