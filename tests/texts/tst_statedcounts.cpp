/*
 * Checks the numbers and lists stated in the project's texts against the constants they are taken
 * from. The helpers read a text from the source tree, search it with a pattern whose first group
 * is the number or list, and turn that into values to compare with the code's. Each data function
 * pairs a text with a pattern, the expected values and, for numbers, how often they must appear,
 * so a reworded sentence fails just as a wrong number does. Two further tests compare the
 * languages marked in the metainfo and the desktop entry with the build's own list. Nothing is
 * shared between tests but constant tables.
 */
#include "BlinkSequencer.h"
#include "ChoiceStore.h"
#include "LightCatalogue.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace lumiko;

// The numbers and lists that the README, the manual page, the package's description, the
// metainfo in every language and the notes repeat, against the code they describe: how many
// effects, blink rates and languages, the torch's levels, the auto-off times, the calm rate.
// A text that goes stale, or no longer says it in the words looked for, fails here.
class TestStatedCounts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls each _data() slot first and then its test once for every row made there; the
    // last two tests have no rows and run once.
    void numbers_data();
    void numbers();
    void numberLists_data();
    void numberLists();
    void languageLists_data();
    void languageLists();
    void metainfoHasEveryLanguage();
    void desktopEntryHasEveryLanguage();
};

