#include "ui/form.h"

#include "ui/activation.h"

#include <QEvent>
#include <QTimer>

TForm::TForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_QuitOnClose, false);
}

bool TForm::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (TakeActivation(this))
            FormActivate();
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
    if (!timer->isActive())
        timer->start();
}
