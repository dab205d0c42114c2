/*
 * Checks how a phone's flash LEDs are found, described and read, on fake LED class folders built
 * in place of the kernel's. A test that needs LEDs makes its own FakeLedClass, from a named layout
 * or LED by LED, and hands its path to findPhoneFlash or one LED's folder to the trigger and fault
 * readers, so nothing carries over between tests. Channels are compared as short text lines, which
 * makes their order part of what is checked. The name, trigger and fault parsers are also tried on
 * plain strings, without a folder. The last test turns to the fixtures themselves: the clamp that
 * holds a fake LED to its maximum.
 */
#include "FlashLeds.h"
#include "LedFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTest>

using namespace lumiko;
using namespace lumiko::fixtures;

namespace {

// A channel in one line: "name|colour|max|switch LED|kind", the kind "led", "flash" or
// "flash+faults".
QString describe(const FlashChannel &channel)
{
    // The file is always called brightness, so the LED is told by the folder around it:
    // ".../led:switch_0/brightness" gives "led:switch_0". A channel without a switch leaves the
    // field empty, as in "white:flash|white|1||flash".
    const QString switchName =
        channel.switchFile.isEmpty() ? QString() : QFileInfo(channel.switchFile).dir().dirName();
    // flashClass is asked first, so a plain LED is "led" whatever reportsFaults says.
    const QString kind = !channel.flashClass     ? QStringLiteral("led")
                         : channel.reportsFaults ? QStringLiteral("flash+faults")
                                                 : QStringLiteral("flash");
    // A string_view carries its own length, which is passed on so that the conversion doesn't look
    // for a closing null.
    const std::string_view colour = ledColourWord(channel.colour);
    return QStringList{channel.name, QString::fromLatin1(colour.data(), qsizetype(colour.size())),
                       QString::number(channel.maxBrightness), switchName, kind}
        .join(QLatin1Char('|'));
}

// One line a channel, in the order found: a comparison with the result fails on a wrong order as
// well as on a wrong channel.
QStringList describe(const PhoneFlash &flash)
{
    QStringList lines;
    for (const FlashChannel &channel : flash.channels)
        lines << describe(channel);
    return lines;
}

// For tests that care which LEDs were found and in what order, not what was read of them.
QStringList namesOf(const PhoneFlash &flash)
{
    QStringList names;
    for (const FlashChannel &channel : flash.channels)
        names << channel.name;
    return names;
}

// Gives a reference into kLayouts, so the name is needed only during the call. A name that isn't
// there ends the whole run through qFatal, which doesn't return: a misspelt layout can't pass for
// an empty one.
const FakeLayout &layoutNamed(const char *name)
{
    for (const FakeLayout &layout : kLayouts) {
        if (qstrcmp(layout.name, name) == 0)
            return layout;
    }
    qFatal("no layout %s", name);
}

} // namespace

// Every flash LED of a phone found in its LED class folder, on fakes of the real layouts.
class TestFlashLeds : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs these slots in the order declared, and calls the one ending in _data first to
    // get the rows of the test it is named after. A slot left out of this section isn't run.
    void findsEachLayoutsLeds_data();
    void findsEachLayoutsLeds();
    void filesOfTheChannels();
    void colourFromFileOrName_data();
    void colourFromFileOrName();
    void aLinkedColourFileIsNotRead();
    void neverAnIndicator_data();
    void neverAnIndicator();
    void needsABrightnessAndAMaximum_data();
    void needsABrightnessAndAMaximum();
    void numbersInTheirOrder_data();
    void numbersInTheirOrder();
    void torchesFindTheirSwitch_data();
    void torchesFindTheirSwitch();
    void rolesOfNames_data();
    void rolesOfNames();

    // From here on the LED is already known: the text of its trigger and fault files is parsed
    // first by itself, then read through an LED's folder.
    void parsesTheCurrentTrigger_data();
    void parsesTheCurrentTrigger();
    void readsTheTriggerOfALed();
    void parsesFaults_data();
    void parsesFaults();
    void readsTheFaultsOfALed();
    void troubleOfFaults_data();
    void troubleOfFaults();

    void clampTakesTheMaximum();
};

