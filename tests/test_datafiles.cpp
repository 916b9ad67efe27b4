// Where the program finds resistors.txt and help.html: the working folder,
// then share/kelvarin beside the program's bin/ folder, then the standard
// data folders; and what it says when the file is nowhere.
#include "app/datafiles.h"
#include "core/errors.h"
#include "ui/errortext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Builds a folder tree under a temporary root: a work folder, prefix/bin beside
// prefix/share/kelvarin, and home and system data folders. The XDG variables and the current
// directory are pointed into that tree before the tests run.
class TestDataFiles : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    // The working folder and the two XDG values held before the tests, so cleanupTestCase can put
    // them back.
    QString previousDir;
    QByteArray dataHome, dataDirs;

    QString Folder(const QString& name) const { return root.filePath(name); }

    // The folders a program in <root>/prefix/bin sees, started in <root>/work.
    QStringList Folders() const { return DataFolders(Folder("prefix/bin")); }

    // Writes the folder's name into the file, so any copy found shows where it came from. An open
    // failure records a test failure; a short write returns false.
    [[nodiscard]] bool Put(const QString& folder, const QString& name)
    {
        QFile file(QDir(Folder(folder)).filePath(name));
        if (!file.open(QIODevice::WriteOnly)) {
            QTest::qFail(qPrintable(QStringLiteral("cannot write %1").arg(file.fileName())), __FILE__, __LINE__);
            return false;
        }
        return file.write(folder.toUtf8()) == folder.toUtf8().size();
    }

private slots:
    // The old values are saved before being overwritten; the current directory changes only after
    // the tree exists.
    void initTestCase()
    {
        QVERIFY(root.isValid());
        for (const char* folder : {"work", "prefix/bin", "prefix/share/kelvarin", "home/kelvarin", "system/kelvarin"})
            QVERIFY(QDir(root.path()).mkpath(folder));
        previousDir = QDir::currentPath();
        dataHome = qgetenv("XDG_DATA_HOME");
        dataDirs = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_HOME", QFile::encodeName(Folder("home")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(Folder("system")));
        QDir::setCurrent(Folder("work"));
    }

    void cleanupTestCase()
    {
        QDir::setCurrent(previousDir);
        qputenv("XDG_DATA_HOME", dataHome);
        qputenv("XDG_DATA_DIRS", dataDirs);
    }

    // The working folder appears canonicalised, so any symbolic link in the temporary path is
    // resolved. The other folders stay as they are built.
    void foldersInOrder()
    {
        const QStringList expected = {
            QDir(Folder("work")).canonicalPath(), Folder("prefix/share/kelvarin"), Folder("home/kelvarin"),
            Folder("system/kelvarin"),
        };
        QCOMPARE(Folders(), expected);
        // The program's own folder is that of the executable, not the working folder.
        QCOMPARE(DataFolders().value(1),
                 QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/kelvarin"));
    }

    // Each row puts the file into some folders; the first in the order wins.
    void lookupOrder_data()
    {
        QTest::addColumn<QStringList>("holders");
        QTest::addColumn<QString>("found");
        const QStringList all = {"work", "prefix/share/kelvarin", "home/kelvarin", "system/kelvarin"};
        QTest::newRow("working folder wins") << all << "work";
        // mid(n) drops the first n holders, so the next folder in the lookup order must win.
        QTest::newRow("installed folder next") << all.mid(1) << "prefix/share/kelvarin";
        QTest::newRow("user data folder") << all.mid(2) << "home/kelvarin";
        QTest::newRow("system data folder") << all.mid(3) << "system/kelvarin";
        // The holders are listed out of order here; only the lookup order decides.
        QTest::newRow("installed before system") << QStringList{"system/kelvarin", "prefix/share/kelvarin"}
                                                 << "prefix/share/kelvarin";
    }

    void lookupOrder()
    {
        QFETCH(QStringList, holders);
        QFETCH(QString, found);
        for (const char* name : {"resistors.txt", "help.html"}) {
            const QString file = QString::fromLatin1(name);
            for (const QString& holder : holders)
                QVERIFY(Put(holder, file));
            const QString path = DataFilePath(file, Folders());
            // Compared canonically, because the working-folder entry is canonical while the row's
            // path is not.
            QCOMPARE(QFileInfo(path).canonicalFilePath(), QFileInfo(QDir(Folder(found)), file).canonicalFilePath());
            QVERIFY(QFileInfo(path).isAbsolute());
            // FindDataFile gives the same path as DataFilePath when the file exists.
            QCOMPARE(FindDataFile(file, Folders()), path);
            // Files are removed after each name so the next row starts with empty folders.
            for (const QString& holder : holders)
                QVERIFY(QFile::remove(QDir(Folder(holder)).filePath(file)));
        }
    }

    void folderOfTheSameNameIsSkipped()
    {
        // A directory named help.html in the working folder does not count as the file, and lookup
        // moves on to the next folder.
        QVERIFY(QDir(Folder("work")).mkdir("help.html"));
        QVERIFY(Put("prefix/share/kelvarin", "help.html"));
        QCOMPARE(FindDataFile("help.html", Folders()), QDir(Folder("prefix/share/kelvarin")).filePath("help.html"));
        QVERIFY(QDir(Folder("work")).rmdir("help.html"));
        QVERIFY(QFile::remove(QDir(Folder("prefix/share/kelvarin")).filePath("help.html")));
    }

    void missingFileNamesTheFileAndTheFolders()
    {
        // When nothing is found, FindDataFile returns an empty string while DataFilePath throws.
        QCOMPARE(FindDataFile("resistors.txt", Folders()), QString());
        try {
            DataFilePath("resistors.txt", Folders());
            QFAIL("no error for a missing file");
        } catch (const EInOutError& error) {
            // The message lists every folder searched, in lookup order.
            const QString expected = QStringLiteral("File not found: resistors.txt (looked in %1, %2, %3, %4)")
                                         .arg(QDir(Folder("work")).canonicalPath(), Folder("prefix/share/kelvarin"),
                                              Folder("home/kelvarin"), Folder("system/kelvarin"));
            QCOMPARE(ErrorText(error), expected);
        }
    }
};

QTEST_GUILESS_MAIN(TestDataFiles)
#include "test_datafiles.moc"
