/*
 * Plots a trace's capacitor voltage in an upper panel and output in a lower one against time; the
 * view ends at the clock while running, a little past the run's end when stopped, and at a saved
 * time when frozen. Grids and titles are cached in a pixmap; each paint adds the time axis, dashed
 * threshold lines and curves built phase by phase. Refresh decides from the trace's revision and
 * running state whether to repaint and, less often, to redescribe it.
 */
#include "ui/waveplot.h"

#include "core/clock.h"
#include "core/formatting.h"
#include "ui/design.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <vector>

const QColor TWavePlot::CapacitorColor{0, 0, 255};
const QColor TWavePlot::OutputColor{200, 0, 0};

namespace {

// Design pixels around and between the panels: room for the scale on the
// left, the panel titles above, the time scale below.
constexpr int MarginLeft = 52;
constexpr int MarginRight = 16;
constexpr int MarginTop = 26;
constexpr int MarginBottom = 46;
constexpr int PanelGap = 30;
constexpr double CapacitorShare = 0.7;
// Past the end of the last run, so that its last edge is in view.
constexpr double EndMargin = 0.1;
// One point of a curve every this many pixels.
constexpr double SampleStep = 3;
constexpr int DescribeEvery = 8;

const QColor GridColor{220, 220, 220};
const QColor ThresholdColor{110, 110, 110};

QString Number(double value, int decimals)
{
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QString::fromStdString(DecimalSeparator()));
}

// 1, 2 or 5 times a power of ten, so that about six steps fill the span.
double TickStep(double span)
{
    const double raw = span / 6;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= raw)
            return factor * power;
    return 10 * power;
}

} // namespace

TWavePlot::TWavePlot(QWidget* parent) : QWidget(parent)
{
    // Each paint covers the widget with the background pixmap, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Waveforms plot"));
    setAccessibleDescription(Describe());
}

void TWavePlot::SetTrace(const TWaveTrace* trace)
{
    pTrace = trace;
    // What was drawn is marked unknown, so Refresh repaints and redescribes for the new trace.
    iDrawnRevision = ~std::uint64_t{0};
    Refresh();
}

void TWavePlot::SetFrozen(bool frozen)
{
    if (frozen == bFrozen)
        return;
    if (frozen) {
        // Taken before bFrozen is set, so ViewEndMs still works it out from the live trace.
        dFrozenEnd = ViewEndMs();
        tFrozen = pTrace ? *pTrace : TWaveTrace{};
    }
    bFrozen = frozen;
    iDrawnRevision = ~std::uint64_t{0};
    Refresh();
}

bool TWavePlot::Refresh()
{
    const TWaveTrace* shown = Shown();
    const bool running = shown && shown->Running() && !bFrozen;
    const std::uint64_t revision = shown ? shown->Revision() : 0;
    // Running, every call repaints, as the view scrolls with the clock; stopped, only a new
    // revision or a change of running state does.
    const bool event = bDrawnRunning != running || revision != iDrawnRevision;
    const bool changed = running || event;
    bDrawnRunning = running;
    iDrawnRevision = revision;
    if (changed)
        update();
    // A screen reader needs no new text at every picture: at every event,
    // and a few times a second while the voltage moves.
    if (event || (changed && ++iUndescribed >= DescribeEvery)) {
        iUndescribed = 0;
        const QString description = Describe();
        if (description != accessibleDescription())
            setAccessibleDescription(description);
    }
    return changed;
}

double TWavePlot::ViewSpanMs() const
{
    const TWaveTrace* shown = Shown();
    return shown ? shown->SpanMs() : TWaveTrace::MinSpanMs;
}

double TWavePlot::ViewEndMs() const
{
    if (bFrozen)
        return dFrozenEnd;
    const TWaveTrace* shown = Shown();
    if (!shown || shown->Segments().empty())
        return ViewSpanMs();
    if (shown->Running())
        return NowMs();
    // Stopped: a tenth of the span past the run's end; a 1000 ms span after a run ending at 3000
    // ms shows 2100 to 3100.
    return shown->RunEndMs() + EndMargin * ViewSpanMs();
}

