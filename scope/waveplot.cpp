#include "scope/waveplot.h"

#include "core/clock.h"
#include "scope/readout.h"
#include "ui/accessible.h"
#include "ui/design.h"
#include "ui/spoken.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

const QColor TWavePlot::CapacitorColor{0, 0, 255};
const QColor TWavePlot::OutputColor{200, 0, 0};
const QColor TWavePlot::TriggerColor{0, 130, 0};
const QColor TWavePlot::CursorColor{160, 0, 160};
const QColor TWavePlot::SectionColor{60, 60, 60};
// Unlike the live traces, at least 3:1 against the paper, and in grey both
// darker and wider than the grid.
const QColor TWavePlot::HeldColor{190, 100, 0};

namespace {

// Design pixels around and between the panels: room for the scale on the
// left, the legend and the trigger mark above, the time scale below.
constexpr int MarginLeft = 52;
constexpr int MarginRight = 96;   // room for the names of the levels
constexpr int MarginTop = 40;
constexpr int MarginBottom = 50;
constexpr int PanelGap = 32;
constexpr int CaptionLine = 20;
constexpr int Divisions = 10;
// 12 pixels at 96 dpi: readable from the back of a classroom.
constexpr int TextSize = 15;
// A plot taller than this (design pixels), maximised on a projector, writes
// larger, up to 40 % more.
constexpr int PlotDesignHeight = 480;
constexpr int TraceWidth = 2;
// One point of a curve every this many pixels.
constexpr double SampleStep = 3;
constexpr int DescribeEvery = 8;

// Dark enough to survive a washed-out projector.
const QColor GridColor{175, 175, 175};
const QColor ThresholdColor{90, 90, 90};

// The traces, live and held, in the order they are drawn: the held ones
// first, under the live ones. The table drives the sampling, the legend,
// the drawing and the columns of the saved data.
struct TTraceRow {
    const char* legend;
    const char* monostableLegend;
    const char* column;           // in the saved data; none for a held trace
    const QColor* color;
    TPanelKind panel;
    double TSample::*value;
    bool held;
    bool monostableOnly;
};

const TTraceRow Traces[] = {
    {nullptr, nullptr, nullptr, &TWavePlot::HeldColor, TPanelKind::Capacitor, &TSample::capacitor, true, false},
    {nullptr, nullptr, nullptr, &TWavePlot::HeldColor, TPanelKind::Output, &TSample::output, true, false},
    {QT_TRANSLATE_NOOP("TWavePlot", "Capacitor voltage, pins 2 and 6 (V)"),
     QT_TRANSLATE_NOOP("TWavePlot", "Capacitor voltage, pins 6 and 7 (V)"), QT_TRANSLATE_NOOP("TWavePlot", "Capacitor (V)"), &TWavePlot::CapacitorColor,
     TPanelKind::Capacitor, &TSample::capacitor, false, false},
    {QT_TRANSLATE_NOOP("TWavePlot", "Output, pin 3 (V)"), QT_TRANSLATE_NOOP("TWavePlot", "Output, pin 3 (V)"),
     QT_TRANSLATE_NOOP("TWavePlot", "Output (V)"), &TWavePlot::OutputColor, TPanelKind::Output, &TSample::output, false, false},
    {QT_TRANSLATE_NOOP("TWavePlot", "Trigger input, pin 2 (V)"), QT_TRANSLATE_NOOP("TWavePlot", "Trigger input, pin 2 (V)"),
     QT_TRANSLATE_NOOP("TWavePlot", "Trigger (V)"), &TWavePlot::TriggerColor, TPanelKind::Trigger, &TSample::trigger, false, true},
};

// The design size of the plot's text at a plot's size.
int PlotTextSize(QSizeF size)
{
    return qRound(TextSize * std::clamp(size.height() / Px(PlotDesignHeight), 1.0, 1.4));
}

double PanelY(const QRectF& panel, double volts)
{
    return panel.bottom() - volts / SupplyVolts * panel.height();
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("TWavePlot", text);
}

} // namespace

bool TPlotView::Seconds() const
{
    return perDivision * Divisions >= 2000;
}

const QRectF& TWavePlot::TPanels::operator[](TPanelKind kind) const
{
    switch (kind) {
    case TPanelKind::Output: return output;
    case TPanelKind::Trigger: return trigger;
    case TPanelKind::Capacitor: break;
    }
    return capacitor;
}