namespace {
QString sourceText(const QString &file)
{
    QFile f(QStringLiteral(LUMIKO_SOURCE_DIR "/") + file);
    // A file that cannot be opened gives an empty text, which the tests turn into a failure, by a
    // check of their own or because no pattern matches.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QStringList languageCodes()
{
    // English is not among these codes: languageNames() puts it first itself, and the languages
    // row for debian/control adds one, so nine codes must be stated as ten languages.
    return QStringLiteral(LUMIKO_LANGUAGES).split(u',', Qt::SkipEmptyParts);
}

QRegularExpression pattern(const QString &expression)
{
    // Without Unicode properties \w would take ASCII letters only, and a captured word such as
    // "sześciu" or "шістьма" would be cut short or not found. Case is ignored because a sentence
    // may begin with the number.
    return QRegularExpression(expression, QRegularExpression::UseUnicodePropertiesOption |
                                              QRegularExpression::CaseInsensitiveOption);
}

// The numbers as the texts write them, in the forms their sentences need. A text that states
// a new number needs its word here too: until then the row fails, as it should.
int numberWord(const QString &language, const QString &word)
{
    // Digits count as they are in any language, so "18" needs no entry below. Any other word is
    // looked up in lower case, and an unknown word or language gives -1, which numbers() reports
    // apart from a wrong number.
    bool digits = false;
    const int n = word.toInt(&digits);
    if (digits)
        return n;
    static const QHash<QString, QHash<QString, int>> words = {
        {"en",
         {{"one", 1},      {"two", 2},        {"three", 3},     {"four", 4},      {"five", 5},
          {"six", 6},      {"seven", 7},      {"eight", 8},     {"nine", 9},      {"ten", 10},
          {"eleven", 11},  {"twelve", 12},    {"thirteen", 13}, {"fourteen", 14}, {"fifteen", 15},
          {"sixteen", 16}, {"seventeen", 17}, {"eighteen", 18}, {"nineteen", 19}, {"twenty", 20}}},
        {"pl", {{"trzy", 3}, {"sześciu", 6}, {"osiemnaście", 18}}},
        {"de", {{"dreimal", 3}, {"sechs", 6}, {"achtzehn", 18}}},
        {"fr", {{"trois", 3}, {"six", 6}, {"dix-huit", 18}}},
        {"es", {{"tres", 3}, {"seis", 6}, {"dieciocho", 18}}},
        {"it", {{"tre", 3}, {"sei", 6}, {"diciotto", 18}}},
        {"pt_BR", {{"três", 3}, {"seis", 6}, {"dezoito", 18}}},
        {"cs", {{"třikrát", 3}, {"šesti", 6}, {"osmnáct", 18}}},
        {"uk", {{"тричі", 3}, {"шістьма", 6}, {"вісімнадцять", 18}}},
        {"nl", {{"drie", 3}, {"zes", 6}, {"achttien", 18}}},
    };
    return words.value(language).value(word.toLower(), -1);
}

// The knob's blink rates: every position but steady light (the first) and SOS.
constexpr int blinkRateCount()
{
    // Counted position by position, so the result follows when positions are added or SOS moves:
    // with eight positions and SOS at any but the first, 8 - 2 = 6.
    int count = 0;
    for (int p = 0; p < BlinkSequencer::Positions; ++p)
        count += p != 0 && p != BlinkSequencer::SosPosition;
    return count;
}

// `what` is also the key by which kEnglishPlaces refers to a statement, and `translated` is keyed
// by the language codes of the build.
struct Statement {
    const char *what;
    int count;
    const char *english; // the sentence in the English texts, (\S+) the number
    // The metainfo's element in each language: the words around the number there.
    QHash<QString, QString> translated;
};

const QList<Statement> &statements()
{
    // The English patterns allow any white space between words, since those files are searched
    // with their line breaks. The translated ones use single spaces, which is enough because
    // metainfoIn() has already collapsed the white space. A new language needs its pattern in each
    // entry here and its words in numberWord().
    static const QList<Statement> list = {
        {"effects",
         EffectCount,
         "([\\w-]+)\\s+animated\\s+(?:shader\\s+)?effects",
         {{"pl", "([\\w-]+) animowanych efektów"},
          {"de", "([\\w-]+) animierte Effekte"},
          {"fr", "([\\w-]+) effets animés"},
          {"es", "([\\w-]+) efectos animados"},
          {"it", "([\\w-]+) effetti animati"},
          {"pt_BR", "([\\w-]+) efeitos animados"},
          {"cs", "([\\w-]+) animovaných efektů"},
          {"uk", "([\\w-]+) анімованих ефектів"},
          {"nl", "([\\w-]+) geanimeerde effecten"}}},
        {"blink rates",
         blinkRateCount(),
         "blinks\\s+it\\s+at\\s+([\\w-]+)\\s+rates",
         {{"pl", "miga nią w ([\\w-]+) tempach"},
          {"de", "in ([\\w-]+) Takten"},
          {"fr", "clignoter à ([\\w-]+) rythmes"},
          {"es", "parpadear a ([\\w-]+) ritmos"},
          {"it", "lampeggiare a ([\\w-]+) ritmi"},
          {"pt_BR", "piscar em ([\\w-]+) ritmos"},
          {"cs", "blikat v ([\\w-]+) rychlostech"},
          {"uk", "блимає ним із ([\\w-]+) частотами"},
          {"nl", "knipperen op ([\\w-]+) snelheden"}}},
        {"calm colour changes a second",
         CalmChangesPerSecond,
         "at\\s+most\\s+([\\w-]+)\\s+times\\s+a\\s+second",
         {{"pl", "najwyżej ([\\w-]+) razy na sekundę"},
          {"de", "höchstens ([\\w-]+) pro Sekunde"},
          {"fr", "au plus ([\\w-]+) fois par seconde"},
          {"es", "como máximo ([\\w-]+) veces por segundo"},
          {"it", "al massimo ([\\w-]+) volte al secondo"},
          {"pt_BR", "no máximo ([\\w-]+) vezes por segundo"},
          {"cs", "nejvýše ([\\w-]+) za sekundu"},
          {"uk", "не частіше ніж ([\\w-]+) на секунду"},
          {"nl", "hoogstens ([\\w-]+) keer per seconde"}}},
    };
    return list;
}

// Where each statement is made in English, and how many times.
struct Place {
    const char *file;
    const char *what;
    int times;
};
// Each `what` must be spelled as in statements(): numbers_data() joins the two by that string, and
// a place without a match would add no row.
constexpr Place kEnglishPlaces[] = {
    {"README.md", "effects", 1},
    {"README.md", "blink rates", 1},
    {"README.md", "calm colour changes a second", 1},
    {"data/lumiko.1.in", "effects", 1},
    {"data/lumiko.1.in", "blink rates", 1},
    {"data/lumiko.1.in", "calm colour changes a second", 1},
    {"debian/control", "effects", 1},
    {"debian/control", "blink rates", 1},
    {"data/lumiko.metainfo.xml.in", "effects", 1},
    {"data/lumiko.metainfo.xml.in", "blink rates", 1},
    {"data/lumiko.metainfo.xml.in", "calm colour changes a second", 1},
};

// The metainfo's elements in one language: the text inside each element marked so.
QString metainfoIn(const QString &language)
{
    // Takes the text from the marked tag to the next "<". Each element becomes one line, and as
    // the translated patterns have no line break in them, a sentence cannot be pieced together
    // from two elements. A language with no elements gives an empty text, which numbers() refuses.
    const QString text = sourceText(QStringLiteral("data/lumiko.metainfo.xml.in"));
    QString inLanguage;
    QRegularExpressionMatchIterator it =
        pattern(QStringLiteral("xml:lang=\"%1\">([^<]*)<").arg(language)).globalMatch(text);
    while (it.hasNext())
        inLanguage += it.next().captured(1).simplified() + u'\n';
    return inLanguage;
}

// The number lists in a text, "1, 5, 15, 30 and 60" as written.
QList<int> numbersIn(const QString &list)
{
    QList<int> numbers;
    // The comma alternative comes first and takes a following "and" or "or" with it, so "30, and
    // 60" splits into 30 and 60, not into 30 and "and 60", which toInt() would read as 0.
    for (const QString &part :
         list.split(pattern(QStringLiteral(",\\s*(?:(?:and|or)\\s+)?|\\s+(?:and|or)\\s+")))) {
        const QString word = part.trimmed();
        // "never" becomes 0, so "never, 1, 5 or 15" gives 0, 1, 5, 15. Other words would give 0 as
        // well, but the patterns in numberLists_data() let only digits and "never" through.
        numbers << (word.compare(u"never", Qt::CaseInsensitive) == 0 ? 0 : word.toInt());
    }
    return numbers;
}

// The code's arrays as the type of the "values" column, so that QCOMPARE can set them against what
// numbersIn() returns.
template <std::size_t N> QList<int> listOf(const std::array<int, N> &values)
{
    return QList<int>(values.begin(), values.end());
}

// The language names as the English texts write them, in the order the build lists them.
QStringList languageNames()
{
    QStringList names{QStringLiteral("English")};
    for (const QString &code : languageCodes()) {
        // QLocale falls back to the C locale for a code it does not know. Such a code, or one with
        // a country other than pt_BR, gets a placeholder that no text contains, so languageLists()
        // fails until a name is given here.
        const QLocale locale(code);
        // A variety is named by its country, as speakers call it.
        if (code == u"pt_BR")
            names << QStringLiteral("Brazilian Portuguese");
        else if (!code.contains(u'_') && locale.language() != QLocale::C)
            names << QLocale::languageToString(locale.language());
        else
            names << QStringLiteral("(no English name for %1)").arg(code);
    }
    return names;
}
} // namespace

void TestStatedCounts::numbers_data()
{
    QTest::addColumn<QString>("text");     // where the number is stated
    QTest::addColumn<QString>("language"); // of the number's word
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("count"); // the code's own
    for (const Place &place : kEnglishPlaces) {
        for (const Statement &s : statements()) {
            if (qstrcmp(s.what, place.what) != 0)
                continue;
            QString text = sourceText(QLatin1String(place.file));
            // Translated elements are cut out, so that only the English text is searched. The
            // match also eats the "<" of the closing tag, which does no harm: the text is a copy
            // read anew for this row.
            if (QLatin1String(place.file).endsWith(u".xml.in"))
                text.remove(pattern(QStringLiteral("<[^>]*xml:lang=[^>]*>[^<]*<")));
            QTest::addRow("%s: %s", place.file, s.what)
                << text << "en" << QString::fromLatin1(s.english) << place.times << s.count;
        }
    }
    // The metainfo states each in every language Lumiko has.
    for (const QString &language : languageCodes()) {
        // A language missing from `translated` gives an empty sentence here, and numbers() then
        // fails with the name of the language.
        for (const Statement &s : statements()) {
            QTest::addRow("metainfo %s: %s", qPrintable(language), s.what)
                << metainfoIn(language) << language << s.translated.value(language) << 1 << s.count;
        }
    }
    // The package's description counts the languages.
    QTest::newRow("debian/control: languages")
        << sourceText(QStringLiteral("debian/control")) << "en"
        << "in\\s+([\\w-]+)\\s+languages" << 1 << int(languageCodes().size()) + 1;
    // The wording here is its own, so the row carries its pattern itself instead of taking it from
    // statements().
    QTest::newRow("bench/README.md: effects")
        << sourceText(QStringLiteral("bench/README.md")) << "en"
        << "each\\s+of\\s+the\\s+([\\w-]+)\\s+effects" << 1 << EffectCount;
}

void TestStatedCounts::numbers()
{
    QFETCH(QString, text);
    QFETCH(QString, language);
    QFETCH(QString, sentence);
    QFETCH(int, times);
    QFETCH(int, count);
    QVERIFY2(!text.isEmpty(), "the text is missing");
    // An empty pattern would match at every position and capture nothing, so the failure would
    // speak of an unknown number instead of the missing sentence.
    QVERIFY2(!sentence.isEmpty(), qPrintable(QStringLiteral("no sentence for %1").arg(language)));
    int found = 0;
    QRegularExpressionMatchIterator it = pattern(sentence).globalMatch(text);
    while (it.hasNext()) {
        const QString word = it.next().captured(1);
        // For example, "Eighteen animated shader effects" captures "Eighteen", which becomes 18
        // and must equal EffectCount.
        const int stated = numberWord(language, word);
        QVERIFY2(stated >= 0,
                 qPrintable(QStringLiteral("\"%1\" is no number known in %2").arg(word, language)));
        QVERIFY2(stated == count, qPrintable(QStringLiteral("\"%1\" (%2) where the code has %3")
                                                 .arg(word)
                                                 .arg(stated)
                                                 .arg(count)));
        ++found;
    }
    // With no match the loop above checks nothing, so this is what catches a sentence that was
    // reworded or dropped, and also one stated more often than expected.
    QVERIFY2(
        found == times,
        qPrintable(
            QStringLiteral("stated %1 times, not %2: %3").arg(found).arg(times).arg(sentence)));
}

void TestStatedCounts::numberLists_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("list"); // the pattern, (...) the list
    QTest::addColumn<int>("times");
    QTest::addColumn<QList<int>>("values");
    // Needs at least two numbers joined by commas, "and" or "or" before the percent sign, so a
    // lone "50%" elsewhere in the text is not taken for the list.
    const QString levels =
        QStringLiteral("(\\d+(?:(?:,|,?\\s+and|,?\\s+or)\\s+\\d+)+)\\s*(?:%|percent)");
    // Two wordings: "never, 1, 5 or 15 minutes" is captured with its "never", while after "never
    // or after " only the numbers are. The look-behind wants those words with single spaces, so a
    // line break among them would prevent the match.
    const QString offTimes =
        QStringLiteral("\\b(never(?:(?:,|,?\\s+and|,?\\s+or)\\s+\\d+)+|(?<=never or after "
                       ")\\d+(?:(?:,|,?\\s+and|,?\\s+or)\\s+\\d+)+)\\s+minutes");
    const QList<int> levelValues = listOf(Choices::kTorchLevelsPercent);
    // numbersIn() reads "never" as 0, so the rows that use the whole list pass only while the
    // array begins with 0.
    const QList<int> timeValues = listOf(Choices::kOffAfterMinutes);
    QTest::newRow("README.md: torch levels") << "README.md" << levels << 2 << levelValues;
    QTest::newRow("README.md: auto-off times") << "README.md" << offTimes << 2 << timeValues;
    QTest::newRow("lumiko.1: torch levels") << "data/lumiko.1.in" << levels << 2 << levelValues;
    QTest::newRow("lumiko.1: auto-off times") << "data/lumiko.1.in" << offTimes << 2 << timeValues;
    QTest::newRow("architecture.md: torch levels")
        << "docs/architecture.md" << levels << 1 << levelValues;
    // "never or after 1, 5, ...": never is said before the list there.
    QTest::newRow("architecture.md: auto-off times")
        << "docs/architecture.md" << offTimes << 1 << timeValues.mid(1);
}

