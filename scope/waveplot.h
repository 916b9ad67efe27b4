#pragma once

#include "core/scopemath.h"
#include "core/wavetrace.h"
#include "scope/cursors.h"

#include <QPixmap>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class QPainter;

// What the plot shows at one moment: the record (its own copy when paused,
// held or saved) and the circuit's time it is drawn up to.
struct TPlotMoment {
    const TWaveTrace* trace = nullptr;
    double nowMs = 0;
};

// The time range a picture shows, in the circuit's milliseconds, and the
// one mapping from a time to a column of the panels.
struct TPlotView {
    double start, end, origin, perDivision, drawnUntil;
    std::optional<double> trigger;

    // The axis reads seconds from 2 s a sweep on.
    bool Seconds() const;
    double X(double ms, double left, double width) const { return left + (ms - start) / (end - start) * width; }
};

// The panels of the plot, top down.
enum class TPanelKind { Capacitor, Output, Trigger };

// The traces of a circuit's record on one time axis: the capacitor voltage
// above, the output below, and for the monostable its trigger input at the
// bottom, all in volts; under them, paler, a sweep held for comparison.
// Triggered, each sweep starts a division before a rising edge of the output
// and the axis reads from that edge, so a steady oscillation stands still;
// rolling, the axis follows the clock. A frozen plot keeps its picture while
// the record goes on. Two cursors read the time between them and the
// capacitor voltage at each.
class TWavePlot : public QWidget {
    Q_OBJECT
public:
    explicit TWavePlot(QWidget* parent = nullptr);

    // The record to draw, or none; it must outlive the plot or be replaced.
    // A monostable's panels are drawn before its first run. Another record
    // takes the cursors away.
    void SetTrace(const TWaveTrace* trace, bool monostable = false);
    void SetFrozen(bool frozen);
    bool Frozen() const { return bFrozen; }
    void SetTriggered(bool triggered);
    bool Triggered() const { return bTriggered; }
    // Keeps the sweep in view, named, as a pale trace under the live one;
    // Release lets it go.
    void Hold(const QString& name);
    void Release();
    bool Holding() const { return bHeld; }
    QString HeldName() const { return bHeld ? tHeld.name : QString(); }
    // Repaints when the picture can have changed. Returns whether it asked
    // for a repaint.
    bool Refresh();

    // The moment shown now, and a copy of it that stays as it is.
    TPlotMoment Moment() const;
    TWaveTrace Copy() const;
    TPlotView ViewAt(const TPlotMoment& moment) const;

    // The time range in view and the time its axis reads from, in the
    // circuit's milliseconds; the sweep's trigger when triggered.
    double ViewStartMs() const { return View().start; }
    double ViewEndMs() const { return View().end; }
    double ViewSpanMs() const { return ViewEndMs() - ViewStartMs(); }
    double OriginMs() const { return View().origin; }
    std::optional<double> TriggerMs() const { return View().trigger; }
    double TimePerDivisionMs() const { return View().perDivision; }
    // Until when the picture draws the record.
    double DrawnUntilMs() const { return View().drawnUntil; }
    const TWaveTrace* Shown() const { return bFrozen ? &tFrozen : pTrace; }

    // Where a time and a voltage are drawn in each panel.
    QPointF CapacitorPoint(double ms, double volts) const { return PanelPoint(TPanelKind::Capacitor, ms, volts); }
    QPointF OutputPoint(double ms, double volts) const { return PanelPoint(TPanelKind::Output, ms, volts); }
    QPointF TriggerPoint(double ms, double volts) const { return PanelPoint(TPanelKind::Trigger, ms, volts); }

    // The cursors, in ms on the axis; none until the user places one.
    bool CursorsShown() const { return tCursors.Shown(); }
    double CursorMs(int which) const { return tCursors.At(which); }
    int ActiveCursor() const { return tCursors.Active(); }
    void PlaceCursor(int which, double axisMs);
    // What the cursors read: both times, the voltages there, the time
    // between them and its inverse.
    QString CursorText() const;
    // What a screen reader says after a key: the cursor just moved or picked,
    // then the time between them and its inverse.
    QString SpokenCursorText() const;
    // The whole cursor line as a review of the window reads it.
    QString SpokenCursorLine() const;

    // What a screen reader says of the picture now.
    QString Describe() const;
    // A moment's picture with the caption lines below it, for copying and
    // saving.
    void Render(QPainter& painter, QSize size, const TPlotMoment& moment, const QStringList& caption) const;
    QSize RenderSize(const QStringList& caption) const;
    // The saved data of a moment: its rows over the time drawn, and the
    // columns of the live traces.
    std::vector<TSample> Rows(const TPlotMoment& moment) const;
    std::vector<TCsvColumn> Columns(const TPlotMoment& moment) const;

    static const QColor CapacitorColor;
    static const QColor OutputColor;
    static const QColor TriggerColor;
    static const QColor CursorColor;
    static const QColor SectionColor;   // where a section of the run begins
    static const QColor HeldColor;

signals:
    void cursorsMoved();
    // A cursor was put somewhere: by the mouse, a key or PlaceCursor, never
    // by the view moving on.
    void cursorPlaced();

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
        const QRectF& operator[](TPanelKind kind) const;
    };
    // A sweep held for comparison: its record, its view and its name.
    struct THeld {
        TWaveTrace trace;
        TPlotView view;
        QString name;
    };
    TPlotView View() const { return ViewAt(Moment()); }
    bool Monostable(const TWaveTrace* trace) const;
    TPanels Panels(QSizeF size, bool monostable) const;
    QPointF PanelPoint(TPanelKind kind, double ms, double volts) const;
    void DrawBackground(QPainter& painter, QSizeF size, bool monostable) const;
    void DrawForeground(QPainter& painter, QSizeF size, const TPlotMoment& moment) const;
    void DrawTimeAxis(QPainter& painter, const TPanels& panels, const TPlotView& view, double height) const;
    void DrawTraces(QPainter& painter, const TPanels& panels, const TPlotView& view, const TPlotMoment& moment) const;
    void DrawHeld(QPainter& painter, const TPanels& panels, const TPlotView& view) const;
    void DrawCursors(QPainter& painter, const TPanels& panels, const TPlotView& view) const;
    void DrawSectionStarts(QPainter& painter, const TPanels& panels, const TPlotView& view, const TWaveTrace& trace,
                           double fromMs) const;
    void DrawLegend(QPainter& painter, const TPanels& panels, bool monostable, QSizeF plot) const;
    // The traces the legend names, the held one last; how many lines it takes.
    std::vector<std::pair<QColor, QString>> LegendEntries(bool monostable) const;
    int LegendLines(QSizeF plot, bool monostable) const;
    double AxisMsAt(double x) const;
    // A's reading, B's reading, and what lies between them.
    QStringList CursorParts(bool spoken) const;
    // The cursors kept inside the view; says so when they moved.
    void KeepCursors(const TPlotView& view);
    // Puts the description right at once: after a pause, a change of trigger
    // or of circuit it must not wait for the next few pictures.
    void Redescribe();

    // What does not move, drawn once per size.
    QPixmap pBackground;
    bool bBackgroundMonostable = false;
    const TWaveTrace* pTrace = nullptr;
    bool bMonostable = false;
    TWaveTrace tFrozen;
    double dFrozenNow = 0;
    bool bFrozen = false;
    bool bTriggered = true;
    THeld tHeld;
    bool bHeld = false;
    TCursors tCursors;
    std::uint64_t iDrawnRevision = 0;
    double dDrawnStart = 0, dDrawnUntil = 0;
    int iUndescribed = 0;
};