QRectF TWavePlot::CapacitorPanel() const
{
    const double left = Px(MarginLeft);
    const double top = Px(MarginTop);
    const double panelWidth = std::max(1.0, width() - left - Px(MarginRight));
    // On a 400-pixel-high widget where Px leaves design pixels as they are: 400 - 26 - 46 - 30 =
    // 298 for both, 208.6 of it for the capacitor.
    const double panels = std::max(2.0, height() - top - Px(MarginBottom) - Px(PanelGap));
    return {left, top, panelWidth, panels * CapacitorShare};
}

QRectF TWavePlot::OutputPanel() const
{
    const QRectF capacitor = CapacitorPanel();
    const double top = capacitor.bottom() + Px(PanelGap);
    return {capacitor.left(), top, capacitor.width(), std::max(1.0, height() - Px(MarginBottom) - top)};
}

double TWavePlot::X(double ms) const
{
    const QRectF panel = CapacitorPanel();
    // The view's end is at the right edge; a time one span earlier lands on the left edge.
    return panel.right() - (ViewEndMs() - ms) / ViewSpanMs() * panel.width();
}

QPointF TWavePlot::CapacitorPoint(double ms, double volts) const
{
    const QRectF panel = CapacitorPanel();
    return {X(ms), panel.bottom() - volts / SupplyVolts * panel.height()};
}

QPointF TWavePlot::OutputPoint(double ms, double volts) const
{
    const QRectF panel = OutputPanel();
    return {X(ms), panel.bottom() - volts / SupplyVolts * panel.height()};
}

QString TWavePlot::Describe() const
{
    const TWaveTrace* shown = Shown();
    if (!shown || shown->Segments().empty())
        return tr("No run yet");
    const bool running = shown->Running();
    const double at = running ? ViewEndMs() : shown->RunEndMs();
    const TWaveTrace::TSegment& last = shown->Segments().back();
    double capacitor = 0, output = 0;
    QString text = bFrozen ? tr("Paused; ") : QString();
    if (!running) {
        text += tr("Not running");
        // Stopped, only the state is told, with an empty capacitor when the last phase is one
        // followed by a rest, as DrawTraces draws it.
        if (RestsAfter(last.phase))
            text += tr("; output low; capacitor %1 V").arg(Number(0, 1));
        return text;
    }
    shown->VoltsAt(at, capacitor, output);
    // A threshold above the phase's starting voltage means the capacitor charges.
    const double threshold = ThresholdVolts(last.phase);
    return text
           + tr("Output %1; capacitor %2 V, %3 towards %4 V")
                 .arg(output > 0 ? tr("high") : tr("low"), Number(capacitor, 1),
                      threshold > StartVolts(last.phase) ? tr("rising") : tr("falling"), Number(threshold, 0));
}

void TWavePlot::DrawBackground()
{
    const qreal ratio = devicePixelRatioF();
    // Sized in device pixels and tagged with the ratio, so it stays sharp on dense screens.
    pBackground = QPixmap(size() * ratio);
    pBackground.setDevicePixelRatio(ratio);
    QPainter painter(&pBackground);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setFont(DesignFont(14));
    DrawPanel(painter, CapacitorPanel(), tr("Capacitor voltage, pins 2 and 6 (V)"), {0, 5, 10, 15});
    DrawPanel(painter, OutputPanel(), tr("Output, pin 3 (V)"), {0, 15});
}

void TWavePlot::paintEvent(QPaintEvent*)
{
    // Rebuilt when missing or when size or pixel ratio changed; axis and curves move with time and
    // are painted every time.
    if (pBackground.isNull() || pBackground.size() != size() * devicePixelRatioF())
        DrawBackground();
    QPainter painter(this);
    painter.drawPixmap(0, 0, pBackground);
    painter.setFont(DesignFont(14));
    DrawTimeAxis(painter);

    // The trigger and threshold levels, ⅓ and ⅔ of the supply.
    QPen dashed(ThresholdColor, 1, Qt::DashLine);
    painter.setPen(dashed);
    const QRectF capacitor = CapacitorPanel();
    for (double volts : {LowerThresholdVolts, UpperThresholdVolts}) {
        const double y = capacitor.bottom() - volts / SupplyVolts * capacitor.height();
        painter.drawLine(QPointF(capacitor.left(), y), QPointF(capacitor.right(), y));
    }
    DrawTraces(painter);
}

