#pragma once

#include <QString>
#include <QStringList>

// The folders the data files (resistors.txt, help.html) are looked up in,
// first match wins: the working folder, so a program started beside its
// files keeps using them; share/kelvarin beside the program's bin/ folder,
// so an installed program finds its own files under any prefix; then the
// standard data folders (~/.local/share/kelvarin, /usr/share/kelvarin, ...).
// programFolder is the folder of the executable.
QStringList DataFolders(const QString& programFolder);
QStringList DataFolders();

// The absolute path of the first folder that holds the file, or an empty
// string when none does.
QString FindDataFile(const QString& name, const QStringList& folders);

// As FindDataFile over DataFolders(), but a file that is nowhere raises
// EInOutError: "File not found: <name> (looked in <folder>, <folder>, ...)".
QString DataFilePath(const QString& name, const QStringList& folders);
QString DataFilePath(const QString& name);
