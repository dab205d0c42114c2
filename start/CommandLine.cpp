#include "CommandLine.h"

#include "ChoiceStore.h"
#include "MorseCode.h"
#include "WholeNumber.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <optional>
#include <tuple>

namespace lumiko {

namespace {

// The options QGuiApplication takes for itself, accepted here and left to it.
void acceptQtOptions(QCommandLineParser &parser)
{
    for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                             "qwindowgeometry", "qwindowicon", "qwindowtitle", "display",
                             "geometry", "title", "name", "session", "qmljsdebugger"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : {"reverse", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Why text cannot be sent, or nothing where it can: the first character Morse has no sign for,
// with its place (counted in characters from 1), else a text too long or with nothing to send.
template <typename Say> QString unsendableMorse(const QString &text, const Say &say)
{
    const MorseEncoding encoding = encodeMorse(text, kMinMorseWpm);
    if (!encoding.unsendable.isEmpty()) {
        const MorseUnsendable &first = encoding.unsendable.constFirst();
        // Counted in characters, a surrogate pair as one.
        const qsizetype place = QStringView(text).first(first.position).toUcs4().size() + 1;
        //: An error on the terminal, after the program's name and a colon: the text given to
        //: --morse holds a character International Morse code cannot send. %1 is that
        //: character, %2 its place in the text (1 for the first character).
        return say(QT_TRANSLATE_NOOP("CommandLine", "Morse code has no sign for \"%1\" (at %2)."))
            .arg(QString::fromUcs4(&first.character, 1))
            .arg(place);
    }
    if (encoding.signal.steps.isEmpty())
        //: An error on the terminal, after the program's name and a colon: --morse was given
        //: an empty text or only spaces. Keep --morse as it is.
        return say(QT_TRANSLATE_NOOP("CommandLine", "--morse needs a text to send."));
    if (text.size() > LaunchRequest::kMorseMaxChars)
        //: An error on the terminal, after the program's name and a colon: the text given to
        //: --morse is too long; %1 is the most characters it may have. Keep --morse as it is.
        return say(QT_TRANSLATE_NOOP("CommandLine", "--morse takes at most %1 characters."))
            .arg(LaunchRequest::kMorseMaxChars);
    return {};
}

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments, const QString &version)
{
    // The texts are marked where they are used, in the context "CommandLine".
    const auto say = [](const char *text) {
        return QCoreApplication::translate("CommandLine", text);
    };
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform wayland); so are -h and -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    //: The opening of --help's output, under the usage line: what the program is. The flash LED
    //: is the camera's, used as a torch.
    parser.setApplicationDescription(say(QT_TRANSLATE_NOOP(
        "CommandLine",
        "A torch and screen light: the camera's flash LED on, blinking or sending SOS, and "
        "the whole screen as a light.")));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        //: What -h and --help do, in --help's list of options.
        say(QT_TRANSLATE_NOOP("CommandLine", "Shows this help and ends.")));
    const QCommandLineOption showVersion(
        {QStringLiteral("v"), QStringLiteral("version")},
        //: What -v and --version do, in --help's list of options: print the program's name and
        //: version.
        say(QT_TRANSLATE_NOOP("CommandLine", "Shows the name and version and ends.")));
    const QCommandLineOption torch(
        QStringLiteral("torch"),
        //: What --torch does, in --help's list of options: the camera's torch is lit from the
        //: start.
        say(QT_TRANSLATE_NOOP("CommandLine", "Starts with the torch on.")));
    const QCommandLineOption sos(
        QStringLiteral("sos"),
        //: What --sos does, in --help's list of options: the camera's torch blinks the Morse
        //: distress signal from the start.
        say(QT_TRANSLATE_NOOP("CommandLine", "Starts with the torch sending SOS.")));
    const QCommandLineOption keepBrightness(
        QStringLiteral("keep-brightness"),
        //: What --keep-brightness does, in --help's list of options: while the screen light
        //: shows, the display is not turned up to full brightness.
        say(QT_TRANSLATE_NOOP(
            "CommandLine",
            "Leaves the display's backlight as it is, instead of raising it to full while the "
            "screen is the light.")));
    const QCommandLineOption level(
        QStringLiteral("level"),
        //: What --level does, in --help's list of options: how bright the camera's torch (its
        //: flash LED) shines during this run, in percent of its full brightness. Not kept for
        //: later runs.
        say(QT_TRANSLATE_NOOP("CommandLine",
                              "Sets the torch's brightness in percent (1 to 100), for this run "
                              "only.")),
        //: The name of --level's value in --help's list of options, shown in angle brackets
        //: after the option: a percentage. One short word, no spaces.
        say(QT_TRANSLATE_NOOP("CommandLine", "percent")));
    const QCommandLineOption offAfter(
        QStringLiteral("off-after"),
        //: What --off-after does, in --help's list of options: the torch or the screen light
        //: goes out by itself once this many minutes have passed. Not kept for later runs.
        say(QT_TRANSLATE_NOOP("CommandLine", "Puts the light out after this many minutes (1 to "
                                             "1440), for this run only.")),
        //: The name of --off-after's value in --help's list of options, shown in angle
        //: brackets after the option: a number of minutes. One short word, no spaces.
        say(QT_TRANSLATE_NOOP("CommandLine", "minutes")));
    const QCommandLineOption strobe(
        QStringLiteral("strobe"),
        //: What --strobe does, in --help's list of options: the camera's torch flashes this
        //: many times a second from the start, half of each flash lit and half dark.
        say(QT_TRANSLATE_NOOP("CommandLine",
                              "Starts with the torch strobing this many times a second (1 to "
                              "20).")),
        //: The name of --strobe's value in --help's list of options, shown in angle brackets
        //: after the option: flashes a second. One short word, no spaces.
        say(QT_TRANSLATE_NOOP("CommandLine", "hertz")));
    const QCommandLineOption keptStrobe(
        QStringLiteral("kept-strobe"),
        //: What --kept-strobe does, in --help's list of options: the camera's torch strobes
        //: from the start at the rate last chosen in the window (10 flashes a second at first).
        say(QT_TRANSLATE_NOOP("CommandLine",
                              "Starts with the torch strobing at the rate chosen in the window "
                              "(10 at first).")));
    const QCommandLineOption morse(
        QStringLiteral("morse"),
        //: What --morse does, in --help's list of options: the camera's torch sends this text
        //: in International Morse code from the start, once (or over and over with
        //: --morse-repeat), then goes dark.
        say(QT_TRANSLATE_NOOP("CommandLine", "Starts with the torch sending the text in Morse "
                                             "code.")),
        //: The name of --morse's value in --help's list of options, shown in angle brackets
        //: after the option: the text to send. One short word, no spaces.
        say(QT_TRANSLATE_NOOP("CommandLine", "text")));
    const QCommandLineOption wpm(
        QStringLiteral("wpm"),
        //: What --wpm does, in --help's list of options: how fast --morse sends, in words a
        //: minute of the standard word PARIS. Keep --morse as it is.
        say(QT_TRANSLATE_NOOP("CommandLine",
                              "Sends --morse at this many words a minute (5 to 30), for this "
                              "run only.")),
        //: The name of --wpm's value in --help's list of options, shown in angle brackets after
        //: the option: words a minute. One short word, no spaces.
        say(QT_TRANSLATE_NOOP("CommandLine", "speed")));
    const QCommandLineOption morseRepeat(
        QStringLiteral("morse-repeat"),
        //: What --morse-repeat does, in --help's list of options: the text of --morse is sent
        //: over and over instead of once. Keep --morse as it is.
        say(QT_TRANSLATE_NOOP("CommandLine", "Sends --morse over and over.")));
    const QCommandLineOption flash(
        QStringLiteral("flash"),
        //: What --flash does, in --help's list of options, on a phone whose flash has white and
        //: warm (yellow) LEDs: which of them light during this run. white, warm, yellow and
        //: both are the words the option takes: keep them as they are. Not kept for later runs.
        say(QT_TRANSLATE_NOOP("CommandLine",
                              "Lights the flash's white LEDs, its warm (yellow) ones or both: "
                              "white, warm or both, for this run only.")),
        //: The name of --flash's value in --help's list of options, shown in angle brackets
        //: after the option: which LEDs light. One short word, no spaces.
        say(QT_TRANSLATE_NOOP("CommandLine", "colour")));
    parser.addOptions({help, showVersion, torch, sos, strobe, keptStrobe, morse, wpm, morseRepeat,
                       keepBrightness, level, offAfter, flash});
    acceptQtOptions(parser);