// The rows come from kLayouts, not from the map, so a layout can't be left untested by forgetting
// it here.
void TestFlashLeds::findsEachLayoutsLeds_data()
{
    // What each layout of the fixtures holds; one added there without a row here fails.
    const QMap<QString, QStringList> expected = {
        {"PinePhone", {"white:flash|white|1||flash"}},
        {"Qualcomm white and yellow",
         {"white:flash|white|255||flash+faults", "yellow:flash|yellow|255||flash+faults"}},
        {"Pixel 3 halves",
         {"white:flash-0|white|255||flash+faults", "white:flash-1|white|255||flash+faults"}},
        {"one device, two channels", {"white:flash|white|255||flash+faults"}},
        {"Android torches and a switch",
         {"led:torch_0|white|200|led:switch_0|led", "led:torch_1|white|200|led:switch_0|led"}},
        {"Android led:flash_torch", {"led:flash_torch|white|255||led"}},
        {"Android torch-light0", {"torch-light0|white|255||led"}},
        {"laptop", {}},
        {"none", {}},
    };
    // value() gives an empty list both for "laptop", which rightly has no channels, and for a name
    // not in the map. The known column tells the two apart.
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("channels");
    QTest::addColumn<bool>("known");
    for (const FakeLayout &layout : kLayouts) {
        const QString name = QString::fromLatin1(layout.name);
        QTest::newRow(layout.name) << name << expected.value(name) << expected.contains(name);
    }
}

void TestFlashLeds::findsEachLayoutsLeds()
{
    QFETCH(QString, layout);
    QFETCH(QStringList, channels);
    QFETCH(bool, known);
    // Without this check a new layout holding no flash would pass by chance, its empty result
    // matching the empty list of an unknown name.
    QVERIFY2(known, "a layout without the channels it should give");
    const FakeLedClass leds(layoutNamed(qPrintable(layout)));
    QVERIFY(leds.isValid());
    const PhoneFlash flash = findPhoneFlash(leds.path());
    // The lines must match in order too: "white:flash" comes before "yellow:flash" for the
    // Qualcomm layout.
    QCOMPARE(describe(flash), channels);
    QCOMPARE(flash.isEmpty(), channels.isEmpty());
}

// Checks the full paths, which describe() shortens or leaves out. Both torches must point to the
// brightness file of the one switch, led:switch_0, whose maximum is 1, while each keeps a level
// file of its own.
void TestFlashLeds::filesOfTheChannels()
{
    const FakeLedClass leds(layoutNamed("Android torches and a switch"));
    const PhoneFlash flash = findPhoneFlash(leds.path());
    QCOMPARE(flash.channels.size(), 2);
    for (const FlashChannel &channel : flash.channels) {
        QCOMPARE(channel.dir, leds.ledPath(channel.name));
        QCOMPARE(channel.levelFile, leds.ledPath(channel.name) + QStringLiteral("/brightness"));
        QCOMPARE(channel.switchFile, leds.ledPath("led:switch_0") + QStringLiteral("/brightness"));
        QCOMPARE(channel.switchMaxBrightness, 1u);
    }
    const FakeLedClass pine(layoutNamed("PinePhone"));
    const PhoneFlash pineFlash = findPhoneFlash(pine.path());
    // A failed QCOMPARE leaves the test method, so the index 0 below is reached only when there is
    // one channel.
    QCOMPARE(pineFlash.channels.size(), 1);
    QCOMPARE(pineFlash.channels[0].levelFile,
             pine.ledPath("white:flash") + QStringLiteral("/brightness"));
    // Having no switch shows in two ways that must agree: an empty path and a maximum of 0.
    QVERIFY(pineFlash.channels[0].switchFile.isEmpty());
    QCOMPARE(pineFlash.channels[0].switchMaxBrightness, 0u);
}

