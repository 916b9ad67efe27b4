/*
 * Holds back a widget's repaints. The filter records each Paint event, Hold turns updates off
 * until a frame has passed since that paint, and the single-shot timer turns them back on.
 */
#include "ui/framerate.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

TFrameRate::TFrameRate(QWidget* widget) : QObject(widget), pWidget(widget)
{
    tiNextFrame = new QTimer(this);
    tiNextFrame->setSingleShot(true);
    // Updates allowed again paint the widget as it is now.
    connect(tiNextFrame, &QTimer::timeout, this, [this] { pWidget->setUpdatesEnabled(true); });
    widget->installEventFilter(this);
}

TFrameRate* TFrameRate::Of(QWidget* widget)
{
    if (auto* rate = widget->findChild<TFrameRate*>(QString(), Qt::FindDirectChildrenOnly))
        return rate;
    return new TFrameRate(widget);
}

void TFrameRate::Hold()
{
    // No hold while one is running, before the first paint, or once a frame has passed; a paint 5
    // ms ago delays updates for 15 ms.
    if (tiNextFrame->isActive() || !tPainted.isValid() || tPainted.elapsed() >= FrameMs)
        return;
    pWidget->setUpdatesEnabled(false);
    tiNextFrame->start(static_cast<int>(FrameMs - tPainted.elapsed()));
}

bool TFrameRate::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        tPainted.start();
    return false;
}
