/*
 * Checks how the phrase tables choose a language and find a text, and that the separate texts for
 * assistive technology are complete in both languages. Most tests take the same path: a fake
 * locale reports a language code, LoadPhrases() reads it and fills the tables, and TranslateLang()
 * then looks a key up in the chosen language. Each test builds its own Phrases, so the tests share
 * no state and can run in any order.
 */
#include "AccessiblePhrases.h"
#include "Phrases.h"
#include "SiteAddress.h"

#include "FakePlatform.h"

#include <QSet>
#include <QTest>

using namespace lumiko;

class TestPhrases : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs a slot ending in _data first, then calls the slot of the same name once for each
    // row it added.
    void languageChoice_data();
    void languageChoice();
    void noLocaleServiceGivesEnglish();
    void lookup_data();
    void lookup();
    void tablesHoldEveryRowInOrder();
    void firstMatchWins();
    void accessibleTextsInBothLanguages();
};

void TestPhrases::languageChoice_data()
{
    // The names and types given here must match the QFETCH lines in the test, or the fetch fails
    // at run time.
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("exitText");
    QTest::newRow("pl") << "pl"
                        << "pl" << QString::fromUtf8("WYJŚCIE");
    // A second code for Polish: "po" must come out as "pl", not fall through to English as "de"
    // does.
    QTest::newRow("po") << "po"
                        << "pl" << QString::fromUtf8("WYJŚCIE");
    QTest::newRow("en") << "en"
                        << "en"
                        << "EXIT";
    QTest::newRow("de") << "de"
                        << "en"
                        << "EXIT";
    QTest::newRow("empty") << ""
                           << "en"
                           << "EXIT";
    // Language codes are matched with their case, unlike phrase keys, so "PL" counts as unknown
    // and gives English.
    QTest::newRow("PL is not recognised") << "PL"
                                          << "en"
                                          << "EXIT";
}

void TestPhrases::languageChoice()
{
    QFETCH(QString, system);
    QFETCH(QString, lang);
    QFETCH(QString, exitText);
    FakeLocale locale(system);
    Phrases phrases;
    phrases.LoadPhrases(&locale);
    QCOMPARE(phrases.lang(), lang);
    QCOMPARE(phrases.TranslateLang("EXIT"), exitText);
}

void TestPhrases::noLocaleServiceGivesEnglish()
{
    Phrases phrases;
    phrases.LoadPhrases(nullptr);
    QCOMPARE(phrases.lang(), QStringLiteral("en"));
    // HIDE has a text unlike its key, so this passes only if the table was really searched.
    QCOMPARE(phrases.TranslateLang("HIDE"), QStringLiteral("HIDE MENU"));
}

void TestPhrases::lookup_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("lower-case key") << "en"
                                    << "exit"
                                    << "EXIT";
    QTest::newRow("mixed-case key") << "pl"
                                    << "Hide"
                                    << "UKRYJ MENU";
    // A missing key gives an empty text, not the key itself.
    QTest::newRow("unknown key") << "en"
                                 << "NOPE"
                                 << "";
    QTest::newRow("empty key") << "pl"
                               << ""
                               << "";
    // "LIG" begins the row "LIGHT=LIGHT"; a match on the start of the row alone would wrongly
    // return a text here.
    QTest::newRow("key is a whole name, not a prefix") << "en"
                                                       << "LIG"
                                                       << "";
    QTest::newRow("decimal comma") << "pl"
                                   << "05S"
                                   << "0,5 s.";
    QTest::newRow("decimal point") << "en"
                                   << "05s"
                                   << "0.5 s.";
    QTest::newRow("address keeps ':' and '/'") << "en"
                                               << "URL" << SiteAddress::English;
    QTest::newRow("Polish address") << "pl"
                                    << "url" << SiteAddress::Polish;
    QTest::newRow("Polish letters") << "pl"
                                    << "STRETCHING" << QString::fromUtf8("ROZCIĄGANIE");
    QTest::newRow("torch on") << "pl"
                              << "ON" << QString::fromUtf8("WŁĄCZONE");
    QTest::newRow("title") << "pl"
                           << "LUMIKO"
                           << "LUMIKA";
}

