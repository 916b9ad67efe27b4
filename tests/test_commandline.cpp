// The command line: --help and --version answer and end with 0, also where
// there is no display; a mistake is named and ends with 2; the toolkit's own
// options pass through to it. Without a display the windows are not tried:
// one line says so and the program ends with 1, as it does for a display it
// cannot reach or a platform plug-in it cannot start.
#include "app/commandline.h"
#include "app/display.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Tests ParseCommandLine and NoDisplayText in process, and also starts the built program
// KELVARIN_PROGRAM as a child process to check its exit codes and output streams.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("run");
        QTest::addColumn<int>("exitCode");
        // Each piece must be found in the parsed text, and each search starts where the previous
        // piece began, so the pieces must appear in the listed order.
        QTest::addColumn<QStringList>("said");   // pieces of the text, in order

        // Fragments that any help text must contain, in this order.
        const QStringList help = {"Usage: kelvarin [options]", "555 timer", "-h, --help", "-v, --version",
                                  "--self-test"};
        // No arguments: the windows start, with exit code 0 and no text.
        QTest::newRow("nothing") << QStringList{} << true << 0 << QStringList{};
        QTest::newRow("--help") << QStringList{"--help"} << false << 0 << help;
        QTest::newRow("-h") << QStringList{"-h"} << false << 0 << help;
        QTest::newRow("-?") << QStringList{"-?"} << false << 0 << help;
        // KELVARIN_PROJECT_VERSION is pasted into the string literal. The version text must match
        // from its first character and end with a newline.
        const QStringList version = {"Kelvarin " KELVARIN_PROJECT_VERSION "\n"};
        QTest::newRow("--version") << QStringList{"--version"} << false << 0 << version;
        QTest::newRow("-v") << QStringList{"-v"} << false << 0 << version;
        // The self-test neither runs the windows nor prints text at parse time; parse checks
        // bSelfTest only for this row's tag.
        QTest::newRow("--self-test") << QStringList{"--self-test"} << false << 0 << QStringList{};
        QTest::newRow("unknown long") << QStringList{"--colour"} << false << 2
                                      << QStringList{"kelvarin: unknown option \"--colour\"\n", "--help"};
        QTest::newRow("unknown short") << QStringList{"-x"} << false << 2
                                       << QStringList{"kelvarin: unknown option \"-x\"\n", "--help"};
        // A mistake outweighs --help: the result is exit code 2 and an error naming the bad
        // option.
        QTest::newRow("unknown beside help") << QStringList{"--help", "--colour"} << false << 2
                                             << QStringList{"unknown option \"--colour\""};
        QTest::newRow("argument") << QStringList{"circuit.txt"} << false << 2
                                  << QStringList{"kelvarin: unexpected argument \"circuit.txt\""};
        // A single dash followed by a word is not split into short options; the whole word is
        // named as unknown.
        QTest::newRow("single-dash word") << QStringList{"-colour"} << false << 2
                                          << QStringList{"kelvarin: unknown option \"-colour\"\n"};
        QTest::newRow("value to --version") << QStringList{"--version=2"} << false << 2
                                            << QStringList{"kelvarin: unexpected value after \"--version\"\n"};
        // "-style" is a toolkit option that takes a value. Without one it is an error of ours with
        // exit code 2.
        QTest::newRow("value missing") << QStringList{"-style"} << false << 2
                                       << QStringList{"kelvarin: missing value after \"-style\"\n"};
        // Toolkit options and their values pass through without text, and the windows still run.
        QTest::newRow("toolkit options") << QStringList{"-platform", "offscreen", "-style", "Fusion", "-reverse"}
                                         << true << 0 << QStringList{};
        // Our own options still take effect after toolkit options.
        QTest::newRow("toolkit option then ours") << QStringList{"-platform", "offscreen", "--version"} << false << 0
                                                  << version;
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, run);
        QFETCH(int, exitCode);
        QFETCH(QStringList, said);
        // The first list entry stands for the program path, as in argv; only what follows is
        // parsed.
        const TCommandLine line = ParseCommandLine(QStringList{"/usr/local/bin/kelvarin"} + arguments);
        QCOMPARE(line.bRun, run);
        QCOMPARE(line.bSelfTest, QTest::currentDataTag() == QByteArray("--self-test"));
        QCOMPARE(line.exitCode, exitCode);
        qsizetype from = 0;
        for (const QString& piece : said) {
            // indexOf returns -1 when the piece is missing. That fails the check below, which
            // prints the whole text.
            from = line.text.indexOf(piece, from);
            QVERIFY2(from >= 0, qPrintable(QStringLiteral("\"%1\" not in:\n%2").arg(piece, line.text)));
        }
        // The toolkit's options are not ours to explain.
        QVERIFY(!line.text.contains("platform"));
    }

    // The built program itself, with no display of any kind.
    void withoutDisplay_data()
    {
        // out and err are prefixes that each stream must start with. An empty value means the
        // stream must be completely empty.
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("--help") << "--help" << 0 << "Usage: kelvarin [options]" << "";
        // Started in the empty folder, with XDG paths pointing at nothing, the self-test finds no
        // table and ends with 1, naming the file.
        QTest::newRow("--self-test, no data") << "--self-test" << 1 << "" << "kelvarin: File not found: resistors.txt (looked in ";
        QTest::newRow("--version") << "--version" << 0 << "Kelvarin " KELVARIN_PROJECT_VERSION "\n" << "";
        QTest::newRow("unknown") << "--bogus" << 2 << "" << "kelvarin: unknown option \"--bogus\"\n";
    }

    void withoutDisplay()
    {
        QFETCH(QString, argument);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcess program;
        // Prepare removes every display variable and points the data lookup at folders that do not
        // exist, so none of these runs can open windows or find data.
        Prepare(program, empty.path());
        program.start(QStringLiteral(KELVARIN_PROGRAM), {argument});
        // Waits at most 20 seconds; a hang fails here.
        QVERIFY(program.waitForFinished(20000));
        const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
        // NormalExit rules out a crash or abort, so the exit code below is the program's own.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        if (out.isEmpty())
            QVERIFY(stdOut.isEmpty());
        else
            QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
        if (err.isEmpty())
            QVERIFY2(stdErr.isEmpty(), qPrintable(stdErr));
        else
            QVERIFY2(stdErr.startsWith(err), qPrintable(stdErr));
    }

    // NoDisplayText returns an empty string when windows can be tried, and a one-line refusal
    // otherwise. refused expects the refusal.
    void displayNeeded_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");   // NAME=value
        QTest::addColumn<bool>("refused");
        QTest::newRow("nothing") << QStringList{} << QStringList{} << true;
        QTest::newRow("X11 display") << QStringList{} << QStringList{"DISPLAY=:0"} << false;
        QTest::newRow("Wayland display") << QStringList{} << QStringList{"WAYLAND_DISPLAY=wayland-0"} << false;
        // A DISPLAY that is set but empty counts as no display.
        QTest::newRow("empty DISPLAY") << QStringList{} << QStringList{"DISPLAY="} << true;
        QTest::newRow("-display") << QStringList{"-display", ":1"} << QStringList{} << false;
        // Choosing xcb, or a list that ends in xcb, without a display variable is refused.
        QTest::newRow("xcb chosen") << QStringList{} << QStringList{"QT_QPA_PLATFORM=xcb"} << true;
        QTest::newRow("Wayland, then X11") << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland;xcb"} << true;
        // offscreen and vnc need no display, whether they are chosen by the environment or by
        // argument.
        QTest::newRow("offscreen chosen") << QStringList{} << QStringList{"QT_QPA_PLATFORM=offscreen"} << false;
        QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << QStringList{} << false;
        QTest::newRow("--platform vnc") << QStringList{"--platform", "vnc:size=800x600"} << QStringList{} << false;
        // A -platform argument outweighs QT_QPA_PLATFORM: xcb is chosen over offscreen and so is
        // refused.
        QTest::newRow("argument over environment")
            << QStringList{"-platform", "xcb"} << QStringList{"QT_QPA_PLATFORM=offscreen"} << true;
    }

    void displayNeeded()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(bool, refused);
        // A default QProcessEnvironment is empty, so only the row's variables are seen, not those
        // of the machine running the test.
        QProcessEnvironment variables;
        for (const QString& setting : environment)
            variables.insert(setting.section('=', 0, 0), setting.section('=', 1));
        const QString text = NoDisplayText(QStringList{"kelvarin"} + arguments, variables);
        QCOMPARE(!text.isEmpty(), refused);
        if (refused) {
            // The refusal is a single line and names xvfb-run as a way to start the program.
            QVERIFY2(text.startsWith("kelvarin: there is no display to show the windows on: "), qPrintable(text));
            QVERIFY(text.contains("xvfb-run kelvarin"));
            QVERIFY(!text.contains('\n'));
        }
    }

    // The built program without a display, or with one it cannot reach: one
    // line on standard error and 1, not the toolkit's abort.
    void startsWithoutDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("said");
        QTest::newRow("none") << QStringList{} << "" << "kelvarin: there is no display to show the windows on: ";
        // A display number with no server behind it: the program must report that it cannot
        // connect, instead of letting the toolkit abort.
        QTest::newRow("DISPLAY not there") << QStringList{} << ":65000"
                                           << "kelvarin: cannot connect to the display \":65000\": ";
        // Here DISPLAY stays unset; the unreachable display comes only from the -display argument.
        QTest::newRow("-display not there") << QStringList{"-display", ":65001"} << ""
                                            << "kelvarin: cannot connect to the display \":65001\": ";
    }

    void startsWithoutDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, display);
        QFETCH(QString, said);
        QTemporaryDir work;
        // The data files go into the working folder, which lookup tries first, so a missing file
        // cannot be what ends the run.
        for (const char* name : {"resistors.txt", "help.html"})
            QVERIFY(QFile::copy(QStringLiteral(KELVARIN_DATA_DIR "/") + name, QDir(work.path()).filePath(name)));
        QProcess program;
        Prepare(program, work.path());
        // Prepare removed DISPLAY; it is set again only for rows that name one.
        if (!display.isEmpty()) {
            QProcessEnvironment environment = program.processEnvironment();
            environment.insert("DISPLAY", display);
            program.setProcessEnvironment(environment);
        }
        program.start(QStringLiteral(KELVARIN_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(20000));
        const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QVERIFY2(stdErr.startsWith(said), qPrintable(stdErr));
        // Exactly one newline: a single line, ending with the quoted xvfb-run hint.
        QCOMPARE(stdErr.count('\n'), 1);
        QVERIFY(stdErr.endsWith("\"xvfb-run kelvarin\"\n"));
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }

    // A platform plug-in that is not there: one line that names it and the
    // installed ones, and 1, also where a display is named.
    void unknownPlatform_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");   // NAME=value
        QTest::newRow("QT_QPA_PLATFORM") << QStringList{} << QStringList{"QT_QPA_PLATFORM=bogus"};
        QTest::newRow("-platform") << QStringList{"-platform", "bogus"} << QStringList{};
        // An unknown plug-in is reported even when DISPLAY names a display.
        QTest::newRow("with a display") << QStringList{} << QStringList{"QT_QPA_PLATFORM=bogus", "DISPLAY=:65002"};
    }

    void unknownPlatform()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QProcess program;
        Prepare(program, empty.path());
        // Starts from Prepare's cleaned environment and adds the row's variables on top.
        QProcessEnvironment variables = program.processEnvironment();
        for (const QString& setting : environment)
            variables.insert(setting.section('=', 0, 0), setting.section('=', 1));
        program.setProcessEnvironment(variables);
        program.start(QStringLiteral(KELVARIN_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(20000));
        const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QVERIFY2(stdErr.startsWith("kelvarin: the windowing platform \"bogus\" cannot be started: "), qPrintable(stdErr));
        // The message lists the installed plug-ins, and offscreen and xcb are expected among them.
        QVERIFY2(stdErr.contains("offscreen") && stdErr.contains("xcb"), qPrintable(stdErr));
        QCOMPARE(stdErr.count('\n'), 1);
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }

    // The self-test reads the table the start-up reads and calculates with it.
    void selfTestWithData()
    {
        QTemporaryDir work;
        for (const char* name : {"resistors.txt", "help.html"})
            QVERIFY(QFile::copy(QStringLiteral(KELVARIN_DATA_DIR "/") + name, QDir(work.path()).filePath(name)));
        QProcess program;
        Prepare(program, work.path());
        program.start(QStringLiteral(KELVARIN_PROGRAM), {"--self-test"});
        QVERIFY(program.waitForFinished(20000));
        // Read as UTF-8 because the output contains Ω.
        const QString stdOut = QString::fromUtf8(program.readAllStandardOutput());
        QCOMPARE(program.exitCode(), 0);
        // The self-test prints the path of the table it read, here the copy in the working folder.
        QVERIFY2(stdOut.contains(QDir(work.path()).filePath("resistors.txt")), qPrintable(stdOut));
        // A result worked out from that table.
        QVERIFY2(stdOut.contains("R = 91 kΩ"), qPrintable(stdOut));

        // A table it cannot read fails the self-test.
        QFile bad(QDir(work.path()).filePath("resistors.txt"));
        // Truncate replaces the copied table with a line that is not an integer.
        QVERIFY(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write("10\nabc\n");
        bad.close();
        // The same QProcess is started again after the first run finished, with the same
        // environment and working folder.
        program.start(QStringLiteral(KELVARIN_PROGRAM), {"--self-test"});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 1);
        // The error names the text that failed to read.
        QVERIFY(QString::fromUtf8(program.readAllStandardError()).contains("\"abc\" is an invalid integer"));
    }

private:
    // Shared by all tests. It serves as an empty working folder, and Prepare points the XDG data
    // paths at its "home" and "system" subfolders, which are never created.
    QTemporaryDir empty;

    // No display of any kind, no installed copy of the data files, an empty working folder.
    void Prepare(QProcess& program, const QString& folder)
    {
        // Starts from the test's own environment so that other variables, such as PATH, still
        // reach the program.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        // Redirecting both XDG variables keeps any installed data files from being found.
        environment.insert("XDG_DATA_HOME", QDir(empty.path()).filePath("home"));
        environment.insert("XDG_DATA_DIRS", QDir(empty.path()).filePath("system"));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(folder);
    }
};

// Creates a QCoreApplication only, so the test itself runs without a display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