TWavePlot::TWavePlot(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Waveforms plot"));
    setAccessibleDescription(SpokenText(Describe()));
}

void TWavePlot::SetTrace(const TWaveTrace* trace, bool monostable)
{
    // Cursors placed on another circuit's picture say nothing of this one.
    if (trace != pTrace)
        tCursors = TCursors();
    pTrace = trace;
    bMonostable = monostable;
    iDrawnRevision = ~std::uint64_t{0};
    dDrawnStart = NAN;
    update();
    Refresh();   // a new record is an event: it describes the plot too
}

bool TWavePlot::Monostable(const TWaveTrace* trace) const
{
    return (trace && trace->Monostable()) || (trace == Shown() && bMonostable);
}

TPlotMoment TWavePlot::Moment() const
{
    const TWaveTrace* trace = Shown();
    if (bFrozen)
        return {trace, dFrozenNow};
    return {trace, trace ? trace->Clock().CircuitMs(NowMs()) : 0.0};
}

TWaveTrace TWavePlot::Copy() const
{
    return Shown() ? *Shown() : TWaveTrace{};
}

void TWavePlot::SetFrozen(bool frozen)
{
    if (frozen == bFrozen)
        return;
    if (frozen) {
        dFrozenNow = Moment().nowMs;
        tFrozen = Copy();
    }
    bFrozen = frozen;
    dDrawnStart = NAN;
    update();
    Refresh();
    Redescribe();
}

void TWavePlot::SetTriggered(bool triggered)
{
    if (triggered == bTriggered)
        return;
    bTriggered = triggered;
    dDrawnStart = NAN;
    update();
    Refresh();
    Redescribe();
}

void TWavePlot::Hold(const QString& name)
{
    const TPlotMoment moment = Moment();
    tHeld = {Copy(), ViewAt(moment), name};
    bHeld = true;
    pBackground = QPixmap();   // the legend names it
    update();
    Redescribe();
}

void TWavePlot::Release()
{
    bHeld = false;
    pBackground = QPixmap();
    update();
    Redescribe();
}

TPlotView TWavePlot::ViewAt(const TPlotMoment& moment) const
{
    const TWaveTrace* trace = moment.trace;
    if (!trace || trace->Empty()) {
        const double perDivision = ::TimePerDivisionMs(TWaveTrace::MinSpanMs);
        return {-perDivision, (Divisions - 1) * perDivision, 0, perDivision, -perDivision, std::nullopt};
    }
    const double now = moment.nowMs;
    const double known = trace->KnownUntilMs(now);
    const double least = LeastPerDivisionMs(trace->Clock().Scale());
    if (bTriggered) {
        // Nine divisions after the trigger hold what is worth seeing, one before it shows the edge.
        const double perDivision = ::TimePerDivisionMs(trace->SpanMs() * Divisions / (Divisions - 1), least);
        const std::vector<TEdge> edges = RisingEdges(*trace);
        if (const std::optional<double> trigger = SweepTrigger(edges, known, Divisions * perDivision, perDivision)) {
            const double start = *trigger - perDivision;
            const double end = start + Divisions * perDivision;
            return {start, end, *trigger, perDivision, std::min(end, known), trigger};
        }
    }
    const double span = trace->SpanMs();
    const bool held = !trace->Pulses().empty() && trace->Pulses().back().open;
    double last = trace->RunEndMs();
    if (!trace->Pulses().empty())
        last = std::max(last, trace->Pulses().back().endMs);
    // Past the end of the last run, so that its last edge is in view.
    const double end = trace->Running() || held ? now : last + 0.1 * span;
    double origin = trace->RunStartMs();
    if (trace->Segments().empty())
        origin = trace->Pulses().front().startMs;
    return {end - span, end, origin, ::TimePerDivisionMs(span, least), std::min(end, known), std::nullopt};
}

bool TWavePlot::Refresh()
{
    const TWaveTrace* shown = Shown();
    const TPlotView view = View();
    const std::uint64_t revision = shown ? shown->Revision() : 0;
    const bool event = revision != iDrawnRevision;
    // A triggered sweep drawn whole does not change with the record, which
    // only grows after it.
    const bool changed = view.start != dDrawnStart || view.drawnUntil != dDrawnUntil || (event && !view.trigger);
    iDrawnRevision = revision;
    dDrawnStart = view.start;
    dDrawnUntil = view.drawnUntil;
    if (changed) {
        update();
        KeepCursors(view);
    }
    // A screen reader needs no new text at every picture: at every event,
    // and a few times a second while the voltage moves.
    if (event || (changed && ++iUndescribed >= DescribeEvery))
        Redescribe();
    return changed;
}

