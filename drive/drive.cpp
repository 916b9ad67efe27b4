/*
 * Fills a named line edit or clicks a named button, and runs a local event loop until a precise
 * single-shot timer quits it.
 */
#include "drive/drive.h"

#include "ui/design.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

void Type(QWidget* form, const char* name, const QString& text)
{
    Control<QLineEdit>(form, name)->setText(text);
}

void Click(QWidget* form, const char* name)
{
    Control<QPushButton>(form, name)->click();
}

void WaitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
