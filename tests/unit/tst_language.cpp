/*
 * Checks the language choice as a plain function from the user's list to a language code, then the
 * built-in translations by looking up mode names while a Translation object is alive, and last the
 * translation source files on disk. The list of translated languages ties these together: each
 * entry must load, and each must have exactly one file. English is not in that list, as it is the
 * language of the source texts and what remains when nothing else fits.
 */
#include "Language.h"
#include "Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

using namespace lumiko;

// The interface language: which one the user's list chooses, and the translations built in.
class TestLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void languageChoice_data();
    void languageChoice();
    void everyLanguageIsBuiltIn();
    void aLanguageNotBuiltInIsEnglish();
    void translationFilesAreComplete_data();
    void translationFilesAreComplete();
};

void TestLanguage::languageChoice_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    const auto row = [](const char *name, QStringList languages, const char *chosen) {
        QTest::newRow(name) << languages << QString::fromLatin1(chosen);
    };
    row("Polish", {"pl-PL"}, "pl");
    row("bare pl", {"pl"}, "pl");
    row("po names Polish", {"po"}, "pl");
    row("upper case", {"PL"}, "pl");
    row("POSIX form", {"pl_PL.UTF-8"}, "pl");
    row("English first", {"en-US", "pl-PL"}, "en");
    // The list is tried in order: ja is not to be had, de-AT gives de, and fr-FR is not reached.
    row("first one had wins", {"ja-JP", "de-AT", "fr-FR"}, "de");
    row("Brazilian Portuguese", {"pt-BR"}, "pt_BR");
    // Portuguese exists only in its Brazilian form, so any region of it must lead there.
    row("Portuguese of Portugal", {"pt-PT"}, "pt_BR");
    row("Belgian Dutch", {"nl-BE"}, "nl");
    row("Ukrainian", {"uk-UA"}, "uk");
    row("Czech", {"cs"}, "cs");
    row("Mexican Spanish", {"es-MX"}, "es");
    row("Swiss Italian", {"it-CH"}, "it");
    row("Canadian French", {"fr-CA", "en-CA"}, "fr");
    // A tag of three parts that is not to be had must be passed over without ending the search.
    row("script and region", {"zh-Hans-CN", "uk"}, "uk");
    row("none had", {"ja-JP", "ko"}, "en");
    row("C locale", {"C"}, "en");
    row("empty list", {}, "en");
    row("empty entry", {"", "it"}, "it");
}

void TestLanguage::languageChoice()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(chooseLanguage(uiLanguages), chosen);
}

// Each language the choice can give has its translation in the program, and it answers.
void TestLanguage::everyLanguageIsBuiltIn()
{
    for (const QString &language : translatedLanguages()) {
        // Lives for one turn of the loop, so each language is taken out before the next is put in.
        const Translation translation(language);
        QCOMPARE(translation.language(), language);
        const QString light = QCoreApplication::translate("LightMode", "STRETCHING");
        // An untranslated text comes back as its source, so the word must differ from English in
        // each language. BASS, the same in Polish, would not do here.
        QVERIFY2(!light.isEmpty() && light != u"STRETCHING", qPrintable(language));
    }
    // Gone with its translation: English again.
    QCOMPARE(QCoreApplication::translate("LightMode", "STRETCHING"), QStringLiteral("STRETCHING"));
}

void TestLanguage::aLanguageNotBuiltInIsEnglish()
{
    // The last entry looks like a path: it must not lead to the Polish translation by way of the
    // file name.
    for (const char *language : {"en", "ja", "", "../pl"}) {
        const Translation translation(QString::fromLatin1(language));
        QCOMPARE(translation.language(), QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate("LightMode", "DISCO"), QStringLiteral("DISCO"));
    }
}

void TestLanguage::translationFilesAreComplete_data()
{
    QTest::addColumn<QString>("file");
    const QDir folder(QStringLiteral(LUMIKO_TRANSLATIONS));
    const QStringList files = folder.entryList({QStringLiteral("lumiko_*.ts")});
    QStringList languages;
    for (const QString &file : files)
        languages << file.mid(7, file.size() - 10);
    QStringList have = translatedLanguages();
    languages.sort();
    have.sort();
    // A failure here returns before any row is added. Both lists were sorted because only their
    // content matters.
    QCOMPARE(languages, have); // one file a language, no more
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << folder.filePath(file);
}

// Every text translated, nothing left over, each placeholder kept.
void TestLanguage::translationFilesAreComplete()
{
    QFETCH(QString, file);
    QFile ts(file);
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    int messages = 0;
    QString source;
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source") {
            // In a message the source stands before its translation, so it is remembered here for
            // the checks and failure texts of the next branch.
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText();
            // Qt's tools mark unfinished and left-over entries with a type attribute; a finished
            // one has none.
            QVERIFY2(type.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(type, source)));
            QVERIFY2(!text.isEmpty(), qPrintable(source));
            QStringList wanted, kept;
            for (auto it = placeholder.globalMatch(source); it.hasNext();)
                wanted << it.next().captured();
            for (auto it = placeholder.globalMatch(text); it.hasNext();)
                kept << it.next().captured();
            // A translation may put the placeholders in another order, so "%2 %1" matches "%1 %2".
            // Lists rather than sets keep the count, so one used twice must appear twice.
            wanted.sort();
            kept.sort();
            QVERIFY2(wanted == kept, qPrintable(QStringLiteral("%1 -> %2").arg(source, text)));
            ++messages;
        }
    }
    // The loop also ends on malformed XML, which would leave the rest of the file unchecked.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Guards against a file with few or no messages, which would pass all the checks above.
    QVERIFY(messages > 40);
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