void TWavePlot::DrawPanel(QPainter& painter, const QRectF& panel, const QString& title,
                          std::initializer_list<double> ticks) const
{
    const QFontMetrics metrics = painter.fontMetrics();
    for (double volts : ticks) {
        const double y = panel.bottom() - volts / SupplyVolts * panel.height();
        painter.setPen(GridColor);
        painter.drawLine(QPointF(panel.left(), y), QPointF(panel.right(), y));
        painter.setPen(Qt::black);
        const QString label = Number(volts, 0);
        painter.drawText(QPointF(panel.left() - Px(6) - metrics.horizontalAdvance(label), y + metrics.ascent() / 2.5),
                         label);
    }
    painter.setPen(Qt::black);
    painter.drawText(QPointF(panel.left(), panel.top() - Px(7)), title);
    painter.drawRect(panel);
}

void TWavePlot::DrawTimeAxis(QPainter& painter) const
{
    const TWaveTrace* shown = Shown();
    const double end = ViewEndMs();
    const double span = ViewSpanMs();
    const double origin = shown && !shown->Segments().empty() ? shown->RunStartMs() : 0.0;
    // From 2 s on the labels are in seconds. A 500 ms span gives a raw step of 83.3, a step of 100
    // and no decimals; 3000 ms gives 0.5 s and one decimal.
    const bool seconds = span >= 2000;
    const double scale = seconds ? 1000 : 1;
    const double step = TickStep(span / scale) * scale;
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step / scale) + 1e-9)));
    const QRectF capacitor = CapacitorPanel();
    const QRectF output = OutputPanel();
    const QFontMetrics metrics = painter.fontMetrics();

    // Times since the start of the current or last run.
    for (double t = std::ceil((end - span - origin) / step) * step; t <= end - origin; t += step) {
        const double x = X(origin + t);
        painter.setPen(GridColor);
        painter.drawLine(QPointF(x, capacitor.top()), QPointF(x, capacitor.bottom()));
        painter.drawLine(QPointF(x, output.top()), QPointF(x, output.bottom()));
        painter.setPen(Qt::black);
        painter.drawLine(QPointF(x, output.bottom()), QPointF(x, output.bottom() + Px(4)));
        const QString label = Number(t / scale, decimals);
        painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2.0, output.bottom() + Px(4) + metrics.ascent()),
                         label);
    }
    const QString title = seconds ? tr("Time since the start (s)") : tr("Time since the start (ms)");
    painter.drawText(QPointF(output.right() - metrics.horizontalAdvance(title), height() - Px(6)), title);
}