void TWavePlot::KeepCursors(const TPlotView& view)
{
    tCursors.KeepWithin(view.start - view.origin, view.end - view.origin);
    if (tCursors.Shown())
        emit cursorsMoved();
}

void TWavePlot::Redescribe()
{
    iUndescribed = 0;
    // Units in words, as a speech engine should say them; the screen shows none of it.
    const QString description = SpokenText(Describe());
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

TWavePlot::TPanels TWavePlot::Panels(QSizeF size, bool monostable) const
{
    const double left = Px(MarginLeft);
    // Room for the legend's further lines, where it needs more than one.
    const int text = PlotTextSize(size);
    const double top = Px(MarginTop) * text / TextSize
                       + (LegendLines(size, monostable) - 1) * QFontMetricsF(DesignFont(text)).height();
    const double right = std::max<double>(
        Px(MarginRight), QFontMetricsF(DesignFont(text)).horizontalAdvance(QString::fromUtf8("⅔ VS = 10 V")) + Px(12));
    const double width = std::max(1.0, size.width() - left - right);
    const int gaps = monostable ? 2 : 1;
    const double total = std::max(3.0, size.height() - top - Px(MarginBottom) * text / TextSize - gaps * Px(PanelGap));
    TPanels panels;
    const double capacitorShare = monostable ? 0.6 : 0.7;
    panels.capacitor = {left, top, width, total * capacitorShare};
    const double rest = monostable ? total * 0.2 : total * 0.3;
    panels.output = {left, panels.capacitor.bottom() + Px(PanelGap), width, rest};
    if (monostable)
        panels.trigger = {left, panels.output.bottom() + Px(PanelGap), width, rest};
    return panels;
}

QPointF TWavePlot::PanelPoint(TPanelKind kind, double ms, double volts) const
{
    const TPlotView view = View();
    const TPanels panels = Panels(size(), Monostable(Shown()));
    const QRectF& panel = panels[kind];
    return {view.X(ms, panel.left(), panel.width()), PanelY(panel, volts)};
}

QString TWavePlot::Describe() const
{
    const TWaveTrace* shown = Shown();
    QString held = bHeld ? tr("Holding a sweep for comparison: %1. ").arg(tHeld.name) : QString();
    if (!shown || shown->Empty())
        return held + tr("No run yet");
    const TPlotMoment moment = Moment();
    const TPlotView view = ViewAt(moment);
    // Whole phrases, each beginning with a capital where it begins the text.
    QString prefix = bFrozen ? tr("Paused; ") : QString();
    if (bTriggered && view.trigger)
        prefix += (bFrozen ? tr("sweep from the rising edge, %1 a division; ")
                           : tr("Sweep from the rising edge, %1 a division; "))
                      .arg(TimeText(view.perDivision));
    double capacitor = 0, output = 0;
    if (!shown->Running() || shown->Segments().empty()) {
        if (shown->Monostable() && shown->VoltsAt(moment.nowMs, capacitor, output))
            return held + prefix
                   + tr("Not running; output %1; capacitor %2 V").arg(output > 0 ? tr("high") : tr("low"), Decimal(capacitor, 1));
        return held + prefix + tr("Not running");
    }
    const TWaveTrace::TSegment& last = shown->Segments().back();
    shown->VoltsAt(moment.nowMs, capacitor, output);
    const double threshold = ThresholdVolts(last.phase);
    return held + prefix
           + tr("Output %1; capacitor %2 V, %3 towards %4 V")
                 .arg(output > 0 ? tr("high") : tr("low"), Decimal(capacitor, 1),
                      threshold > StartVolts(last.phase) ? tr("rising") : tr("falling"), Decimal(threshold, 0));
}

void TWavePlot::DrawBackground(QPainter& painter, QSizeF size, bool monostable) const
{
    const TPanels panels = Panels(size, monostable);
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(QRectF(QPointF(0, 0), size).adjusted(0, 0, -1, -1));
    painter.setFont(DesignFont(PlotTextSize(size)));
    const QFontMetrics metrics = painter.fontMetrics();
    const auto panel = [&](const QRectF& rect, const QString& title, const QColor& color,
                           std::initializer_list<double> ticks) {
        for (double volts : ticks) {
            const double y = PanelY(rect, volts);
            painter.setPen(GridColor);
            painter.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
            painter.setPen(Qt::black);
            const QString label = Decimal(volts, 0);
            painter.drawText(QPointF(rect.left() - Px(6) - metrics.horizontalAdvance(label), y + metrics.ascent() / 2.5),
                             label);
        }
        painter.setPen(color.darker(120));
        painter.drawText(QPointF(rect.left(), rect.top() - Px(8)), title);
        painter.setPen(Qt::black);
        painter.drawRect(rect);
    };
    panel(panels.capacitor, QString(), CapacitorColor, {0, 5, 10, 15});
    for (const TTraceRow& row : Traces)
        if (!row.held && row.panel != TPanelKind::Capacitor && (monostable || !row.monostableOnly))
            panel(panels[row.panel], Tr(row.legend), *row.color, {0, 15});

    // The threshold and trigger levels, ⅔ and ⅓ of the supply, named
    // beside the panel, where no trace passes.
    const QRectF& capacitor = panels.capacitor;
    for (const auto& [volts, name] : {std::pair{UpperThresholdVolts, "⅔ VS = 10 V"}, std::pair{LowerThresholdVolts, "⅓ VS = 5 V"}}) {
        const double y = PanelY(capacitor, volts);
        painter.setPen(QPen(ThresholdColor, Px(1), Qt::DashLine));
        painter.drawLine(QPointF(capacitor.left(), y), QPointF(capacitor.right(), y));
        painter.setPen(ThresholdColor);
        painter.drawText(QPointF(capacitor.right() + Px(6), y + metrics.ascent() / 2.5), QString::fromUtf8(name));
    }
    DrawLegend(painter, panels, monostable, size);
}

std::vector<std::pair<QColor, QString>> TWavePlot::LegendEntries(bool monostable) const
{
    std::vector<std::pair<QColor, QString>> entries;
    for (const TTraceRow& row : Traces)
        if (!row.held && (monostable || !row.monostableOnly))
            entries.push_back({*row.color, Tr(monostable ? row.monostableLegend : row.legend)});
    if (bHeld)
        entries.push_back({HeldColor, tr("held: %1").arg(tHeld.name)});
    return entries;
}

namespace {

// The legend's lines: of each entry the line it stands on, as many lines as
// the width needs; an entry wider than the width stands alone, elided.
constexpr int LegendLine = 24;
constexpr int LegendPad = 6;

std::vector<int> LegendRows(const std::vector<std::pair<QColor, QString>>& entries, double width, int textSize)
{
    const QFontMetricsF metrics(DesignFont(textSize));
    std::vector<int> rows;
    double x = 0;
    int row = 0;
    for (const auto& entry : entries) {
        const double needed = Px(LegendLine) + Px(LegendPad) + metrics.horizontalAdvance(entry.second);
        if (x > 0 && x + needed > width) {
            ++row;
            x = 0;
        }
        rows.push_back(row);
        x += needed + 3 * Px(LegendPad);
    }
    return rows;
}

double LegendWidth(double plotWidth)
{
    return plotWidth - Px(MarginLeft) - Px(6);
}

} // namespace

int TWavePlot::LegendLines(QSizeF plot, bool monostable) const
{
    const std::vector<int> rows = LegendRows(LegendEntries(monostable), LegendWidth(plot.width()), PlotTextSize(plot));
    return rows.empty() ? 1 : rows.back() + 1;
}

void TWavePlot::DrawLegend(QPainter& painter, const TPanels& panels, bool monostable, QSizeF plot) const
{
    // Above the capacitor panel, in place of its title: each live trace by
    // name, the held one last, on as many lines as the width needs (the
    // panels move down for them). Its last line stands clear of the trigger
    // mark, which sits just above the panel.
    const std::vector<std::pair<QColor, QString>> entries = LegendEntries(monostable);
    const std::vector<int> rows = LegendRows(entries, LegendWidth(plot.width()), PlotTextSize(plot));
    const int lines = rows.empty() ? 1 : rows.back() + 1;
    const QFontMetricsF metrics = painter.fontMetrics();
    const double line = Px(LegendLine);
    const double pad = Px(LegendPad);
    const QRectF& panel = panels.capacitor;
    const double right = panel.left() + LegendWidth(plot.width());
    double x = panel.left();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [color, name] = entries[i];
        if (i > 0 && rows[i] != rows[i - 1])
            x = panel.left();
        const double y = panel.top() - Px(12) - metrics.descent() - (lines - 1 - rows[i]) * metrics.height();
        const double room = std::max(0.0, right - x - line - pad);
        painter.setPen(QPen(color, Px(TraceWidth)));
        const double mid = y - metrics.ascent() / 2.5;
        painter.drawLine(QPointF(x, mid), QPointF(x + line, mid));
        painter.setPen(color.darker(130));
        painter.drawText(QRectF(x + line + pad, y - metrics.ascent(), room, metrics.height()),
                         Qt::AlignLeft | Qt::AlignTop, metrics.elidedText(name, Qt::ElideRight, room));
        x += line + pad + metrics.horizontalAdvance(name) + 3 * pad;
    }
}