// The colour file wins over the name, and the name over the fallback, white. So "white:flash" with
// "yellow" in its file is yellow, and "sgm3140::flash", with nothing between its colons, is white.
void TestFlashLeds::colourFromFileOrName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("colorFile"); // empty: none
    QTest::addColumn<QString>("colour");    // empty: not a flash
    QTest::newRow("the name's colour") << "yellow:flash"
                                       << ""
                                       << "yellow";
    QTest::newRow("the middle of three parts") << "pmi8998:amber:torch"
                                               << ""
                                               << "amber";
    // "led" stands where a colour would, but it is no colour word, so the fallback applies.
    QTest::newRow("a device, not a colour") << "led:torch_0"
                                            << ""
                                            << "white";
    QTest::newRow("a function alone") << "flash"
                                      << ""
                                      << "white";
    QTest::newRow("no colour in three parts") << "sgm3140::flash"
                                              << ""
                                              << "white";
    QTest::newRow("the file over the name") << "white:flash"
                                            << "yellow"
                                            << "yellow";
    QTest::newRow("the file over no name") << "led:torch_0"
                                           << "amber"
                                           << "amber";
    QTest::newRow("a coloured flash") << "red:flash"
                                      << ""
                                      << "red";
    // A word that isn't understood counts as no file at all: the name still gives yellow, rather
    // than the fallback white.
    QTest::newRow("a word the kernel has not") << "yellow:flash"
                                               << "chartreuse"
                                               << "yellow";
    // From here the colour rules the LED out altogether, although its name has a flash or torch in
    // it. Infrared does so from the name or from the file, the latter even against a name that
    // says white.
    QTest::newRow("infrared by name") << "ir:flash"
                                      << ""
                                      << "";
    QTest::newRow("infrared by file") << "white:flash"
                                      << "ir"
                                      << "";
    QTest::newRow("an RGB LED") << "rgb:flash"
                                << ""
                                << "";
    QTest::newRow("a multicolour LED") << "torch"
                                       << "multicolor"
                                       << "";
}

void TestFlashLeds::colourFromFileOrName()
{
    QFETCH(QString, name);
    QFETCH(QString, colorFile);
    QFETCH(QString, colour);
    FakeLedClass leds;
    // The nullptr leaves the LED without a colour file, so the name decides unless the next step
    // writes one.
    QVERIFY(leds.add({qPrintable(name), nullptr, 255}));
    if (!colorFile.isEmpty())
        QVERIFY(leds.write(name, "color", colorFile.toLatin1() + '\n'));
    const PhoneFlash flash = findPhoneFlash(leds.path());
    // An LED ruled out leaves no channel, so the test has to end here, before the first channel is
    // looked at.
    if (colour.isEmpty()) {
        QCOMPARE(namesOf(flash), QStringList{});
        return;
    }
    QCOMPARE(namesOf(flash), QStringList{name});
    QCOMPARE(QString::fromLatin1(ledColourWord(flash.channels[0].colour).data()), colour);
}

void TestFlashLeds::aLinkedColourFileIsNotRead()
{
    // Only the LED's own files say what it is: a link in its place may lead anywhere.
    FakeLedClass leds;
    // The link target holds "ir", which would rule the LED out if it were read. That the LED is
    // still found, and yellow by its name, shows that the link was passed over.
    QVERIFY(leds.add({"yellow:flash", nullptr, 255}));
    QVERIFY(leds.write("yellow:flash", "elsewhere", "ir\n"));
    // QFile::link takes the target first and the new link second. It creates "color" itself, so
    // the LED must have been added without one.
    QVERIFY(QFile::link(leds.ledPath("yellow:flash") + QStringLiteral("/elsewhere"),
                        leds.ledPath("yellow:flash") + QStringLiteral("/color")));
    const PhoneFlash flash = findPhoneFlash(leds.path());
    QCOMPARE(describe(flash), QStringList{"yellow:flash|yellow|255||led"});
}

