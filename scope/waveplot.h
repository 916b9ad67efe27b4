#pragma once

#include "core/wavetrace.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

class QPainter;

// The traces of a circuit's record on one time axis: the capacitor voltage
// above, the output below, and for the monostable its trigger input at the
// bottom, all in volts. Triggered, each sweep starts a division before a
// rising edge of the output and the axis reads from that edge, so a steady
// oscillation stands still; rolling, the axis follows the clock. A frozen
// plot keeps its picture while the record goes on. Two cursors read the
// time between them and the capacitor voltage at each.
class TWavePlot : public QWidget {
    Q_OBJECT
public:
    explicit TWavePlot(QWidget* parent = nullptr);

    // The record to draw, or none; it must outlive the plot or be replaced.
    void SetTrace(const TWaveTrace* trace);
    void SetFrozen(bool frozen);
    bool Frozen() const { return bFrozen; }
    void SetTriggered(bool triggered);
    bool Triggered() const { return bTriggered; }
    // Repaints when the picture can have changed. Returns whether it asked
    // for a repaint.
    bool Refresh();

    // The time range in view and the time its axis reads from, in the
    // clock's milliseconds; the sweep's trigger when triggered.
    double ViewStartMs() const;
    double ViewEndMs() const;
    double ViewSpanMs() const { return ViewEndMs() - ViewStartMs(); }
    double OriginMs() const;
    std::optional<double> TriggerMs() const;
    double TimePerDivisionMs() const;
    // Until when the picture draws the record.
    double DrawnUntilMs() const;
    const TWaveTrace* Shown() const { return bFrozen ? &tFrozen : pTrace; }

    // Where a time and a voltage are drawn in each panel.
    QPointF CapacitorPoint(double ms, double volts) const;
    QPointF OutputPoint(double ms, double volts) const;
    QPointF TriggerPoint(double ms, double volts) const;

    // The cursors, in ms on the axis; none until the user places one.
    bool CursorsShown() const { return bCursors; }
    double CursorMs(int which) const { return dCursor[which]; }
    int ActiveCursor() const { return iActive; }
    void PlaceCursor(int which, double axisMs);
    // What the cursors read: both times, the voltages there, the time
    // between them and its inverse.
    QString CursorText() const;
    // What a screen reader says after a key: the cursor just moved or picked,
    // then the time between them and its inverse.
    QString SpokenCursorText() const;

    // What a screen reader says of the picture now.
    QString Describe() const;
    // The picture as it is now, with the caption lines below it, for copying
    // and saving.
    void Render(QPainter& painter, QSize size, const QStringList& caption) const;
    QSize RenderSize(const QStringList& caption) const;

    static const QColor CapacitorColor;
    static const QColor OutputColor;
    static const QColor TriggerColor;
    static const QColor CursorColor;

signals:
    void cursorsMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct TPanels {
        QRectF capacitor, output, trigger;
    };
    struct TView {
        double start, end, origin, perDivision, drawnUntil;
        std::optional<double> trigger;
    };
    TView View() const;
    TPanels Panels(QSizeF size) const;
    double NowOrFrozen() const;
    void DrawBackground(QPainter& painter, QSizeF size) const;
    void DrawForeground(QPainter& painter, QSizeF size, const TView& view) const;
    void DrawTimeAxis(QPainter& painter, const TPanels& panels, const TView& view, double height) const;
    void DrawTraces(QPainter& painter, const TPanels& panels, const TView& view) const;
    void DrawCursors(QPainter& painter, const TPanels& panels, const TView& view) const;
    void DrawLegend(QPainter& painter, const TPanels& panels) const;
    double AxisMsAt(double x) const;
    void ShowCursors(int active);
    // A's reading, B's reading, and what lies between them.
    QStringList CursorParts() const;
    // Puts the description right at once: after a pause, a change of trigger
    // or of circuit it must not wait for the next few pictures.
    void Redescribe();

    // What does not move, drawn once per size.
    QPixmap pBackground;
    bool bBackgroundMonostable = false;
    const TWaveTrace* pTrace = nullptr;
    TWaveTrace tFrozen;
    double dFrozenNow = 0;
    bool bFrozen = false;
    bool bTriggered = true;
    bool bCursors = false;
    double dCursor[2] = {0, 0};
    int iActive = 0;
    std::uint64_t iDrawnRevision = 0;
    double dDrawnStart = 0, dDrawnUntil = 0;
    int iUndescribed = 0;
};
