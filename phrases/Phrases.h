#pragma once

#include <QString>
#include <QStringList>

namespace lumiko {

class LocaleService;

// The built-in English/Polish phrase tables and the language choice.
class Phrases {
public:
    // Fallback language code; never changes.
    static inline const QString DefaultLang = QStringLiteral("en");

    // Appends "Key=Polish" and "Key=English" to the two tables.
    void AddPhrase(const QString &key, const QString &english, const QString &polish);

    // Picks the language from the locale service (null: the platform has none), normalises
    // it to "en" or "pl", and fills both tables.
    void LoadPhrases(const LocaleService *locale);

    // Text of the first entry whose key equals lng ignoring case; "" when there is none.
    QString TranslateLang(const QString &lng) const;

    // The chosen language: "en" or "pl".
    const QString &lang() const { return m_lang; }
    // The tables as "Key=Text" rows, in the order they were added.
    const QStringList &polishPhrases() const { return m_polishPhrases; }
    const QStringList &englishPhrases() const { return m_englishPhrases; }

private:
    QString m_lang = DefaultLang;
    QStringList m_polishPhrases;
    QStringList m_englishPhrases;
};

} // namespace lumiko