void TWavePlot::paintEvent(QPaintEvent*)
{
    const bool monostable = Monostable(Shown());
    if (pBackground.isNull() || pBackground.size() != size() * devicePixelRatioF() || bBackgroundMonostable != monostable) {
        const qreal ratio = devicePixelRatioF();
        pBackground = QPixmap(size() * ratio);
        pBackground.setDevicePixelRatio(ratio);
        QPainter background(&pBackground);
        DrawBackground(background, size(), monostable);
        bBackgroundMonostable = monostable;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, pBackground);
    DrawForeground(painter, size(), Moment());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), Px(2), Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(Px(2), Px(2), -Px(2), -Px(2)));
    }
}

void TWavePlot::DrawForeground(QPainter& painter, QSizeF size, const TPlotMoment& moment) const
{
    const TPlotView view = ViewAt(moment);
    const TPanels panels = Panels(size, Monostable(moment.trace));
    painter.setFont(DesignFont(PlotTextSize(size)));
    DrawTimeAxis(painter, panels, view, size.height());
    if (bHeld)
        DrawHeld(painter, panels, view);
    DrawTraces(painter, panels, view, moment);
    DrawCursors(painter, panels, view);
}

namespace {

// The caption below a copied or saved picture, wrapped to its width.
QRectF CaptionRect(double width, double top)
{
    return {Px(MarginLeft) / 4.0, top + Px(6), width - Px(MarginLeft) / 2.0, 1e6};
}

} // namespace