// The laptop's LEDs, then names close to a flash's: a longer word ("white:torchy"), an underscore
// where mainline names have a hyphen ("white:flash_0"), a hyphen with no number or with two, and a
// switch with no torch to serve.
void TestFlashLeds::neverAnIndicator_data()
{
    QTest::addColumn<QString>("name");
    for (const FakeLed &led : kLaptop)
        QTest::newRow(led.name) << QString::fromLatin1(led.name);
    for (const char *name :
         {"white:indicator", "white:status", "red:charging", "rgb:status", "green:flashing",
          "white:flash_0", "led:flash_0", "led:switch_0", "lcd-backlight", "button-backlight",
          "white:torchy", "torch-light", "white:flash-", "white:flash-x", "white:flash-1-2"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestFlashLeds::neverAnIndicator()
{
    QFETCH(QString, name);
    FakeLedClass leds;
    // A white LED with a maximum of 255 has all else that a flash needs, so only the name can be
    // the reason it is turned down.
    QVERIFY(leds.add({qPrintable(name), "white", 255}));
    QCOMPARE(namesOf(findPhoneFlash(leds.path())), QStringList{});
}

// Each row spoils one thing in an LED that is otherwise complete. The first spoils nothing: it
// shows that the others fail for the reason given and not because of the LED they start from.
void TestFlashLeds::needsABrightnessAndAMaximum_data()
{
    QTest::addColumn<QString>("remove");
    QTest::addColumn<QByteArray>("maximum"); // written over max_brightness when not empty
    QTest::addColumn<bool>("found");
    QTest::newRow("all there") << "" << QByteArray() << true;
    QTest::newRow("no brightness") << "brightness" << QByteArray() << false;
    QTest::newRow("no max_brightness") << "max_brightness" << QByteArray() << false;
    QTest::newRow("a maximum of 0") << "" << QByteArray("0\n") << false;
    QTest::newRow("a maximum that is no number") << "" << QByteArray("lots\n") << false;
    // 99999999999 is more than the 4294967295 a 32-bit unsigned number can hold. It must be
    // refused, not wrapped or cut to some other maximum.
    QTest::newRow("a maximum out of range") << "" << QByteArray("99999999999\n") << false;
}

void TestFlashLeds::needsABrightnessAndAMaximum()
{
    QFETCH(QString, remove);
    QFETCH(QByteArray, maximum);
    QFETCH(bool, found);
    FakeLedClass leds;
    // The LED has the full set of flash files, which must not make up for a brightness or a
    // maximum that isn't there.
    QVERIFY(leds.add({"white:flash", "white", 255, FlashFiles::Full}));
    // The removal is verified as well: had the file never been there, the row would prove nothing.
    if (!remove.isEmpty())
        QVERIFY(QFile::remove(leds.ledPath("white:flash") + QLatin1Char('/') + remove));
    if (!maximum.isEmpty())
        QVERIFY(leds.write("white:flash", "max_brightness", maximum));
    QCOMPARE(findPhoneFlash(leds.path()).isEmpty(), !found);
}

// Numbers are compared as numbers: by text alone "white:flash-10" would come before
// "white:flash-2", and "led:torch_10" before "led:torch_9". A name without a number goes before
// the same name with one. The switch takes part in the search but is no channel, so it drops out
// of the order.
void TestFlashLeds::numbersInTheirOrder_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("enumerated") << QStringList{"white:flash-10", "white:flash-2", "white:flash-1"}
                                << QStringList{"white:flash-1", "white:flash-2", "white:flash-10"};
    QTest::newRow("Android's torches") << QStringList{"led:torch_10", "led:torch_9", "led:switch_0"}
                                       << QStringList{"led:torch_9", "led:torch_10"};
    QTest::newRow("by name, then number")
        << QStringList{"yellow:flash", "white:flash-1", "white:flash"}
        << QStringList{"white:flash", "white:flash-1", "yellow:flash"};
}

void TestFlashLeds::numbersInTheirOrder()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, order);
    FakeLedClass leds;
    // Added in the row's jumbled order, so that the order found doesn't just repeat the order of
    // creation.
    for (const QString &name : names)
        QVERIFY(leds.add({qPrintable(name), nullptr, 255}));
    QCOMPARE(namesOf(findPhoneFlash(leds.path())), order);
}

