#include "ui/framepacer.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

TFramePacer::TFramePacer(QWidget* widget) : QObject(widget), pWidget(widget)
{
    tiNextFrame = new QTimer(this);
    tiNextFrame->setSingleShot(true);
    tiNextFrame->setTimerType(Qt::PreciseTimer);
    connect(tiNextFrame, &QTimer::timeout, pWidget, qOverload<>(&QWidget::update));
    widget->installEventFilter(this);
}

TFramePacer* TFramePacer::Of(QWidget* widget)
{
    if (auto* pacer = widget->findChild<TFramePacer*>(QString(), Qt::FindDirectChildrenOnly))
        return pacer;
    return new TFramePacer(widget);
}

void TFramePacer::Change(const std::function<void()>& change)
{
    const bool inFrame = tPainted.isValid() && tPainted.elapsed() < FrameMs;
    if (!inFrame && !tiNextFrame->isActive()) {
        change();
        return;
    }
    // The change's own request for a repaint is dropped (only the request:
    // the widget stays paintable) and the next frame repaints it.
    const bool held = pWidget->testAttribute(Qt::WA_UpdatesDisabled);
    pWidget->setAttribute(Qt::WA_UpdatesDisabled, true);
    change();
    pWidget->setAttribute(Qt::WA_UpdatesDisabled, held);
    if (!tiNextFrame->isActive())
        tiNextFrame->start(inFrame ? static_cast<int>(FrameMs - tPainted.elapsed()) : 0);
}

bool TFramePacer::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        tPainted.start();
    return false;
}
