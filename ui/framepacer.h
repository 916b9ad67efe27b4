#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QTimer;
class QWidget;

// What changes at every 1 ms tick (a running time, an LED) changes faster
// than any screen shows: a window repaints such widgets at most once a
// frame, 50 times a second, all in one go. Their state is always current; a
// change that comes a frame or more after the window's last paint is painted
// at once, with whatever waited; one within the frame is painted at its end
// unless a later change has painted it first, and whatever repaints the
// window meanwhile draws the widget as it is.
class TFramePacer : public QObject {
    Q_OBJECT
public:
    // The one of the widget's window, made at the first call.
    static TFramePacer* Of(QWidget* widget);

    // Makes a change of the widget that asks for a repaint.
    void Change(QWidget* widget, const std::function<void()>& change);

    static constexpr int FrameMs = 20;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TFramePacer(QWidget* window);
    void PaintWaiting();

    QElapsedTimer tPainted;
    QTimer* tiFrameEnd;
    QList<QPointer<QWidget>> lWaiting;
};
