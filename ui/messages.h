#pragma once

#include <QString>

class QWidget;

enum class TMessageKind { Error, Warning, Information };

// A modal message box with one OK button; returns when the user closes it.
void ShowMessage(QWidget* parent, const QString& caption, const QString& text, TMessageKind kind);

// The general error report: the error's text, and the choice to go on or to
// end the program. Returns true when the user ends it.
bool ShowErrorReport(QWidget* parent, const QString& text);
