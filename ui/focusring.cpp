/*
 * Paints the ring by filtering the paint events of marked controls that have the focus. The event
 * goes on to the control first, then the ring is drawn on top.
 */
#include "ui/focusring.h"

#include "ui/scale.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

void TFocusRing::Mark(QWidget* control)
{
    control->installEventFilter(this);
}

bool TFocusRing::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control || event->type() != QEvent::Paint || !control->hasFocus())
        return QObject::eventFilter(watched, event);
    // The control paints itself, then the ring goes over its edge.
    control->removeEventFilter(this);
    // The filter is removed first so that the resent event reaches the control and does not come
    // back here and recurse.
    QCoreApplication::sendEvent(control, event);
    control->installEventFilter(this);
    QPainter painter(control);
    const int width = std::max(2, Px(3));
    QPen pen(control->palette().color(QPalette::Highlight), width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on its path, so this inset keeps the whole ring inside the control.
    const double inset = width / 2.0;
    painter.drawRect(QRectF(control->rect()).adjusted(inset, inset, -inset, -inset));
    return true;
}
