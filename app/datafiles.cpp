/*
 * Builds the ordered list of folders where data files are looked up, and finds names in it.
 * DataFolders lists the candidates, FindDataFile returns the first folder that holds the file, and
 * DataFilePath turns a miss into an EInOutError that names every folder searched. The overloads
 * without folders take the program folder from the running application, and have none before one
 * exists.
 */
#include "app/datafiles.h"

#include "core/errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QStringList DataFolders(const QString& programFolder)
{
    // The working folder comes first. removeDuplicates keeps the first occurrence, so the search
    // order survives when folders coincide.
    QStringList folders{QDir::currentPath()};
    if (!programFolder.isEmpty())
        folders << QDir::cleanPath(programFolder + QStringLiteral("/../share/kelvarin"));
    // Named explicitly rather than AppDataLocation, which would put an
    // organisation name into the path if one were ever set.
    for (const QString& base : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir::cleanPath(base + QStringLiteral("/kelvarin"));
    folders.removeDuplicates();
    return folders;
}

QStringList DataFolders()
{
    // Before the application object exists, the share folder beside the program is left out of the
    // list.
    return DataFolders(QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString());
}

QString FindDataFile(const QString& name, const QStringList& folders)
{
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder), name);
        // A directory that happens to carry the name does not count as the file.
        if (file.exists() && !file.isDir())
            return file.absoluteFilePath();
    }
    return {};
}

QString DataFilePath(const QString& name, const QStringList& folders)
{
    const QString path = FindDataFile(name, folders);
    if (path.isEmpty())
        throw EInOutError(QCoreApplication::translate("DataFiles", "File not found: %1 (looked in %2)")
                              .arg(name, folders.join(QStringLiteral(", ")))
                              .toStdString());
    return path;
}

QString DataFilePath(const QString& name)
{
    return DataFilePath(name, DataFolders());
}
