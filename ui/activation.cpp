/*
 * Tracks the form that last took activation, so TakeActivation is true only when a different form
 * takes it.
 */
#include "ui/activation.h"

#include <QPointer>
#include <QWidget>

namespace {
// A QPointer, so a destroyed form resets it to null by itself.
QPointer<QWidget> lastActiveForm;
}

bool TakeActivation(QWidget* form)
{
    if (lastActiveForm == form)
        return false;
    lastActiveForm = form;
    return true;
}

void ReleaseActivation(QWidget* form)
{
    if (lastActiveForm == form)
        lastActiveForm = nullptr;
}

void ShowForm(QWidget* form)
{
    // A minimised window comes back as it was.
    form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
    form->show();
    form->raise();
    form->activateWindow();
}
