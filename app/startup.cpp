/*
 * Sets up the program up to its event loop and reports errors that escape event handlers.
 * StartProgram runs its steps in a fixed order: the scaling policy, the TApplication, the locale's
 * decimal separator, an optional prepare step, then CreateForms, which makes the main window first
 * and the circuit and scope windows after it. Errors caught in notify, in a create handler or
 * passed to the error reporter all go to HandleException, which may end the program; bTerminated
 * keeps Run from entering the loop after that.
 */
#include "app/startup.h"

#include "app/commandline.h"
#include "app/language.h"
#include "app/orvex.h"
#include "circuits/astable.h"
#include "circuits/bistable.h"
#include "circuits/monostable.h"
#include "scope/tolerances.h"
#include "scope/waveforms.h"
#include "core/formatting.h"
#include "ui/errortext.h"
#include "ui/messages.h"

#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <initializer_list>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("kelvarin"));
    setApplicationVersion(QString::fromLatin1(KelvarinVersion));
    // Docks and task bars match the windows to the desktop entry by this name.
    setDesktopFileName(QStringLiteral("org.kelvarin.Kelvarin"));
    setWindowIcon(ProgramIcon());
    InstallTranslations();
    // Errors reported outside event dispatch reach the same report through the application
    // instance.
    SetErrorReporter([](const std::exception* error) {
        static_cast<TApplication*>(QCoreApplication::instance())->HandleException(error);
    });
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        HandleException(&error);
    } catch (...) {
        HandleException(nullptr);
    }
    // Reached only after an exception, so the abandoned event counts as not handled.
    return false;
}

void TApplication::HandleException(const std::exception* error)
{
    // A fault that repeats at every timer tick must not stack up boxes: while
    // one report is open, further errors only abandon their events.
    if (bReporting)
        return;
    bReporting = true;
    const QString text = ErrorText(error);
    // The report's answer decides whether the program ends; the flag is cleared first so that a
    // later error can be reported again.
    const bool end = ShowErrorReport(activeWindow(), text);
    bReporting = false;
    if (end) {
        bTerminated = true;
        exit(1);
    }
}

int TApplication::Run()
{
    // exit() called before exec() does not stop a later exec(), so an end chosen during
    // CreateForms is kept in bTerminated and the loop is skipped.
    return bTerminated ? 1 : exec();
}

QIcon ProgramIcon()
{
    // Rendered here rather than left to an icon plug-in that may be missing.
    QSvgRenderer renderer(QStringLiteral(":/kelvarin.svg"));
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        // The SVG is scaled to fill each square pixmap; end() finishes the drawing before the
        // pixmap is added to the icon.
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void EnableScaling()
{
    // PassThrough keeps fractional factors such as 1.25 instead of rounding them to whole numbers.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void UseLocaleDecimalSeparator()
{
    SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
}

namespace {

// An exception from one FormCreate is reported here, and creation goes on with the next window.
template <class Handler>
void RunCreateHandler(Handler handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        static_cast<TApplication*>(QCoreApplication::instance())->HandleException(&error);
    }
}

} // namespace

void CreateForms()
{
    // The main window comes first; if the user ends the program, the circuit-window pointers are
    // left unassigned, and BuildCircuitWindows tests each one before use.
    fOrvex = new TfOrvex;
    RunCreateHandler([] { fOrvex->FormCreate(); });
    // The user may end the program from the report of a bad resistors.txt.
    if (static_cast<TApplication*>(QCoreApplication::instance())->Terminated())
        return;
    fBistable = new TfBistable;
    RunCreateHandler([] { fBistable->FormCreate(); });
    fMonoStable = new TfMonoStable;
    RunCreateHandler([] { fMonoStable->FormCreate(); });
    fAstable = new TfAstable;
    RunCreateHandler([] { fAstable->FormCreate(); });
    fWaveforms = new TfWaveforms;
    fWaveforms->Watch(fMonoStable);
    fWaveforms->Watch(fAstable);
    fTolerance = new TfTolerance;
    fTolerance->Watch(fMonoStable);
    fTolerance->Watch(fAstable);
}

void BuildCircuitWindows()
{
    for (TForm* form : std::initializer_list<TForm*>{fBistable, fMonoStable, fAstable})
        if (form)
            form->EnsureBuilt();
}

std::unique_ptr<TApplication> StartProgram(int& argc, char** argv, const std::function<void()>& prepare)
{
    EnableScaling();
    auto application = std::make_unique<TApplication>(argc, argv);
    UseLocaleDecimalSeparator();
    // prepare runs after the locale's separator is read, so it can replace it, and before the
    // windows exist, so a working folder it sets is in force when resistors.txt is read.
    if (prepare)
        prepare();
    CreateForms();
    return application;
}
