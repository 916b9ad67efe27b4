#pragma once

#include <QApplication>
#include <QIcon>

#include <exception>
#include <functional>
#include <memory>

// The application object; its notify() holds the general error report, so an
// error that leaves any event handler abandons that event, is shown, and the
// user goes on or ends the program.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
    // Shows the general error report for an error caught outside the loop.
    void HandleException(const std::exception* error);
    bool Terminated() const { return bTerminated; }
    // Runs the event loop, unless the user has already ended the program.
    int Run();

private:
    bool bTerminated = false;
    bool bReporting = false;
};

// The program's icon, drawn from the built-in SVG at the usual sizes.
QIcon ProgramIcon();

// Turns on layout scaling; runs before the application object exists.
void EnableScaling();
// Reads the user's decimal separator once, for typed and shown numbers.
void UseLocaleDecimalSeparator();
// Creates fOrvex (loading the resistor table), then fBistable, fMonoStable
// and fAstable, hidden, and the waveform window that follows the last two.
void CreateForms();

// The circuit windows make their controls, if they have not yet.
void BuildCircuitWindows();

// The start-up sequence up to the event loop: layout scaling, the
// application object, the user's decimal separator, then `prepare` (where a
// test sets its own separator, style or working folder), then the windows.
// The application object lives as long as the returned pointer.
std::unique_ptr<TApplication> StartProgram(int& argc, char** argv, const std::function<void()>& prepare = {});
