/*
 * Builds each window's controls only the first time it is made visible. When TakeActivation
 * allows, activation runs FormActivate with rebuilding flagged. Any exception from FormActivate
 * goes to the error report and not into the toolkit.
 */
#include "ui/form.h"

#include "ui/accessible.h"
#include "ui/activation.h"
#include "ui/messages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

TForm::TForm(const char* name, const char* caption, QSize client, QPoint position)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    // Closing this window does not count toward quitting the application when the last window
    // closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QCoreApplication::translate("TForm", caption));
    setFont(DesignFont(17));
    SetClientSize(this, client.width(), client.height());
    PlaceOnScreen(this, position.x(), position.y());
}

void TForm::EnsureBuilt()
{
    if (bBuilt)
        return;
    // The flag is set before building, so a call from inside BuildContents returns at once and
    // does not build twice.
    bBuilt = true;
    BuildContents();
}

void TForm::setVisible(bool visible)
{
    // Made before it is shown, the controls are shown with the window.
    if (visible)
        EnsureBuilt();
    QWidget::setVisible(visible);
}

void TForm::BuildForm(std::span<const TDesignRow> design, std::span<const TAccessibleText> accessible)
{
    BuildDesign(this, design);
    DescribeControls(this, accessible);
}

bool TForm::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        KeepOnScreen(this);
        if (TakeActivation(this)) {
            SetRebuilding(true);
            Guarded(this, &TForm::FormActivate)();
            SetRebuilding(false);
            TellFocusAfterActivation(this);
        }
        break;
    case QEvent::Hide:
        ReleaseActivation(this);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void EnableTimer(QTimer* timer)
{
    // start() on a running timer would restart its interval, so the timer is started only when it
    // is stopped.
    if (!timer->isActive())
        timer->start();
}
