#pragma once

#include "core/wavetrace.h"

#include <QPixmap>
#include <QWidget>

// The two traces of a circuit's record on one time axis: the capacitor
// voltage (pins 2 and 6) above, the output (pin 3) below, both in volts.
// The axis scrolls with the clock while the circuit runs and stands still at
// the end of the last run; a frozen plot keeps its picture while the record
// goes on.
class TWavePlot : public QWidget {
    Q_OBJECT
public:
    explicit TWavePlot(QWidget* parent = nullptr);

    // The record to draw, or none; it must outlive the plot or be replaced.
    void SetTrace(const TWaveTrace* trace);
    void SetFrozen(bool frozen);
    bool Frozen() const { return bFrozen; }
    // Repaints when the picture can have changed: while the circuit runs, or
    // when the record changed. Returns whether it asked for a repaint.
    bool Refresh();

    // The time range in view, in the clock's milliseconds.
    double ViewEndMs() const;
    double ViewSpanMs() const;
    // Where a time and a voltage are drawn in each of the two panels.
    QPointF CapacitorPoint(double ms, double volts) const;
    QPointF OutputPoint(double ms, double volts) const;
    // What a screen reader says of the picture now.
    QString Describe() const;

    static const QColor CapacitorColor;
    static const QColor OutputColor;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TWaveTrace* Shown() const { return bFrozen ? &tFrozen : pTrace; }
    QRectF CapacitorPanel() const;
    QRectF OutputPanel() const;
    double X(double ms) const;
    void DrawBackground();
    void DrawPanel(class QPainter& painter, const QRectF& panel, const QString& title,
                   std::initializer_list<double> ticks) const;
    void DrawTimeAxis(QPainter& painter) const;
    void DrawTraces(QPainter& painter) const;

    // What does not move, drawn once per size.
    QPixmap pBackground;
    const TWaveTrace* pTrace = nullptr;
    TWaveTrace tFrozen;
    double dFrozenEnd = 0;
    bool bFrozen = false;
    std::uint64_t iDrawnRevision = 0;
    bool bDrawnRunning = false;
    int iUndescribed = 0;
};
