#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>

class QTimer;
class QWidget;

// What changes at every 1 ms tick (a running time, an LED) changes faster
// than any screen shows: such a widget repaints at most once a frame, 50
// times a second. Its state is always current; a change within a frame of
// its last paint is painted at the next frame, and whatever repaints the
// window meanwhile draws the widget as it is.
class TFramePacer : public QObject {
    Q_OBJECT
public:
    // The one of the widget, made at the first call.
    static TFramePacer* Of(QWidget* widget);

    // Makes a change that asks for a repaint of the widget.
    void Change(const std::function<void()>& change);

    static constexpr int FrameMs = 20;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TFramePacer(QWidget* widget);

    QWidget* pWidget;
    QElapsedTimer tPainted;
    QTimer* tiNextFrame;
};