void TestStatedCounts::numberLists()
{
    QFETCH(QString, file);
    QFETCH(QString, list);
    QFETCH(int, times);
    QFETCH(QList<int>, values);
    const QString text = sourceText(file);
    QVERIFY2(!text.isEmpty(), "the text is missing");
    int found = 0;
    QRegularExpressionMatchIterator it = pattern(list).globalMatch(text);
    while (it.hasNext()) {
        const QString stated = it.next().captured(1).simplified();
        // Whole lists are compared, so a missing, extra or reordered number fails, not just a
        // wrong one.
        QCOMPARE(numbersIn(stated), values);
        ++found;
    }
    QCOMPARE(found, times);
}

void TestStatedCounts::languageLists_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("list"); // the pattern, (...) the list
    // Each pattern ends at the mark that closes the list in that file: an opening bracket, a
    // semicolon or a closing bracket. The list has to begin with English.
    QTest::newRow("README.md") << "README.md"
                               << "menu\\s+in\\s+(English[^(]*?)\\s*\\(";
    QTest::newRow("lumiko.1") << "data/lumiko.1.in"
                              << "Lumiko\\s+has:\\s+(English[^;]*);";
    QTest::newRow("debian/control") << "debian/control"
                                    << "languages\\s+\\((English[^)]*)\\)";
}