    const QString program =
        arguments.isEmpty() ? QStringLiteral("lumiko") : QFileInfo(arguments.first()).fileName();
    // Qt names the program by the application object's arguments, or by a placeholder before
    // there is one: the first line is this program's own.
    const auto usage = [&parser, &program, &say] {
        const QString text = parser.helpText();
        //: The first line of --help's output, and of the help after an error; %1 is the
        //: program's file name, "[options]" stands for the options listed below.
        return say(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [options]")).arg(program) +
               text.mid(text.indexOf(QLatin1Char('\n')));
    };

    CommandLine result;
    result.writeFailure =
        QStringLiteral("%1: %2\n")
            //: An error on the terminal, after the program's name and a colon, where the help or
            //: the version cannot be printed; %1 is the system's reason.
            .arg(program, say(QT_TRANSLATE_NOOP("CommandLine", "cannot write the output: %1")));
    // The options that take a whole number within a range: every value given must be one.
    const std::tuple<const QCommandLineOption &, int, int> ranged[] = {
        {level, kTorchLevelMinPercent, kTorchLevelMaxPercent},
        {offAfter, kOffAfterMinMinutes, kOffAfterMaxMinutes},
        {strobe, LaunchRequest::kStrobeMinHz, LaunchRequest::kStrobeMaxHz},
        {wpm, LaunchRequest::kMorseMinWpm, LaunchRequest::kMorseMaxWpm}};
    const auto wrongNumber = [&parser, &say, &ranged] {
        for (const auto &[option, min, max] : ranged) {
            for (const QString &value : parser.values(option)) {
                if (!wholeNumberIn(value, min, max)) {
                    //: An error on the terminal, after the program's name and a colon, where an
                    //: option's value is not a whole number in its range. %1 is the option
                    //: (--level, --off-after: keep it as it is), %2 and %3 the smallest and the
                    //: largest number it takes, %4 the value given.
                    return say(QT_TRANSLATE_NOOP("CommandLine",
                                                 "%1 takes a whole number from %2 to %3, not "
                                                 "'%4'."))
                        .arg(QStringLiteral("--") + option.names().constFirst())
                        .arg(min)
                        .arg(max)
                        .arg(shownValue(value));
                }
            }
        }
        return QString();
    };
    const auto coloursNamed = [](const QString &value) {
        const QByteArray word = value.toLatin1();
        return value.isEmpty() || word.size() != value.size()
                   ? std::nullopt
                   : flashColoursNamed(std::string_view(word.constData(), size_t(word.size())));
    };
    const auto wrongColour = [&parser, &say, &flash, &coloursNamed] {
        for (const QString &value : parser.values(flash)) {
            if (!coloursNamed(value))
                //: An error on the terminal, after the program's name and a colon, where
                //: --flash is given another word than white, warm, yellow or both (keep the
                //: option and the words as they are); %1 is the value given.
                return say(QT_TRANSLATE_NOOP("CommandLine",
                                             "--flash takes white, warm (or yellow) or both, "
                                             "not '%1'."))
                    .arg(shownValue(value));
        }
        return QString();
    };
    QString error;
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        //: An error on the terminal, after the program's name and a colon; %1 is the first
        //: argument given that is not an option.
        error = say(QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'."))
                    .arg(shownValue(parser.positionalArguments().first()));
    else if (parser.isSet(torch) && parser.isSet(sos))
        error =
            //: An error on the terminal, after the program's name and a colon. --torch and --sos
            //: are options: keep them as they are.
            say(QT_TRANSLATE_NOOP("CommandLine", "--torch and --sos cannot be given together."));
    else if (int(parser.isSet(torch)) + int(parser.isSet(sos)) + int(parser.isSet(strobe)) +
                 int(parser.isSet(keptStrobe)) + int(parser.isSet(morse)) >
             1)
        error =
            //: An error on the terminal, after the program's name and a colon: the torch can do
            //: one of these at a time. They are options: keep them as they are.
            say(QT_TRANSLATE_NOOP("CommandLine",
                                  "Only one of --torch, --sos, --strobe, --kept-strobe and "
                                  "--morse can be given."));
    else if ((parser.isSet(wpm) || parser.isSet(morseRepeat)) && !parser.isSet(morse))
        error =
            //: An error on the terminal, after the program's name and a colon: how to send
            //: is given, but no text to send. They are options: keep them as they are.
            say(QT_TRANSLATE_NOOP("CommandLine",
                                  "--wpm and --morse-repeat go with --morse, which is not "
                                  "given."));
    else
        error = wrongNumber();
    if (error.isEmpty() && parser.isSet(morse))
        error = unsendableMorse(parser.value(morse), say);
    if (error.isEmpty())
        error = wrongColour();
    if (!error.isEmpty()) {
        result.outcome = Outcome::Error;
        result.text = program + QStringLiteral(": ") + error + QStringLiteral("\n\n") + usage();
        return result;
    }
    if (parser.isSet(help)) {
        result.outcome = Outcome::Help;
        result.text = usage();
        return result;
    }
    if (parser.isSet(showVersion)) {
        result.outcome = Outcome::Version;
        result.text = QStringLiteral("Lumiko %1\n").arg(version);
        return result;
    }
    if (parser.isSet(torch))
        result.torch = TorchRequest::Steady;
    else if (parser.isSet(sos))
        result.torch = TorchRequest::Sos;
    else if (parser.isSet(strobe) || parser.isSet(keptStrobe))
        result.torch = TorchRequest::Strobe;
    else if (parser.isSet(morse))
        result.torch = TorchRequest::Morse;
    if (parser.isSet(strobe))
        result.strobeHz = wholeNumberIn(parser.value(strobe), LaunchRequest::kStrobeMinHz,
                                        LaunchRequest::kStrobeMaxHz);
    if (parser.isSet(morse)) {
        result.morseText = parser.value(morse);
        if (parser.isSet(wpm))
            result.morseWpm = wholeNumberIn(parser.value(wpm), LaunchRequest::kMorseMinWpm,
                                            LaunchRequest::kMorseMaxWpm);
        result.morseRepeats = parser.isSet(morseRepeat);
    }
    result.keepBrightness = parser.isSet(keepBrightness);
    // Checked above: the last value given of each, where one is.
    if (parser.isSet(level))
        result.torchLevelPercent =
            wholeNumberIn(parser.value(level), kTorchLevelMinPercent, kTorchLevelMaxPercent);
    if (parser.isSet(offAfter))
        result.offAfterMinutes =
            wholeNumberIn(parser.value(offAfter), kOffAfterMinMinutes, kOffAfterMaxMinutes);
    if (parser.isSet(flash))
        result.flashColours = coloursNamed(parser.value(flash));
    return result;
}

int CommandLine::print(std::FILE *out, std::FILE *err) const
{
    if (outcome == Outcome::Error) {
        std::fputs(text.toLocal8Bit().constData(), err);
        return 2;
    }
    const QByteArray bytes = text.toLocal8Bit();
    errno = out ? 0 : EBADF;
    const bool written =
        out &&
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out) == size_t(bytes.size()) &&
        std::fflush(out) == 0 && !std::ferror(out);
    if (written)
        return 0;
    const int why = errno ? errno : EIO;
    std::fputs(
        writeFailure.arg(QString::fromLocal8Bit(std::strerror(why))).toLocal8Bit().constData(),
        err);
    return 1;
}

} // namespace lumiko
