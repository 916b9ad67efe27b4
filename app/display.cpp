/*
 * Checks before the GUI application starts whether a display is there, and watches the toolkit's
 * log while it starts. CheckDisplay reads -platform and -display, falling back to the environment,
 * and prints NoDisplayText and returns 1 when a display is needed and none is named. Otherwise it
 * records Platform and Display and installs WatchStart. WatchStart holds qt.qpa messages and, on a
 * fatal message, matches the held and fatal texts to print a one-line reason and end with 1.
 * DisplayReached, once the application object exists, restores the previous handler and passes the
 * held messages on in order.
 */
#include "app/display.h"

#include "app/language.h"

#include <QRegularExpression>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

const char* const Advice = QT_TRANSLATE_NOOP("TDisplay",
                                             "start it in a desktop session, over \"ssh -X\", or on a virtual "
                                             "display with \"xvfb-run kelvarin\"");

// The value of a toolkit option given as -name value or --name value.
QString OptionValue(const QStringList& arguments, const QString& name)
{
    // Starts at 1 to skip the program name and stops one early, so an option given last yields
    // nothing. For {"kelvarin", "-platform", "offscreen"} this returns "offscreen"; a
    // "-platform=offscreen" form is not recognised.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
        if (arguments[i] == QLatin1Char('-') + name || arguments[i] == QStringLiteral("--") + name)
            return arguments[i + 1];
    return {};
}

// Platform names may come as a list ("wayland;xcb") with options ("xcb:option").
bool NeedsDisplay(const QString& platforms)
{
    // No platform chosen means the toolkit's default, which is taken to need a display.
    if (platforms.isEmpty())
        return true;
    // Every entry must be xcb or a wayland variant. "wayland;xcb" needs a display; "offscreen" and
    // "xcb:opt;vnc" do not.
    for (const QString& entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        if (name != QStringLiteral("xcb") && !name.startsWith(QStringLiteral("wayland")))
            return false;
    }
    return true;
}

QString ChosenPlatform(const QStringList& arguments, const QProcessEnvironment& environment)
{
    const QString platform = OptionValue(arguments, QStringLiteral("platform"));
    // The command line wins over QT_QPA_PLATFORM.
    return platform.isEmpty() ? environment.value(QStringLiteral("QT_QPA_PLATFORM")) : platform;
}

QString DisplayName(const QStringList& arguments, const QProcessEnvironment& environment)
{
    // The first non-empty source in this order names the display.
    for (const QString& name : {OptionValue(arguments, QStringLiteral("display")),
                                environment.value(QStringLiteral("DISPLAY")),
                                environment.value(QStringLiteral("WAYLAND_DISPLAY")),
                                environment.value(QStringLiteral("WAYLAND_SOCKET"))})
        if (!name.isEmpty())
            return name;
    return {};
}

// What the platform plug-ins say while the application object starts.
struct THeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
// Makes DisplayReached a no-op when watching never began or has already ended.
bool bWatching = false;
QtMessageHandler PreviousHandler = nullptr;
// Platform messages held in arrival order until DisplayReached or a fatal message.
std::vector<THeldMessage> Held;
// Kept for the message printed when the display cannot be reached.
QString Display;
QString Platform;