void TestPhrases::lookup()
{
    QFETCH(QString, lang);
    QFETCH(QString, key);
    QFETCH(QString, text);
    // The wanted language goes in as the system's one, which works because "pl" and "en" both map
    // to themselves.
    FakeLocale locale(lang);
    Phrases phrases;
    phrases.LoadPhrases(&locale);
    QCOMPARE(phrases.TranslateLang(key), text);
}

void TestPhrases::tablesHoldEveryRowInOrder()
{
    Phrases phrases;
    phrases.LoadPhrases(nullptr);
    QCOMPARE(phrases.englishPhrases().size(), 35);
    QCOMPARE(phrases.polishPhrases().size(), 35);
    QCOMPARE(phrases.englishPhrases().first(), QStringLiteral("LIGHT=LIGHT"));
    // Positions count from 0, so this is the 21st of 35 rows; a row inserted or moved above it
    // breaks the check.
    QCOMPARE(phrases.polishPhrases().at(20), QString::fromUtf8("BLINKING=MIGANIE"));
    QCOMPARE(phrases.englishPhrases().at(32), QStringLiteral("HIDE=HIDE MENU"));
    QCOMPARE(phrases.polishPhrases().last(), QStringLiteral("URL=") + SiteAddress::Polish);
}

void TestPhrases::firstMatchWins()
{
    FakeLocale polish(QStringLiteral("pl"));
    Phrases phrases;
    phrases.AddPhrase("A", "first", "pierwszy");
    // The same key as "A" once case is ignored, so this row must never be found.
    phrases.AddPhrase("a", "second", "drugi");
    phrases.AddPhrase("B", "x=y", "x=y");
    // Nothing is loaded yet, and the lookup already answers in English.
    QCOMPARE(phrases.TranslateLang("a"), QStringLiteral("first"));
    // Only the first "=" separates the key from the text.
    QCOMPARE(phrases.TranslateLang("B"), QStringLiteral("x=y"));
    phrases.LoadPhrases(&polish); // the rows above stay first
    // Loading switches the language for rows added earlier too, since each keeps both texts.
    QCOMPARE(phrases.TranslateLang("A"), QStringLiteral("pierwszy"));
}

// The texts for assistive technology: each key once, in both languages, the state's place
// ("%1") in both or in neither; other languages get English; the drawn phrases stay 35.
void TestPhrases::accessibleTextsInBothLanguages()
{
    const QStringList keys = AccessiblePhrases::keys();
    // A lower bound, so new keys can be added without touching this test.
    QVERIFY(keys.size() >= 18);
    // A set drops duplicates, so a repeated key would make it smaller than the list.
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    for (const QString &key : keys) {
        const QString english = AccessiblePhrases::text(QStringLiteral("en"), key);
        const QString polish = AccessiblePhrases::text(QStringLiteral("pl"), key);
        QVERIFY2(!english.isEmpty() && !polish.isEmpty(), qPrintable(key));
        // Catches a text copied over untranslated; it also means a phrase spelled alike in both
        // languages cannot be added as things stand.
        QVERIFY2(english != polish, qPrintable(key));
        QCOMPARE(polish.contains(QLatin1String("%1")), english.contains(QLatin1String("%1")));
        QCOMPARE(AccessiblePhrases::text(QStringLiteral("de"), key), english);
    }
    QCOMPARE(AccessiblePhrases::text(QStringLiteral("pl"), QStringLiteral("TORCH")),
             QStringLiteral("Latarka"));
    QCOMPARE(AccessiblePhrases::text(QStringLiteral("en"), QStringLiteral("NO_SUCH_KEY")),
             QString());
    Phrases phrases;
    phrases.LoadPhrases(nullptr);
    QCOMPARE(phrases.englishPhrases().size(), 35);
}

QTEST_GUILESS_MAIN(TestPhrases)
#include "tst_phrases.moc"
