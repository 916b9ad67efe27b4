#include "ui/framepacer.h"

#include <QEvent>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {
constexpr char PacerKey[] = "kvFramePacer";
}

TFramePacer::TFramePacer(QWidget* window) : QObject(window)
{
    tiFrameEnd = new QTimer(this);
    tiFrameEnd->setSingleShot(true);
    tiFrameEnd->setTimerType(Qt::PreciseTimer);
    connect(tiFrameEnd, &QTimer::timeout, this, &TFramePacer::PaintWaiting);
    window->installEventFilter(this);
}

TFramePacer* TFramePacer::Of(QWidget* widget)
{
    // Asked at every change: the last window asked is remembered, as a
    // property is found by walking the names of all of a widget's own.
    static QPointer<QWidget> lastWindow;
    static QPointer<TFramePacer> lastPacer;
    QWidget* window = widget->window();
    if (window == lastWindow && lastPacer)
        return lastPacer;
    const QVariant known = window->property(PacerKey);
    auto* pacer = known.isValid() ? static_cast<TFramePacer*>(known.value<QObject*>()) : nullptr;
    if (!pacer) {
        pacer = new TFramePacer(window);
        window->setProperty(PacerKey, QVariant::fromValue<QObject*>(pacer));
    }
    lastWindow = window;
    lastPacer = pacer;
    return pacer;
}

void TFramePacer::Change(QWidget* widget, const std::function<void()>& change)
{
    // A change in the frame's last millisecond is painted with itself: the
    // 1 ms tick that brings it comes about as the frame ends.
    const bool inFrame = tPainted.isValid() && tPainted.nsecsElapsed() < (FrameMs - 1) * 1000000LL;
    if (!inFrame) {
        // Painted with this change, in this wake-up, whatever waited too.
        change();
        PaintWaiting();
        tiFrameEnd->stop();
        return;
    }
    // The change's own request for a repaint is dropped (only the request:
    // the widget stays paintable) and the end of the frame repaints it.
    const bool held = widget->testAttribute(Qt::WA_UpdatesDisabled);
    widget->setAttribute(Qt::WA_UpdatesDisabled, true);
    change();
    widget->setAttribute(Qt::WA_UpdatesDisabled, held);
    if (!lWaiting.contains(widget))
        lWaiting.append(widget);
    // A millisecond past the frame's end, so that a change brought by the
    // tick at its end paints first and this finds nothing waiting.
    if (!tiFrameEnd->isActive())
        tiFrameEnd->start(std::max(0, static_cast<int>(FrameMs + 1 - tPainted.elapsed())));
}

void TFramePacer::PaintWaiting()
{
    for (const QPointer<QWidget>& widget : std::as_const(lWaiting))
        if (widget)
            widget->update();
    lWaiting.clear();
}

bool TFramePacer::eventFilter(QObject*, QEvent* event)
{
    // The window's backing store is painted and flushed at this request.
    if (event->type() == QEvent::UpdateRequest)
        tPainted.start();
    return false;
}