void TWavePlot::DrawTraces(QPainter& painter) const
{
    const TWaveTrace* shown = Shown();
    if (!shown)
        return;
    const auto& segments = shown->Segments();
    const double end = ViewEndMs();
    const double start = end - ViewSpanMs();
    // With SampleStep 3, a 600-pixel panel showing 1000 ms gets a capacitor point every 5 ms.
    const double msPerSample = SampleStep * ViewSpanMs() / std::max(1.0, CapacitorPanel().width());
    // The mappings of CapacitorPoint and OutputPoint, worked out once.
    const QRectF capacitorPanel = CapacitorPanel();
    const QRectF outputPanel = OutputPanel();
    const double pxPerMs = capacitorPanel.width() / ViewSpanMs();
    const auto x = [&](double ms) { return capacitorPanel.right() - (end - ms) * pxPerMs; };
    const auto capacitorPoint = [&](double ms, double volts) {
        return QPointF(x(ms), capacitorPanel.bottom() - volts / SupplyVolts * capacitorPanel.height());
    };
    const auto outputPoint = [&](double ms, double volts) {
        return QPointF(x(ms), outputPanel.bottom() - volts / SupplyVolts * outputPanel.height());
    };

    std::vector<QPolygonF> capacitorLines, outputLines;
    QPolygonF capacitor, output;
    double joinAt = NAN;   // where the line drawn so far ends
    const auto flush = [&] {
        if (capacitor.size() > 1)
            capacitorLines.push_back(capacitor);
        if (output.size() > 1)
            outputLines.push_back(output);
        capacitor.clear();
        output.clear();
    };
    const auto piece = [&](double from, double to, auto volts, double outputVolts) {
        const double a = std::max(from, start);
        const double b = std::min(to, end);
        if (b < a)
            return;
        // A piece continues the line only when it starts where the last one ended uncut and is
        // itself uncut at the view's start; otherwise the line is ended, so no gap is bridged.
        if (!(joinAt == from && a == from))
            flush();
        // Phases of 0 ms give repeated points and vertical lines turning
        // back on themselves; such lines are split, so each stroke stays simple.
        const auto add = [](QPolygonF& line, std::vector<QPolygonF>& lines, QPointF point) {
            if (!line.isEmpty() && line.back() == point)
                return;
            const qsizetype n = line.size();
            // A third point on one vertical would make the stroke fold back, so the line is cut
            // and the next starts from its last point.
            if (n >= 2 && line[n - 1].x() == point.x() && line[n - 2].x() == point.x()) {
                lines.push_back(line);
                line = QPolygonF{line.back()};
            }
            line << point;
        };
        // At least one step, so a 0 ms phase still gives its two ends; 20 ms at 5 ms per point
        // gives points at 0, 5, 10, 15 and 20.
        const int samples = std::max(1, static_cast<int>(std::ceil((b - a) / msPerSample)));
        for (int k = 0; k <= samples; ++k) {
            const double t = a + (b - a) * k / samples;
            add(capacitor, capacitorLines, capacitorPoint(t, volts(t)));
        }
        // The output is level within a phase, so its two ends suffice; a change of level shows as
        // the vertical where two pieces join.
        add(output, outputLines, outputPoint(a, outputVolts));
        add(output, outputLines, outputPoint(b, outputVolts));
        // NaN, which equals nothing, when cut at the view's end.
        joinAt = b == to ? to : NAN;
    };

    for (std::size_t i = 0; i < segments.size(); ++i) {
        const TWaveTrace::TSegment& s = segments[i];
        if (s.startMs > end)
            break;
        // An open phase reaches the view's end, so the one in progress grows with the clock.
        const double phaseEnd = s.open ? std::max(end, s.startMs) : s.endMs;
        // Shaped by the planned duration, so a phase cut short keeps its planned course.
        const double duration = s.plannedEndMs - s.startMs;
        piece(s.startMs, phaseEnd, [&](double t) { return CapacitorVolts(s.phase, duration, t - s.startMs); },
              OutputVolts(s.phase));
        if (!s.open && RestsAfter(s.phase)) {
            // A rest stays at 0 V until the next segment starts, or to the view's end after the
            // last.
            const double restEnd = i + 1 < segments.size() ? segments[i + 1].startMs : end;
            piece(s.endMs, restEnd, [](double) { return 0.0; }, 0.0);
        }
    }
    flush();

    painter.setRenderHint(QPainter::Antialiasing, false);
    // Clipped 2 pixels outside the panel, so a 2-pixel line along an edge is drawn whole.
    painter.setClipRect(capacitorPanel.adjusted(-2, -2, 2, 2));
    painter.setPen(QPen(CapacitorColor, Px(2), Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    for (const QPolygonF& line : capacitorLines)
        painter.drawPolyline(line);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(outputPanel.adjusted(-2, -2, 2, 2));
    painter.setPen(QPen(OutputColor, Px(2), Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    for (const QPolygonF& line : outputLines)
        painter.drawPolyline(line);
}
