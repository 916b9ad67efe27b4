#pragma once

#include <QString>
#include <QStringList>

// The language Kelvarin speaks: the first of the user's interface languages
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that it has a catalogue for, or
// English, which needs none. "" stands for English.
QString ChooseLanguage(const QStringList& uiLanguages);

// Installs the chosen language's catalogue, and the toolkit's own (dialog
// buttons, the file dialog, the command-line parser's words) where Debian's
// Qt translations are installed. Needs the application object; does nothing
// in English.
void InstallTranslations();

// A text in the user's language before the application object has its
// catalogues (the messages about a missing display): read from the catalogue
// directly.
QString TranslateNow(const char* context, const char* source);
