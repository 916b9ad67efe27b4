/*
 * Reads the command line before any application object exists and decides whether the program
 * starts, prints text and ends, or runs its self-test. ParseCommandLine registers help, version
 * and self-test on a QCommandLineParser, along with the toolkit's own options, hidden and only let
 * through, and turns the parser's outcome into a TCommandLine. When parsing fails, Mistake
 * rebuilds the complaint in translated words from the raw arguments, using the toolkit option
 * table to know which options take a value. HandleCommandLine converts argv and makes a plain
 * QCoreApplication with translations only when there are arguments to answer. It then prints the
 * text or starts the self-test, and returns -1 to let the program start.
 */
#include "app/commandline.h"

#include "app/language.h"
#include "app/selftest.h"
#include "app/version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>
#include <optional>

// Has external linkage so other files can read the version string that the KELVARIN_VERSION macro
// gives.
const char* const KelvarinVersion = KELVARIN_VERSION;

namespace {

// Only marked for extraction here: it is translated when Tr is called at parse time, after
// HandleCommandLine has installed the catalogues.
const char* const Description = QT_TRANSLATE_NOOP("TCommandLine",
    "Kelvarin teaches how the 555 timer chip works: its pins, and the bistable,\n"
    "monostable and astable circuits built around it, calculated and run in real time.\n"
    "\n"
    "It reads resistors.txt and opens help.html from the working folder, else from\n"
    "share/kelvarin beside the folder of the program, else from the standard data\n"
    "folders (~/.local/share/kelvarin, /usr/local/share/kelvarin, /usr/share/kelvarin).");

// The options the toolkit reads itself; those with a value take the next argument.
struct TToolkitOption {
    // The option's name as the toolkit spells it, without dashes.
    const char* name;
    // True when the option consumes a value, either the next argument or the part after "=".
    bool value;
};
// Serves two purposes: each entry is registered hidden with the parser so it is not rejected, and
// TakesValue looks entries up to check the values that Mistake inspects.
const TToolkitOption ToolkitOptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"reverse", false},
    {"session", true}, {"display", true}, {"geometry", true}, {"style", true}, {"stylesheet", true},
    {"widgetcount", false}, {"nograb", false}, {"dograb", false}, {"title", true}, {"visual", true},
    {"name", true}, {"qmljsdebugger", true},
};

// With no translator installed, this returns the source text unchanged, so messages stay English
// before or without catalogues.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TCommandLine", text);
}

// The option an argument names, without its dashes and value.
QString OptionName(const QString& argument)
{
    // Keeps the part before "=", then strips one or two leading dashes: "--style=fusion" and
    // "-style" both give "style". "---x" gives "-x".
    return argument.section(QLatin1Char('='), 0, 0).remove(QRegularExpression(QStringLiteral("^--?")));
}

// A linear search of the toolkit table. Names not in it, including help, version and self-test,
// count as taking no value.
bool TakesValue(const QString& name)
{
    for (const TToolkitOption& known : ToolkitOptions)
        if (name == QLatin1String(known.name))
            return known.value;
    return false;
}

// The parser's complaint in Kelvarin's own translated words, found again from
// the arguments: the option as typed, in the quotes of the user's language.
// Only a complaint this cannot place is passed on as the toolkit wrote it.
QString Mistake(const QCommandLineParser& parser, const QStringList& arguments)
{
    // Unknown options are reported first, and only the first one the parser lists is named. The
    // default spelling has one dash for a single letter and two otherwise. The raw arguments are
    // then searched so the option is echoed as typed: for "-foo=1" the parser reports "foo", and
    // the message shows "-foo".
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
        const QString& name = unknown.first();
        QString typed = (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        for (const QString& argument : arguments.mid(1))
            if (OptionName(argument) == name) {
                typed = argument.section(QLatin1Char('='), 0, 0);
                break;
            }
        return Tr(QT_TRANSLATE_NOOP("TCommandLine", "unknown option \"%1\"")).arg(typed);
    }
    // The parser's other complaints are about values. This walk finds them again, skipping the
    // program name and stopping at "--", after which everything is positional.
    const QStringList given = arguments.mid(1);
    for (qsizetype i = 0; i < given.size(); ++i) {
        const QString& argument = given[i];
        if (argument == QLatin1String("--"))
            break;
        // Plain words, and a lone "-", are not options and are passed over.
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2)
            continue;
        const QString typed = argument.section(QLatin1Char('='), 0, 0);
        const bool withValue = argument.contains(QLatin1Char('='));
        // For example, "-style" as the last argument gives "missing value"; in "-style fusion" the
        // word "fusion" is stepped over; "-reverse=1" and "--help=x" give "unexpected value",
        // because neither option takes one.
        if (TakesValue(OptionName(argument))) {
            if (!withValue && i + 1 == given.size())
                return Tr(QT_TRANSLATE_NOOP("TCommandLine", "missing value after \"%1\"")).arg(typed);
            if (!withValue)
                ++i;
        } else if (withValue) {
            return Tr(QT_TRANSLATE_NOOP("TCommandLine", "unexpected value after \"%1\"")).arg(typed);
        }
    }
    // A complaint this walk cannot place is passed on in the toolkit's own words.
    return parser.errorText();
}

} // namespace

TCommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Single-dash words such as -platform are the toolkit's, not bundles of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(Tr(Description));
    // Registered under three names; "?" lets "-?" ask for help as well.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                  Tr(QT_TRANSLATE_NOOP("TCommandLine", "Shows this help and ends.")));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     Tr(QT_TRANSLATE_NOOP("TCommandLine", "Shows the version and ends.")));
    const QCommandLineOption selfTest(QStringLiteral("self-test"),
                                      Tr(QT_TRANSLATE_NOOP("TCommandLine",
                                                           "Finds and reads the data files, runs one calculation, "
                                                           "prints what it found and ends: 0 when all is well, 1 if "
                                                           "not.")));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(selfTest);
    // The value name is set only on options that take a value, so the parser consumes the next
    // argument for them instead of leaving it as a positional one.
    for (const TToolkitOption& known : ToolkitOptions) {
        QCommandLineOption option(QString::fromLatin1(known.name));
        if (known.value)
            option.setValueName(Tr(QT_TRANSLATE_NOOP("TCommandLine", "value")));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // Messages use the basename of argv[0], for example "kelvarin" from "/usr/bin/kelvarin"; an
    // empty list falls back to "kelvarin".
    const QString program = arguments.isEmpty() ? QStringLiteral("kelvarin") : QFileInfo(arguments[0]).fileName();
    const QString tryHelp = Tr(QT_TRANSLATE_NOOP("TCommandLine", "\nTry \"%1 --help\".\n")).arg(program);
    // A parse failure ends with exit code 2: the program's name, the complaint and a hint to try
    // --help, printed to standard error.
    if (!parser.parse(arguments))
        //: the program's name, then what is wrong with its command line
        return {false, 2, Tr(QT_TRANSLATE_NOOP("TCommandLine", "%1: %2")).arg(program, Mistake(parser, arguments)) + tryHelp};
    // The program takes no positional arguments, so any one is a mistake; only the first is named.
    if (!parser.positionalArguments().isEmpty())
        return {false, 2,
                Tr(QT_TRANSLATE_NOOP("TCommandLine", "%1: unexpected argument \"%2\"")).arg(program, parser.positionalArguments().first())
                    + tryHelp};
    if (parser.isSet(help)) {
        // The parser names the program after the application object, which does not exist yet.
        QString text = parser.helpText();
        // Replaces the text up to the first newline, which is the parser's usage line, with one
        // that names the program from argv.
        text.replace(0, text.indexOf(QLatin1Char('\n')), Tr(QT_TRANSLATE_NOOP("TCommandLine", "Usage: %1 [options]")).arg(program));
        return {false, 0, text};
    }
    if (parser.isSet(version))
        return {false, 0, QStringLiteral("Kelvarin %1\n").arg(QString::fromLatin1(KelvarinVersion))};
    // The self-test flag goes with bRun false and empty text; HandleCommandLine checks the flag
    // before printing anything.
    if (parser.isSet(selfTest))
        return {false, 0, {}, true};
    // A default TCommandLine has bRun true: no option asked to stop, so the program starts.
    return {};
}

int HandleCommandLine(int& argc, char** argv)
{
    // Converted with the local 8-bit encoding, matching how the terminal passed the bytes.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Answered in the user's language: the catalogues need an application
    // object, and a plain one needs no display.
    std::optional<QCoreApplication> application;
    // A start with no arguments skips this, so the usual launch pays for no extra application
    // object. One that already exists is reused rather than duplicated.
    if (argc > 1 && !QCoreApplication::instance()) {
        application.emplace(argc, argv);
        InstallTranslations();
    }
    // When this returns -1 or a code, the optional application is destroyed on leaving the
    // function, before main makes its own.
    const TCommandLine line = ParseCommandLine(arguments);
    if (line.bRun)
        return -1;
    if (line.bSelfTest) {
        // The self-test makes an application object of its own.
        application.reset();
        return RunSelfTest(argc, argv);
    }
    // Help and version go to standard output with code 0; mistakes go to standard error with code
    // 2.
    std::fputs(line.text.toLocal8Bit().constData(), line.exitCode == 0 ? stdout : stderr);
    return line.exitCode;
}