void TWavePlot::Render(QPainter& painter, QSize size, const TPlotMoment& moment, const QStringList& caption) const
{
    const QSizeF plot(size.width(), height());
    painter.save();
    DrawBackground(painter, plot, Monostable(moment.trace));
    DrawForeground(painter, plot, moment);
    painter.fillRect(QRectF(0, plot.height(), size.width(), size.height() - plot.height()), Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(DesignFont(TextSize));
    painter.drawText(CaptionRect(size.width(), plot.height()), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                     caption.join(QLatin1Char('\n')));
    painter.restore();
}

QSize TWavePlot::RenderSize(const QStringList& caption) const
{
    if (caption.isEmpty())
        return size();
    const QFontMetricsF metrics(DesignFont(TextSize));
    const QRectF text = metrics.boundingRect(CaptionRect(width(), 0), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                                             caption.join(QLatin1Char('\n')));
    return {width(), height() + static_cast<int>(std::ceil(text.bottom())) + Px(CaptionLine) / 2};
}

void TWavePlot::DrawTimeAxis(QPainter& painter, const TPanels& panels, const TPlotView& view, double height) const
{
    const bool seconds = view.Seconds();
    const double scale = seconds ? 1000 : 1;
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(view.perDivision / scale) + 1e-9)));
    const QFontMetrics metrics = painter.fontMetrics();
    const QRectF& capacitor = panels.capacitor;
    const double bottom = panels.trigger.isNull() ? panels.output.bottom() : panels.trigger.bottom();
    const auto x = [&](double ms) { return view.X(ms, capacitor.left(), capacitor.width()); };

    const long first = std::lround(std::ceil((view.start - view.origin) / view.perDivision - 1e-9));
    const long last = std::lround(std::floor((view.end - view.origin) / view.perDivision + 1e-9));
    for (long k = first; k <= last; ++k) {
        const double t = k * view.perDivision;
        const double at = x(view.origin + t);
        painter.setPen(GridColor);
        for (const QRectF* panel : {&panels.capacitor, &panels.output, &panels.trigger})
            if (!panel->isNull())
                painter.drawLine(QPointF(at, panel->top()), QPointF(at, panel->bottom()));
        painter.setPen(Qt::black);
        painter.drawLine(QPointF(at, bottom), QPointF(at, bottom + Px(4)));
        const QString label = Decimal(t / scale, decimals);
        painter.drawText(QPointF(at - metrics.horizontalAdvance(label) / 2.0, bottom + Px(4) + metrics.ascent()), label);
    }
    const QString perDivision = Decimal(view.perDivision / scale, decimals);
    QString title;
    if (view.trigger)
        title = seconds ? tr("Time from the trigger (s), %1 s/div").arg(perDivision)
                        : tr("Time from the trigger (ms), %1 ms/div").arg(perDivision);
    else
        title = seconds ? tr("Time since the start (s), %1 s/div").arg(perDivision)
                        : tr("Time since the start (ms), %1 ms/div").arg(perDivision);
    painter.drawText(QPointF(capacitor.right() - metrics.horizontalAdvance(title), height - Px(6)), title);
    if (view.trigger) {
        // The trigger point, as a scope marks it above the screen, below the legend's line.
        const double at = x(*view.trigger);
        QPolygonF mark;
        mark << QPointF(at - Px(5), capacitor.top() - Px(9)) << QPointF(at + Px(5), capacitor.top() - Px(9))
             << QPointF(at, capacitor.top() - Px(1));
        painter.setPen(Qt::NoPen);
        painter.setBrush(OutputColor);
        painter.drawPolygon(mark);
        painter.setBrush(Qt::NoBrush);
    }
}