void TestStatedCounts::languageLists()
{
    QFETCH(QString, file);
    QFETCH(QString, list);
    // Only the first match is looked at. A file that cannot be read gives an empty text and fails
    // at the next line too.
    const QRegularExpressionMatch match = pattern(list).match(sourceText(file));
    QVERIFY2(match.hasMatch(), "no list of the languages");
    // White space is collapsed before the split, as a name of two words such as "Brazilian
    // Portuguese" may be broken across lines.
    const QStringList named = match.captured(1).simplified().split(
        pattern(QStringLiteral(",\\s*(?:(?:and|or)\\s+)?|\\s+(?:and|or)\\s+")));
    // The order counts too: the texts must list the languages as the build does, with English
    // first.
    QCOMPARE(named, languageNames());
}

// Each element the metainfo translates, in every language Lumiko has, and in none other.
void TestStatedCounts::metainfoHasEveryLanguage()
{
    const QString text = sourceText(QStringLiteral("data/lumiko.metainfo.xml.in"));
    QVERIFY(!text.isEmpty());
    QHash<QString, int> elements;
    QRegularExpressionMatchIterator it =
        pattern(QStringLiteral("xml:lang=\"([^\"]+)\"")).globalMatch(text);
    while (it.hasNext())
        ++elements[it.next().captured(1)];
    const QStringList codes = languageCodes();
    // Compares the sets both ways: a language the build lacks fails as much as one the metainfo
    // lacks.
    QCOMPARE(QSet<QString>(elements.keyBegin(), elements.keyEnd()),
             QSet<QString>(codes.begin(), codes.end()));
    // The counts are compared with the first language's, not with a fixed number, so an element
    // added in every language needs no change here. If one language has 12 and another 11, an
    // element was left out somewhere.
    for (const QString &code : codes)
        QVERIFY2(elements.value(code) == elements.value(codes.front()), qPrintable(code));
}

// Each key the desktop entry translates, in every language Lumiko has, and in none other.
void TestStatedCounts::desktopEntryHasEveryLanguage()
{
    const QString text = sourceText(QStringLiteral("data/lumiko.desktop.in"));
    QVERIFY(!text.isEmpty());
    QHash<QString, QSet<QString>> keys;
    // Built without pattern(), because it needs the multiline option: otherwise ^ would match only
    // at the start of the file. A line "Name[pl]=..." files the code pl under the key Name.
    const QRegularExpression line(QStringLiteral("^(\\w+)\\[([^\\]]+)\\]="),
                                  QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator it = line.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        keys[m.captured(1)].insert(m.captured(2));
    }
    // Without any translated key the loop below would compare nothing and the test would pass.
    QVERIFY(!keys.isEmpty());
    const QStringList codes = languageCodes();
    // Checked key by key, so a language that has one key translated but lacks another is still
    // found.
    for (auto key = keys.cbegin(); key != keys.cend(); ++key)
        QCOMPARE(key.value(), QSet<QString>(codes.begin(), codes.end()));
}

// Needs no display: the tests only read files and compare strings, so a core application is
// enough.
QTEST_GUILESS_MAIN(TestStatedCounts)
#include "tst_statedcounts.moc"