// A torch takes the switch with its own number, or else the lowest there is: torch_0 beside
// switch_3 and switch_1 gets switch_1. Several torches may share a switch. Only the led:torch_N
// names take one; a mainline "white:flash" stays without, even with a switch beside it.
void TestFlashLeds::torchesFindTheirSwitch_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("channels");
    QTest::newRow("a switch each")
        << QStringList{"led:torch_0", "led:torch_1", "led:switch_0", "led:switch_1"}
        << QStringList{"led:torch_0|white|255|led:switch_0|led",
                       "led:torch_1|white|255|led:switch_1|led"};
    QTest::newRow("the one switch there is")
        << QStringList{"led:torch_0", "led:torch_1", "led:switch_2"}
        << QStringList{"led:torch_0|white|255|led:switch_2|led",
                       "led:torch_1|white|255|led:switch_2|led"};
    QTest::newRow("the first of others")
        << QStringList{"led:torch_0", "led:switch_3", "led:switch_1"}
        << QStringList{"led:torch_0|white|255|led:switch_1|led"};
    QTest::newRow("no switch") << QStringList{"led:torch_0"}
                               << QStringList{"led:torch_0|white|255||led"};
    QTest::newRow("a switch alone is no flash") << QStringList{"led:switch_0"} << QStringList{};
    QTest::newRow("a mainline LED takes no switch")
        << QStringList{"white:flash", "led:switch_0"} << QStringList{"white:flash|white|255||led"};
}

void TestFlashLeds::torchesFindTheirSwitch()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, channels);
    FakeLedClass leds;
    for (const QString &name : names)
        QVERIFY(leds.add({qPrintable(name), nullptr, 255}));
    QCOMPARE(describe(findPhoneFlash(leds.path())), channels);
}

// The role and number read from a name alone, before any file is looked at. A number of -1 means
// the name has none, which differs from the 0 of "torch-light0".
void TestFlashLeds::rolesOfNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role"); // -1: none
    QTest::addColumn<int>("number");
    const int light = int(FlashLedRole::Light);
    QTest::newRow("white:flash") << "white:flash" << light << -1;
    QTest::newRow("white:flash-1") << "white:flash-1" << light << 1;
    QTest::newRow("white:torch") << "white:torch" << light << -1;
    QTest::newRow("dev:white:torch-12") << "dev:white:torch-12" << light << 12;
    QTest::newRow("led:torch_3") << "led:torch_3" << int(FlashLedRole::AndroidTorch) << 3;
    QTest::newRow("led:switch_0") << "led:switch_0" << int(FlashLedRole::AndroidSwitch) << 0;
    QTest::newRow("led:flash_torch") << "led:flash_torch" << light << -1;
    QTest::newRow("torch-light0") << "torch-light0" << light << 0;
    QTest::newRow("led:flash_0") << "led:flash_0" << -1 << -1;
    QTest::newRow("input3::capslock") << "input3::capslock" << -1 << -1;
    // The word has to stand in the function's place: "flash" before the colon doesn't make an
    // indicator a flash.
    QTest::newRow("flash:indicator") << "flash:indicator" << -1 << -1;
    // The digits don't fit an int, and the whole name is refused rather than taken as a light
    // without a number.
    QTest::newRow("a number too long") << "white:flash-99999999999" << -1 << -1;
}

void TestFlashLeds::rolesOfNames()
{
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(int, number);
    FlashLedRole found = FlashLedRole::Light;
    // No row expects -7, so a number that flashRoleOf failed to set would show. The -1 of "no
    // number" has to be written by the function, not left over from here.
    int foundNumber = -7;
    const bool has = flashRoleOf(name, &found, &foundNumber);
    QCOMPARE(has, role >= 0);
    // The two results are compared only when a role was found; for a refused name nothing is asked
    // of them.
    if (has) {
        QCOMPARE(int(found), role);
        QCOMPARE(foundNumber, number);
    }
}

// The file lists every trigger, the current one in square brackets. "[none]" gives the word
// "none", while a list with no mark, an unclosed one or an empty pair gives an empty string: not
// knowing the trigger is kept apart from having none.
void TestFlashLeds::parsesTheCurrentTrigger_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("current");
    QTest::newRow("pattern") << QByteArray("none timer heartbeat [pattern] default-on\n")
                             << "pattern";
    QTest::newRow("none") << QByteArray("[none] timer\n") << "none";
    QTest::newRow("the last") << QByteArray("none rfkill-any [flash]") << "flash";
    QTest::newRow("none marked") << QByteArray("none timer\n") << "";
    QTest::newRow("unclosed") << QByteArray("none [timer\n") << "";
    QTest::newRow("empty brackets") << QByteArray("none [] timer\n") << "";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestFlashLeds::parsesTheCurrentTrigger()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, current);
    QCOMPARE(parseCurrentTrigger(file), current);
}