namespace {

// Polylines through the rows of one trace, broken where the record says
// nothing and at each of the sorted breaks, so that no line joins two
// sections of a run.
std::vector<QPolygonF> Lines(const std::vector<TSample>& rows, double step, const TPlotView& view, const QRectF& panel,
                             double TSample::*value, double shiftMs, const std::deque<double>& breaks = {})
{
    std::vector<QPolygonF> lines;
    QPolygonF line;
    double previous = NAN;
    auto next = breaks.begin();
    for (const TSample& row : rows) {
        bool broken = false;
        for (; next != breaks.end() && *next <= row.atMs; ++next)
            broken = broken || *next > previous;
        if (broken || row.atMs - previous > step * 1.001) {
            if (line.size() > 1)
                lines.push_back(line);
            line.clear();
        }
        previous = row.atMs;
        const double volts = std::isnan(row.*value) ? SupplyVolts : row.*value;
        line << QPointF(view.X(row.atMs + shiftMs, panel.left(), panel.width()), PanelY(panel, volts));
    }
    if (line.size() > 1)
        lines.push_back(line);
    return lines;
}

// The astable's sweep shows its own run only: an earlier run's tail before
// the trigger would be measured by the eye against the new one.
double FirstShownMs(const TWaveTrace& trace, const TPlotView& view)
{
    return trace.Monostable() || trace.Segments().empty() ? view.start : std::max(view.start, trace.RunStartMs());
}

} // namespace

std::vector<TSample> TWavePlot::Rows(const TPlotMoment& moment) const
{
    if (!moment.trace)
        return {};
    const TPlotView view = ViewAt(moment);
    // Steps of a millisecond, or of a hundredth of a division shorter than that.
    const double step = view.perDivision >= 1 ? 1.0 : view.perDivision / 100;
    return SampleRows(*moment.trace, FirstShownMs(*moment.trace, view), view.drawnUntil, step);
}

std::vector<TCsvColumn> TWavePlot::Columns(const TPlotMoment& moment) const
{
    std::vector<TCsvColumn> columns;
    const bool monostable = moment.trace && moment.trace->Monostable();
    for (const TTraceRow& row : Traces)
        if (row.column && (monostable || !row.monostableOnly))
            columns.push_back({tr(row.column).toStdString(), row.value});
    return columns;
}

