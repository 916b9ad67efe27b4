#pragma once

#include <QElapsedTimer>
#include <QObject>

class QTimer;
class QWidget;

// A widget that may change at every 1 ms tick, faster than any screen shows:
// it is painted at most once a frame, with what it shows at that moment.
// Whatever it shows is always current; only its painting waits.
class TFrameRate : public QObject {
    Q_OBJECT
public:
    // The one of the widget, made at the first call.
    static TFrameRate* Of(QWidget* widget);

    // Before a change: within a frame of the last paint, the widget's
    // updates wait for the next frame.
    void Hold();

    // 50 paints a second at most: a field whose hundredths move every 10 ms
    // shows every other value.
    static constexpr int FrameMs = 20;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TFrameRate(QWidget* widget);

    QWidget* pWidget;
    QElapsedTimer tPainted;
    QTimer* tiNextFrame;
};