void TestFlashLeds::readsTheTriggerOfALed()
{
    const FakeLedClass leds(layoutNamed("Qualcomm white and yellow"));
    QCOMPARE(currentTrigger(leds.ledPath("white:flash")), QStringLiteral("pattern"));
    // The same LED is asked again after a rewrite, so an answer remembered from the first read
    // would fail.
    QVERIFY(leds.write("white:flash", "trigger", FakeLedClass::triggerList("timer")));
    QCOMPARE(currentTrigger(leds.ledPath("white:flash")), QStringLiteral("timer"));
    // A list longer than a page, the current one at its end, as newer kernels give one.
    QByteArray longList;
    // The 800 words come to 7090 bytes: ten of 7, ninety of 8 and seven hundred of 9. That is past
    // a 4096-byte page, so a reader that stopped after one page would miss the bracketed word.
    for (int i = 0; i < 800; ++i)
        longList += "phy" + QByteArray::number(i) + "tx ";
    QVERIFY(leds.write("yellow:flash", "trigger", longList + "[default-on]\n"));
    QCOMPARE(currentTrigger(leds.ledPath("yellow:flash")), QStringLiteral("default-on"));
    // A trigger file that is gone and an LED folder that never was both give an empty string, not
    // an error.
    QVERIFY(QFile::remove(leds.ledPath("yellow:flash") + QStringLiteral("/trigger")));
    QCOMPARE(currentTrigger(leds.ledPath("yellow:flash")), QString());
    QCOMPARE(currentTrigger(leds.ledPath("gone:flash")), QString());
}

// Each word sets one flag and the flags add up; blanks and tabs around them don't count. The
// columns hold plain ints, and the first fault is wrapped in FlashFaults so that the | joins
// flags.
void TestFlashLeds::parsesFaults_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("faults");
    QTest::newRow("none") << QByteArray("\n") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("over-temperature")
        << QByteArray("over-temperature\n") << int(FlashFault::OverTemperature);
    QTest::newRow("two") << QByteArray("led-over-voltage flash-timeout-exceeded\n")
                         << int(FlashFaults(FlashFault::LedOverVoltage) |
                                FlashFault::TimeoutExceeded);
    QTest::newRow("all nine")
        << QByteArray("led-over-voltage flash-timeout-exceeded over-temperature short-circuit "
                      "over-current indicator-fault under-voltage input-voltage-low "
                      "led-over-temperature\n")
        << int(0x1ff);
    // An unknown word adds Unknown and doesn't hide the fault known beside it.
    QTest::newRow("a word unknown")
        << QByteArray("over-current melted\n")
        << int(FlashFaults(FlashFault::OverCurrent) | FlashFault::Unknown);
    QTest::newRow("blanks around")
        << QByteArray("  under-voltage\t\tover-current  \n")
        << int(FlashFaults(FlashFault::UnderVoltage) | FlashFault::OverCurrent);
    // Only whole words match: "over" is the start of several faults and must not be taken for one
    // of them.
    QTest::newRow("a part of a word") << QByteArray("over\n") << int(FlashFault::Unknown);
}

void TestFlashLeds::parsesFaults()
{
    QFETCH(QByteArray, text);
    QFETCH(int, faults);
    QCOMPARE(int(parseFlashFaults(text)), faults);
}

// Follows a fault all the way from the file to the one trouble told: "led-over-temperature
// under-voltage" sets two flags, and heat is the one reported.
void TestFlashLeds::readsTheFaultsOfALed()
{
    const FakeLedClass leds(layoutNamed("Qualcomm white and yellow"));
    QCOMPARE(int(readFlashFaults(leds.ledPath("white:flash"))), 0);
    QVERIFY(leds.write("white:flash", "flash_fault", "led-over-temperature under-voltage\n"));
    QCOMPARE(int(readFlashFaults(leds.ledPath("white:flash"))),
             int(FlashFaults(FlashFault::LedOverTemperature) | FlashFault::UnderVoltage));
    QCOMPARE(flashTroubleOf(readFlashFaults(leds.ledPath("white:flash"))),
             FlashTrouble::OverTemperature);
    const FakeLedClass pine(layoutNamed("PinePhone"));
    // This flash reports no faults, as its kind "flash" shows in the layouts above. That reads as
    // 0, not as Unknown.
    QCOMPARE(int(readFlashFaults(pine.ledPath("white:flash"))), 0);
}

