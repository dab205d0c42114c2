#pragma once

#include <QString>
#include <QStringList>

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

    QString Lang = QStringLiteral("en");
    QStringList PolishPhrases;
    QStringList EnglishPhrases;
};