void TWavePlot::DrawTraces(QPainter& painter, const TPanels& panels, const TPlotView& view,
                           const TPlotMoment& moment) const
{
    const TWaveTrace* shown = moment.trace;
    // A run on values no longer in force would be read as theirs.
    if (!shown || view.drawnUntil <= view.start || shown->Superseded())
        return;
    const double span = view.end - view.start;
    const double step = SampleStep * span / std::max(1.0, panels.capacitor.width());
    // A sweep is sampled from its start, so that each sweep draws the same;
    // a rolling picture on a grid of its own, so that it does not shimmer.
    const double first = FirstShownMs(*shown, view);
    const double from = view.trigger || first > view.start ? first : std::floor(view.start / step) * step;
    if (view.drawnUntil <= from)
        return;
    const std::vector<TSample> rows = SampleRows(*shown, from, view.drawnUntil, step);
    const bool monostable = shown->Monostable();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const TTraceRow& row : Traces) {
        if (row.held || (row.monostableOnly && !monostable))
            continue;
        const QRectF& panel = panels[row.panel];
        painter.setClipRect(panel.adjusted(-2, -2, 2, 2));
        painter.setPen(QPen(*row.color, Px(TraceWidth), Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
        for (const QPolygonF& line : Lines(rows, step, view, panel, row.value, 0, shown->SectionStarts()))
            painter.drawPolyline(line);
    }
    painter.setClipping(false);
    DrawSectionStarts(painter, panels, view, *shown, from);
}

void TWavePlot::DrawSectionStarts(QPainter& painter, const TPanels& panels, const TPlotView& view,
                                  const TWaveTrace& trace, double fromMs) const
{
    // Where new values or a new time scale took over during the run: the
    // cycles on either side are of different sections.
    const double bottom = panels.trigger.isNull() ? panels.output.bottom() : panels.trigger.bottom();
    painter.setPen(QPen(SectionColor, Px(1), Qt::DotLine));
    for (double at : trace.SectionStarts()) {
        if (at <= fromMs + 1e-9 || at > view.drawnUntil)
            continue;
        const double x = view.X(at, panels.capacitor.left(), panels.capacitor.width());
        painter.drawLine(QPointF(x, panels.capacitor.top()), QPointF(x, bottom));
    }
}

void TWavePlot::DrawHeld(QPainter& painter, const TPanels& panels, const TPlotView& view) const
{
    // The held sweep lies on the live axis by its own origin: both read from
    // their trigger.
    const TPlotView& held = tHeld.view;
    if (held.drawnUntil <= held.start)
        return;
    const double step = SampleStep * (held.end - held.start) / std::max(1.0, panels.capacitor.width());
    const double from = FirstShownMs(tHeld.trace, held);
    if (held.drawnUntil <= from)
        return;
    const std::vector<TSample> rows = SampleRows(tHeld.trace, from, held.drawnUntil, step);
    const double shift = view.origin - held.origin;
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const TTraceRow& row : Traces) {
        if (!row.held)
            continue;
        const QRectF& panel = panels[row.panel];
        painter.setClipRect(panel.adjusted(-2, -2, 2, 2));
        painter.setPen(QPen(*row.color, Px(TraceWidth + 2), Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
        for (const QPolygonF& line : Lines(rows, step, view, panel, row.value, shift))
            painter.drawPolyline(line);
    }
    painter.setClipping(false);
}

void TWavePlot::DrawCursors(QPainter& painter, const TPanels& panels, const TPlotView& view) const
{
    if (!tCursors.Shown())
        return;
    const double bottom = panels.trigger.isNull() ? panels.output.bottom() : panels.trigger.bottom();
    const QFontMetrics metrics = painter.fontMetrics();
    for (int which : {0, 1}) {
        const bool active = which == tCursors.Active();
        const double at = view.X(view.origin + tCursors.At(which), panels.capacitor.left(), panels.capacitor.width());
        painter.setPen(QPen(CursorColor, active ? Px(2) : Px(1), active ? Qt::SolidLine : Qt::DashLine));
        painter.drawLine(QPointF(at, panels.capacitor.top()), QPointF(at, bottom));
        const QString name = which == 0 ? QStringLiteral("A") : QStringLiteral("B");
        painter.drawText(QPointF(at + Px(3), panels.capacitor.top() + metrics.ascent()), name);
    }
}

double TWavePlot::AxisMsAt(double x) const
{
    const TPlotView view = View();
    const QRectF panel = Panels(size(), Monostable(Shown())).capacitor;
    return view.start + (x - panel.left()) / panel.width() * (view.end - view.start) - view.origin;
}

void TWavePlot::PlaceCursor(int which, double axisMs)
{
    const TPlotView view = View();
    tCursors.Show(which, view.perDivision);
    tCursors.KeepWithin(view.start - view.origin, view.end - view.origin);
    tCursors.Place(which, axisMs);
    update();
    emit cursorsMoved();
    emit cursorPlaced();
}

QStringList TWavePlot::CursorParts(bool spoken) const
{
    const TPlotMoment moment = Moment();
    const TPlotView view = ViewAt(moment);
    QStringList parts;
    for (int which : {0, 1}) {
        const double at = tCursors.At(which);
        const QString name = which == 0 ? QStringLiteral("A") : QStringLiteral("B");
        double capacitor = 0, output = 0;
        QString reading;
        if (view.origin + at < view.start - 1e-9 || view.origin + at > view.end + 1e-9)
            reading = tr("out of view");
        else if (moment.trace && moment.trace->VoltsAt(view.origin + at, capacitor, output))
            reading = Decimal(capacitor, 2) + QStringLiteral(" V");
        else
            reading = tr("no voltage recorded");
        // In the unit of the axis beside it.
        if (spoken)
            //: what a screen reader says for a cursor: its letter, its time, the voltage there
            parts << tr("cursor %1 at %2: %3").arg(name, TimeText(at, view.Seconds()), reading);
        else
            parts << tr("%1 at %2: %3").arg(name, TimeText(at, view.Seconds()), reading);
    }
    const double between = tCursors.Between();
    const std::optional<double> inverse = FrequencyHz(std::abs(between));
    // B before A: the inverse of a negative time is negative too.
    const QString frequency = inverse ? (between < 0 ? QStringLiteral("-") : QString()) + FrequencyText(*inverse) : QString();
    const QString time = TimeText(between, view.Seconds());
    if (spoken)
        parts << (inverse ? tr("cursor B minus cursor A is %1, 1 over that is %2").arg(time, frequency)
                          : tr("cursor B minus cursor A is %1").arg(time));
    else
        parts << (inverse ? tr("B − A = %1, 1/(B − A) = %2").arg(time, frequency) : tr("B − A = %1").arg(time));
    return parts;
}

QString TWavePlot::CursorText() const
{
    if (!tCursors.Shown())
        return tr("Cursors: click in the picture, or select it and use the arrow keys (Space switches between A and B).");
    return CursorParts(false).join(QStringLiteral("   "));
}

QString TWavePlot::SpokenCursorText() const
{
    if (!tCursors.Shown())
        return CursorText();
    // Said with its units as words and the cursors named as cursors.
    const QStringList parts = CursorParts(true);
    return SpokenText(parts.at(tCursors.Active()) + QStringLiteral("; ") + parts.at(2));
}

QString TWavePlot::SpokenCursorLine() const
{
    if (!tCursors.Shown())
        return SpokenText(CursorText());
    return SpokenText(CursorParts(true).join(QStringLiteral("; ")));
}

void TWavePlot::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const double at = AxisMsAt(event->position().x());
    int which = 0;
    if (tCursors.Shown())
        which = std::abs(at - tCursors.At(0)) <= std::abs(at - tCursors.At(1)) ? 0 : 1;
    PlaceCursor(which, at);
}

void TWavePlot::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        PlaceCursor(tCursors.Active(), AxisMsAt(event->position().x()));
}

void TWavePlot::keyPressEvent(QKeyEvent* event)
{
    const double perDivision = View().perDivision;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const double step = (event->modifiers() & Qt::ShiftModifier ? 1.0 : 0.1) * perDivision;
        const bool shown = tCursors.Shown();
        const int active = tCursors.Active();
        tCursors.Show(active, perDivision);
        const double by = shown ? (event->key() == Qt::Key_Left ? -step : step) : 0;
        PlaceCursor(active, tCursors.At(active) + by);
        break;
    }
    case Qt::Key_Space:
        tCursors.Show(tCursors.Shown() ? 1 - tCursors.Active() : 0, perDivision);
        KeepCursors(View());
        update();
        break;
    case Qt::Key_A:
    case Qt::Key_B:
        tCursors.Show(event->key() == Qt::Key_A ? 0 : 1, perDivision);
        KeepCursors(View());
        update();
        break;
    case Qt::Key_Home:
        PlaceCursor(tCursors.Active(), 0);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Whoever moves the cursors without seeing them hears where they are.
    Announce(window(), SpokenCursorText());
}

void TWavePlot::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void TWavePlot::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}