// Several faults come down to one trouble, in the order heat, current, voltage. Either temperature
// fault counts as heat and either low voltage as voltage; a short circuit, a timeout and an
// unknown word share Other.
void TestFlashLeds::troubleOfFaults_data()
{
    QTest::addColumn<int>("faults");
    QTest::addColumn<FlashTrouble>("trouble");
    QTest::newRow("none") << 0 << FlashTrouble::None;
    QTest::newRow("hot") << int(FlashFault::OverTemperature) << FlashTrouble::OverTemperature;
    QTest::newRow("hot LED") << int(FlashFault::LedOverTemperature)
                             << FlashTrouble::OverTemperature;
    QTest::newRow("current") << int(FlashFault::OverCurrent) << FlashTrouble::OverCurrent;
    QTest::newRow("voltage") << int(FlashFault::UnderVoltage) << FlashTrouble::UnderVoltage;
    QTest::newRow("input voltage")
        << int(FlashFault::InputVoltageLow) << FlashTrouble::UnderVoltage;
    QTest::newRow("short circuit") << int(FlashFault::ShortCircuit) << FlashTrouble::Other;
    QTest::newRow("timeout") << int(FlashFault::TimeoutExceeded) << FlashTrouble::Other;
    QTest::newRow("unknown") << int(FlashFault::Unknown) << FlashTrouble::Other;
    QTest::newRow("heat first") << int(FlashFaults(FlashFault::UnderVoltage) |
                                       FlashFault::OverCurrent | FlashFault::OverTemperature)
                                << FlashTrouble::OverTemperature;
    QTest::newRow("current before voltage")
        << int(FlashFaults(FlashFault::UnderVoltage) | FlashFault::OverCurrent)
        << FlashTrouble::OverCurrent;
}

void TestFlashLeds::troubleOfFaults()
{
    QFETCH(int, faults);
    QFETCH(FlashTrouble, trouble);
    QCOMPARE(flashTroubleOf(FlashFaults::fromInt(uint(faults))), trouble);
}

// A fake LED's brightness is an ordinary file that would keep any number written to it, so
// LedClamp does what the kernel does and lowers it to the maximum. Tests that rely on it need this
// to hold.
void TestFlashLeds::clampTakesTheMaximum()
{
    const FakeLedClass pine(layoutNamed("PinePhone"));
    const LedClamp pineClamp(pine);
    QVERIFY(pineClamp.isValid());
    QVERIFY(pine.write("white:flash", "brightness", "255\n"));
    // The clamp acts after the write, so settled() has to come before each read; without it the
    // file might still hold 255.
    QVERIFY(pineClamp.settled());
    QCOMPARE(pine.read("white:flash", "brightness"), QByteArray("1"));
    QCOMPARE(pineClamp.clamped(), 1);
    // A value within the range has to come through as it is, 0 included.
    QVERIFY(pine.write("white:flash", "brightness", "0\n"));
    QVERIFY(pineClamp.settled());
    QCOMPARE(pine.read("white:flash", "brightness"), QByteArray("0"));

    const FakeLedClass pair(layoutNamed("Qualcomm white and yellow"));
    const LedClamp pairClamp(pair);
    // 255 is exactly the maximum and isn't counted, while 300 is lowered to 255 and is: one
    // clamped write for the pair, although both files end up the same.
    QVERIFY(pair.write("white:flash", "brightness", "255\n"));
    QVERIFY(pair.write("yellow:flash", "brightness", "300\n"));
    QVERIFY(pairClamp.settled());
    QCOMPARE(pair.read("white:flash", "brightness"), QByteArray("255"));
    QCOMPARE(pair.read("yellow:flash", "brightness"), QByteArray("255"));
    QCOMPARE(pairClamp.clamped(), 1);
}

// A main with a QCoreApplication only: no display is needed to run these tests.
QTEST_GUILESS_MAIN(TestFlashLeds)
#include "tst_flashleds.moc"
