#pragma once

// Shared by the window tests: the real program started in a working
// directory of its own, and helpers to wait and to answer modal boxes.

#include "app/orvex.h"
#include "app/startup.h"
#include "circuits/astable.h"
#include "circuits/bistable.h"
#include "circuits/monostable.h"
#include "core/formatting.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Waits on the event loop, so timers run; accurate to the timer, unlike qWait.
inline void WaitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits until the condition holds or the time is up; returns the condition.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 2000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        WaitMs(1);
    }
    return true;
}

struct TBoxRecord {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString focus;   // objectName of the focused widget when the box was shown
};

// Closes every modal message box that opens while it lives, as a user
// pressing OK would, and records what each one said.
class TBoxAnswerer {
public:
    explicit TBoxAnswerer(std::function<void(QMessageBox*)> answer = {}) : fAnswer(std::move(answer))
    {
        tPoll.setInterval(5);
        QObject::connect(&tPoll, &QTimer::timeout, [this] { Poll(); });
        tPoll.start();
    }

    QList<TBoxRecord> boxes;

private:
    void Poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == pLast)
            return;
        pLast = box;
        QWidget* focused = QApplication::focusWidget();
        boxes.append({box->windowTitle(), box->text(), box->icon(),
                      focused && focused != box && !box->isAncestorOf(focused) ? focused->objectName() : sFocusBefore});
        if (fAnswer)
            fAnswer(box);
        else if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    }

    std::function<void(QMessageBox*)> fAnswer;
    QTimer tPoll;
    QPointer<QMessageBox> pLast;   // a box made later at the same address is a new box
    QString sFocusBefore;
};

// The program's working directory for the tests, with the shipped data files.
inline std::unique_ptr<QTemporaryDir> MakeWorkingDirectory(bool withResistors = true)
{
    auto dir = std::make_unique<QTemporaryDir>();
    if (withResistors)
        QFile::copy(QStringLiteral(KELVARIN_DATA_DIR "/resistors.txt"), dir->filePath(QStringLiteral("resistors.txt")));
    QFile::copy(QStringLiteral(KELVARIN_DATA_DIR "/help.html"), dir->filePath(QStringLiteral("help.html")));
    QDir::setCurrent(dir->path());
    return dir;
}

#define KELVARIN_GUI_TEST_MAIN(TestObject)                                                                            \
    int main(int argc, char** argv)                                                                                   \
    {                                                                                                                 \
        EnableScaling();                                                                                              \
        TApplication application(argc, argv);                                                                        \
        SetDecimalSeparator(".");                                                                                     \
        const auto workingDirectory = MakeWorkingDirectory();                                                         \
        CreateForms();                                                                                                \
        TestObject test;                                                                                              \
        return QTest::qExec(&test, argc, argv);                                                                       \
    }
