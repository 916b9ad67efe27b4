#pragma once

#include <QObject>

class QWidget;

// A ring three pixels wide (at 96 dpi) in the highlight colour around the
// control that has the keyboard focus: the style's one-pixel outline is lost
// on a projector. Installed on each control it marks; the control draws
// itself first, the ring goes over its edge.
class TFocusRing : public QObject {
    Q_OBJECT
public:
    explicit TFocusRing(QObject* parent = nullptr) : QObject(parent) {}
    // Marks the control while it has the focus.
    void Mark(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
