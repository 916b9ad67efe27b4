#include "app/startup.h"

#include "app/orvex.h"
#include "circuits/astable.h"
#include "circuits/bistable.h"
#include "circuits/monostable.h"
#include "circuits/waveforms.h"
#include "core/formatting.h"
#include "ui/messages.h"

#include <QLocale>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("kelvarin"));
    setApplicationVersion(QStringLiteral("1.0"));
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
    return false;
}

void TApplication::HandleException(const std::exception* error)
{
    // A fault that repeats at every timer tick must not stack up boxes: while
    // one report is open, further errors only abandon their events.
    if (bReporting)
        return;
    bReporting = true;
    const QString text = error ? QString::fromUtf8(error->what()) : tr("Unknown error");
    const bool end = ShowErrorReport(activeWindow(), text);
    bReporting = false;
    if (end) {
        bTerminated = true;
        exit(1);
    }
}

int TApplication::Run()
{
    return bTerminated ? 1 : exec();
}

void EnableScaling()
{
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void UseLocaleDecimalSeparator()
{
    SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());
}

namespace {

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
}