void Pass(QtMsgType type, const char* category, const QString& text)
{
    // Only the category is known for a held message; the file, line and function are left empty.
    const QMessageLogContext context(nullptr, 0, nullptr, category);
    // With no earlier handler, the text goes to standard error as a plain line.
    if (PreviousHandler)
        PreviousHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

void Flush()
{
    // Empties Held before passing the messages on, so a message logged while passing is not sent
    // twice.
    for (const THeldMessage& message : std::exchange(Held, {}))
        Pass(message.type, message.category.constData(), message.text);
}

void WatchStart(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const QByteArray category(context.category ? context.category : "");
    // The toolkit aborts after a fatal message, so the one-line reason must be printed and the
    // program ended before then.
    if (type == QtFatalMsg) {
        const auto end = [](const QString& line) {
            std::fprintf(stderr, "%s\n", qPrintable(line));
            std::fflush(stderr);
            // Ends the program at once, before the toolkit's abort and hint can follow.
            std::_Exit(1);
        };
        // The held messages are checked first, so an unreachable display is reported rather than
        // the generic missing-plugin text that follows it.
        for (const THeldMessage& message : Held) {
            // xcb: "could not connect to display :5"; Wayland: "Failed to create wl_display".
            if (message.text.contains(QStringLiteral("could not connect to display"))
                || message.text.contains(QStringLiteral("Failed to create wl_display")))
                end(UnreachableDisplayText(Display));
        }
        // "This application failed to start because no Qt platform plugin could be initialized. ...
        // Available platform plugins are: eglfs, ..., xcb."
        if (text.contains(QStringLiteral("no Qt platform plugin could be initialized"))) {
            // Captures the plug-in list between "are: " and the final full stop; with no match,
            // the capture is empty and NoPlatformText reports none installed.
            const QRegularExpression available(QStringLiteral("Available platform plugins are: ([^\n]*)\\."));
            end(NoPlatformText(Platform, available.match(text).captured(1)));
        }
        // A fatal message that matches neither case releases what was held, then goes to the
        // earlier handler like any other message.
        Flush();
    } else if (category.startsWith("qt.qpa.")) {
        Held.push_back({type, category, text});
        return;
    }
    if (PreviousHandler)
        PreviousHandler(type, context, text);
}

} // namespace

QString NoDisplayText(const QStringList& arguments, const QProcessEnvironment& environment)
{
    // Empty when the platform needs no display or when some display is named; the user's own
    // choice is not second-guessed.
    if (!NeedsDisplay(ChosenPlatform(arguments, environment)) || !DisplayName(arguments, environment).isEmpty())
        return {};
    return TranslateNow("TDisplay", QT_TRANSLATE_NOOP("TDisplay", "kelvarin: there is no display to show the windows on: %1"))
        .arg(TranslateNow("TDisplay", Advice));
}

QString NoPlatformText(const QString& platform, const QString& available)
{
    // An empty platform is named as xcb in the message.
    const QString name = platform.isEmpty() ? QStringLiteral("xcb") : platform;
    // An empty list means the toolkit found no plug-ins at all, which gets its own wording.
    if (available.isEmpty())
        return TranslateNow("TDisplay",
                            QT_TRANSLATE_NOOP("TDisplay",
                                              "kelvarin: the windowing platform \"%1\" cannot be started: no platform "
                                              "plug-in is installed (on Debian the package libqt6gui6 has them)"))
            .arg(name);
    return TranslateNow("TDisplay", QT_TRANSLATE_NOOP("TDisplay", "kelvarin: the windowing platform \"%1\" cannot be "
                                                                  "started: its plug-in is missing or does not load; "
                                                                  "installed are %2"))
        .arg(name, available);
}

QString UnreachableDisplayText(const QString& display)
{
    return TranslateNow("TDisplay", QT_TRANSLATE_NOOP("TDisplay", "kelvarin: cannot connect to the display \"%1\": %2"))
        .arg(display, TranslateNow("TDisplay", Advice));
}

int CheckDisplay(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (const QString text = NoDisplayText(arguments, environment); !text.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return 1;
    }
    // Stored before the handler goes in, because WatchStart reads both when it reports.
    Platform = ChosenPlatform(arguments, environment);
    Display = DisplayName(arguments, environment);
    PreviousHandler = qInstallMessageHandler(WatchStart);
    bWatching = true;
    // -1 tells main to go on and create the application.
    return -1;
}

void DisplayReached()
{
    if (!bWatching)
        return;
    bWatching = false;
    // The earlier handler is restored before the held messages are flushed; Flush calls it
    // directly anyway.
    qInstallMessageHandler(PreviousHandler);
    Flush();
}
