#pragma once

#include <QString>

#include <exception>

class QWidget;

enum class TMessageKind { Error, Warning, Information };

// A modal message box with one OK button; returns when the user closes it.
void ShowMessage(QWidget* parent, const QString& caption, const QString& text, TMessageKind kind);

// The general error report: the error's text, and the choice to go on or to
// end the program. Returns true when the user ends it.
bool ShowErrorReport(QWidget* parent, const QString& text);

// The general error report the application installs: it shows an error
// that left a handler, and the user goes on or ends the program.
using TErrorReporter = void (*)(const std::exception* error);
void SetErrorReporter(TErrorReporter reporter);
void ReportError(const std::exception* error);

// A handler for connect() that hands its errors to the general error report
// itself: the toolkit's own code is not built to pass exceptions through, so
// none may leave a handler into it. The event is abandoned; the program goes on.
template <class Object, class... Args>
auto Guarded(Object* object, void (Object::*handler)(Args...))
{
    return [object, handler](Args... args) {
        try {
            (object->*handler)(args...);
        } catch (const std::exception& error) {
            ReportError(&error);
        } catch (...) {
            ReportError(nullptr);
        }
    };
}
