#include "scope/waveplot.h"

#include "core/clock.h"
#include "core/scopemath.h"
#include "scope/readout.h"
#include "ui/accessible.h"
#include "ui/design.h"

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

namespace {

// Design pixels around and between the panels: room for the scale on the
// left, the panel titles above, the time scale below.
constexpr int MarginLeft = 52;
constexpr int MarginRight = 96;   // room for the names of the levels
constexpr int MarginTop = 26;
constexpr int MarginBottom = 46;
constexpr int PanelGap = 30;
constexpr int CaptionLine = 20;
constexpr int Divisions = 10;
// One point of a curve every this many pixels.
constexpr double SampleStep = 3;
constexpr int DescribeEvery = 8;

const QColor GridColor{220, 220, 220};
const QColor ThresholdColor{110, 110, 110};

double PanelY(const QRectF& panel, double volts)
{
    return panel.bottom() - volts / SupplyVolts * panel.height();
}

bool Seconds(double perDivisionMs)
{
    return perDivisionMs * Divisions >= 2000;
}

} // namespace

TWavePlot::TWavePlot(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Waveforms plot"));
    setAccessibleDescription(Describe());
}

void TWavePlot::SetTrace(const TWaveTrace* trace)
{
    pTrace = trace;
    iDrawnRevision = ~std::uint64_t{0};
    dDrawnStart = NAN;
    update();
    Refresh();   // a new record is an event: it describes the plot too
}

void TWavePlot::SetFrozen(bool frozen)
{
    if (frozen == bFrozen)
        return;
    if (frozen) {
        dFrozenNow = NowMs();
        tFrozen = pTrace ? *pTrace : TWaveTrace{};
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

double TWavePlot::NowOrFrozen() const
{
    return bFrozen ? dFrozenNow : NowMs();
}

TWavePlot::TView TWavePlot::View() const
{
    const TWaveTrace* trace = Shown();
    if (!trace || trace->Empty()) {
        const double perDivision = ::TimePerDivisionMs(TWaveTrace::MinSpanMs);
        return {-perDivision, (Divisions - 1) * perDivision, 0, perDivision, -perDivision, std::nullopt};
    }
    const double now = NowOrFrozen();
    const double known = trace->KnownUntilMs(now);
    if (bTriggered) {
        // Nine divisions after the trigger hold what is worth seeing, one before it shows the edge.
        const double perDivision = ::TimePerDivisionMs(trace->SpanMs() * Divisions / (Divisions - 1));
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
    return {end - span, end, origin, ::TimePerDivisionMs(span), std::min(end, known), std::nullopt};
}

double TWavePlot::ViewStartMs() const { return View().start; }
double TWavePlot::ViewEndMs() const { return View().end; }
double TWavePlot::OriginMs() const { return View().origin; }
std::optional<double> TWavePlot::TriggerMs() const { return View().trigger; }
double TWavePlot::TimePerDivisionMs() const { return View().perDivision; }
double TWavePlot::DrawnUntilMs() const { return View().drawnUntil; }

bool TWavePlot::Refresh()
{
    const TWaveTrace* shown = Shown();
    const TView view = View();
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
        if (bCursors)
            emit cursorsMoved();
    }
    // A screen reader needs no new text at every picture: at every event,
    // and a few times a second while the voltage moves.
    if (event || (changed && ++iUndescribed >= DescribeEvery))
        Redescribe();
    return changed;
}

void TWavePlot::Redescribe()
{
    iUndescribed = 0;
    const QString description = Describe();
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

TWavePlot::TPanels TWavePlot::Panels(QSizeF size) const
{
    const bool monostable = Shown() && Shown()->Monostable();
    const double left = Px(MarginLeft);
    const double top = Px(MarginTop);
    const double right = std::max<double>(Px(MarginRight), QFontMetricsF(DesignFont(14)).horizontalAdvance(QString::fromUtf8("⅔ VS = 10 V")) + Px(12));
    const double width = std::max(1.0, size.width() - left - right);
    const int gaps = monostable ? 2 : 1;
    const double total = std::max(3.0, size.height() - top - Px(MarginBottom) - gaps * Px(PanelGap));
    TPanels panels;
    const double capacitorShare = monostable ? 0.6 : 0.7;
    panels.capacitor = {left, top, width, total * capacitorShare};
    const double rest = monostable ? total * 0.2 : total * 0.3;
    panels.output = {left, panels.capacitor.bottom() + Px(PanelGap), width, rest};
    if (monostable)
        panels.trigger = {left, panels.output.bottom() + Px(PanelGap), width, rest};
    return panels;
}

QPointF TWavePlot::CapacitorPoint(double ms, double volts) const
{
    const TView view = View();
    const QRectF panel = Panels(size()).capacitor;
    return {panel.left() + (ms - view.start) / (view.end - view.start) * panel.width(), PanelY(panel, volts)};
}

QPointF TWavePlot::OutputPoint(double ms, double volts) const
{
    const QRectF panel = Panels(size()).output;
    return {CapacitorPoint(ms, 0).x(), PanelY(panel, volts)};
}

QPointF TWavePlot::TriggerPoint(double ms, double volts) const
{
    const QRectF panel = Panels(size()).trigger;
    return {CapacitorPoint(ms, 0).x(), PanelY(panel, volts)};
}

QString TWavePlot::Describe() const
{
    const TWaveTrace* shown = Shown();
    if (!shown || shown->Empty())
        return tr("No run yet");
    const bool running = shown->Running();
    QString text = bFrozen ? tr("Paused; ") : QString();
    if (bTriggered) {
        if (const std::optional<double> trigger = View().trigger)
            text += tr("sweep from the rising edge, %1 a division; ").arg(TimeText(View().perDivision));
    }
    if (!running || shown->Segments().empty()) {
        text += tr("Not running");
        double capacitor = 0, output = 0;
        if (shown->Monostable() && shown->VoltsAt(NowOrFrozen(), capacitor, output))
            text += tr("; output %1; capacitor %2 V").arg(output > 0 ? tr("high") : tr("low"), Decimal(capacitor, 1));
        text[0] = text[0].toUpper();
        return text;
    }
    const TWaveTrace::TSegment& last = shown->Segments().back();
    double capacitor = 0, output = 0;
    shown->VoltsAt(NowOrFrozen(), capacitor, output);
    const double threshold = ThresholdVolts(last.phase);
    text += tr("Output %1; capacitor %2 V, %3 towards %4 V")
                .arg(output > 0 ? tr("high") : tr("low"), Decimal(capacitor, 1),
                     threshold > StartVolts(last.phase) ? tr("rising") : tr("falling"), Decimal(threshold, 0));
    text[0] = text[0].toUpper();
    return text;
}

void TWavePlot::DrawBackground(QPainter& painter, QSizeF size) const
{
    const TPanels panels = Panels(size);
    const bool monostable = Shown() && Shown()->Monostable();
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(QRectF(QPointF(0, 0), size).adjusted(0, 0, -1, -1));
    painter.setFont(DesignFont(14));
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
        painter.setPen(color);
        painter.drawText(QPointF(rect.left(), rect.top() - Px(7)), title);
        painter.setPen(Qt::black);
        painter.drawRect(rect);
    };
    panel(panels.capacitor, QString(), CapacitorColor, {0, 5, 10, 15});
    panel(panels.output, tr("Output, pin 3 (V)"), OutputColor, {0, 15});
    if (monostable)
        panel(panels.trigger, tr("Trigger input, pin 2 (V)"), TriggerColor, {0, 15});

    // The threshold and trigger levels, ⅔ and ⅓ of the supply, named
    // beside the panel, where no trace passes.
    const QRectF& capacitor = panels.capacitor;
    for (const auto& [volts, name] : {std::pair{UpperThresholdVolts, "⅔ VS = 10 V"}, std::pair{LowerThresholdVolts, "⅓ VS = 5 V"}}) {
        const double y = PanelY(capacitor, volts);
        painter.setPen(QPen(ThresholdColor, 1, Qt::DashLine));
        painter.drawLine(QPointF(capacitor.left(), y), QPointF(capacitor.right(), y));
        painter.setPen(ThresholdColor);
        painter.drawText(QPointF(capacitor.right() + Px(6), y + metrics.ascent() / 2.5), QString::fromUtf8(name));
    }
    DrawLegend(painter, panels);
}

void TWavePlot::DrawLegend(QPainter& painter, const TPanels& panels) const
{
    // Above the capacitor panel, in place of its title: each trace by name,
    // as many as the width holds (the lower panels carry their own titles).
    const bool monostable = Shown() && Shown()->Monostable();
    std::vector<std::pair<QColor, QString>> entries = {
        {CapacitorColor, monostable ? tr("Capacitor voltage, pins 6 and 7 (V)") : tr("Capacitor voltage, pins 2 and 6 (V)")},
        {OutputColor, tr("Output, pin 3 (V)")}};
    if (monostable)
        entries.push_back({TriggerColor, tr("Trigger input, pin 2 (V)")});
    const QFontMetricsF metrics = painter.fontMetrics();
    const double line = Px(24);
    const double pad = Px(6);
    const QRectF& panel = panels.capacitor;
    const double y = panel.top() - Px(7);
    double x = panel.left();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [color, name] = entries[i];
        const double width = line + pad + metrics.horizontalAdvance(name);
        if (i > 0 && x + width > panel.right())
            break;
        painter.setPen(QPen(color, Px(2)));
        const double mid = y - metrics.ascent() / 2.5;
        painter.drawLine(QPointF(x, mid), QPointF(x + line, mid));
        painter.setPen(i == 0 ? color.darker(130) : color);
        painter.drawText(QPointF(x + line + pad, y), name);
        x += width + 3 * pad;
    }
}

void TWavePlot::paintEvent(QPaintEvent*)
{
    const bool monostable = Shown() && Shown()->Monostable();
    if (pBackground.isNull() || pBackground.size() != size() * devicePixelRatioF() || bBackgroundMonostable != monostable) {
        const qreal ratio = devicePixelRatioF();
        pBackground = QPixmap(size() * ratio);
        pBackground.setDevicePixelRatio(ratio);
        QPainter background(&pBackground);
        DrawBackground(background, size());
        bBackgroundMonostable = monostable;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, pBackground);
    DrawForeground(painter, size(), View());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), Px(2), Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(Px(2), Px(2), -Px(2), -Px(2)));
    }
}

void TWavePlot::DrawForeground(QPainter& painter, QSizeF size, const TView& view) const
{
    const TPanels panels = Panels(size);
    painter.setFont(DesignFont(14));
    DrawTimeAxis(painter, panels, view, size.height());
    DrawTraces(painter, panels, view);
    DrawCursors(painter, panels, view);
}

namespace {

// The caption below a copied or saved picture, wrapped to its width.
QRectF CaptionRect(double width, double top)
{
    return {Px(MarginLeft) / 4.0, top + Px(6), width - Px(MarginLeft) / 2.0, 1e6};
}

} // namespace

void TWavePlot::Render(QPainter& painter, QSize size, const QStringList& caption) const
{
    const QSizeF plot(size.width(), height());
    painter.save();
    DrawBackground(painter, plot);
    DrawForeground(painter, plot, View());
    painter.fillRect(QRectF(0, plot.height(), size.width(), size.height() - plot.height()), Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(DesignFont(14));
    painter.drawText(CaptionRect(size.width(), plot.height()), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                     caption.join(QLatin1Char('\n')));
    painter.restore();
}

QSize TWavePlot::RenderSize(const QStringList& caption) const
{
    if (caption.isEmpty())
        return size();
    const QFontMetricsF metrics(DesignFont(14));
    const QRectF text = metrics.boundingRect(CaptionRect(width(), 0), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                                             caption.join(QLatin1Char('\n')));
    return {width(), height() + static_cast<int>(std::ceil(text.bottom())) + Px(CaptionLine) / 2};
}

void TWavePlot::DrawTimeAxis(QPainter& painter, const TPanels& panels, const TView& view, double height) const
{
    const bool seconds = Seconds(view.perDivision);
    const double scale = seconds ? 1000 : 1;
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(view.perDivision / scale) + 1e-9)));
    const QFontMetrics metrics = painter.fontMetrics();
    const QRectF& capacitor = panels.capacitor;
    const double bottom = panels.trigger.isNull() ? panels.output.bottom() : panels.trigger.bottom();
    const double span = view.end - view.start;
    const auto x = [&](double ms) { return capacitor.left() + (ms - view.start) / span * capacitor.width(); };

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
    const QString perDivision = Decimal(view.perDivision / scale, decimals) + (seconds ? tr(" s/div") : tr(" ms/div"));
    QString title;
    if (view.trigger)
        title = seconds ? tr("Time from the trigger (s)") : tr("Time from the trigger (ms)");
    else
        title = seconds ? tr("Time since the start (s)") : tr("Time since the start (ms)");
    title += QStringLiteral(", ") + perDivision;
    painter.drawText(QPointF(capacitor.right() - metrics.horizontalAdvance(title), height - Px(6)), title);
    if (view.trigger) {
        // The trigger point, as a scope marks it above the screen.
        const double at = x(*view.trigger);
        QPolygonF mark;
        mark << QPointF(at - Px(5), capacitor.top() - Px(8)) << QPointF(at + Px(5), capacitor.top() - Px(8))
             << QPointF(at, capacitor.top() - Px(1));
        painter.setPen(Qt::NoPen);
        painter.setBrush(OutputColor);
        painter.drawPolygon(mark);
        painter.setBrush(Qt::NoBrush);
    }
}

void TWavePlot::DrawTraces(QPainter& painter, const TPanels& panels, const TView& view) const
{
    const TWaveTrace* shown = Shown();
    if (!shown || view.drawnUntil <= view.start)
        return;
    const double span = view.end - view.start;
    const double step = SampleStep * span / std::max(1.0, panels.capacitor.width());
    // A sweep is sampled from its start, so that each sweep draws the same;
    // a rolling picture on a grid of its own, so that it does not shimmer.
    const double from = view.trigger ? view.start : std::floor(view.start / step) * step;
    const std::vector<TSample> rows = SampleRows(*shown, from, view.drawnUntil, step);
    const auto x = [&](double ms) { return panels.capacitor.left() + (ms - view.start) / span * panels.capacitor.width(); };
    const bool trigger = !panels.trigger.isNull();

    std::vector<QPolygonF> capacitorLines, outputLines, triggerLines;
    QPolygonF capacitor, output, pin2;
    const auto flush = [&] {
        for (auto [line, lines] : {std::pair{&capacitor, &capacitorLines}, std::pair{&output, &outputLines},
                                   std::pair{&pin2, &triggerLines}}) {
            if (line->size() > 1)
                lines->push_back(*line);
            line->clear();
        }
    };
    double previous = NAN;
    for (const TSample& row : rows) {
        // Where the record says nothing the lines break.
        if (row.atMs - previous > step * 1.001)
            flush();
        previous = row.atMs;
        const double at = x(row.atMs);
        capacitor << QPointF(at, PanelY(panels.capacitor, row.capacitor));
        output << QPointF(at, PanelY(panels.output, row.output));
        if (trigger)
            pin2 << QPointF(at, PanelY(panels.trigger, std::isnan(row.trigger) ? SupplyVolts : row.trigger));
    }
    flush();

    painter.setRenderHint(QPainter::Antialiasing, false);
    const auto draw = [&](const std::vector<QPolygonF>& lines, const QRectF& panel, const QColor& color) {
        painter.setClipRect(panel.adjusted(-2, -2, 2, 2));
        painter.setPen(QPen(color, Px(2), Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
        for (const QPolygonF& line : lines)
            painter.drawPolyline(line);
    };
    draw(capacitorLines, panels.capacitor, CapacitorColor);
    draw(outputLines, panels.output, OutputColor);
    if (trigger)
        draw(triggerLines, panels.trigger, TriggerColor);
    painter.setClipping(false);
}

void TWavePlot::DrawCursors(QPainter& painter, const TPanels& panels, const TView& view) const
{
    if (!bCursors)
        return;
    const double span = view.end - view.start;
    const double bottom = panels.trigger.isNull() ? panels.output.bottom() : panels.trigger.bottom();
    const QFontMetrics metrics = painter.fontMetrics();
    for (int which : {0, 1}) {
        const double at = panels.capacitor.left() + (view.origin + dCursor[which] - view.start) / span * panels.capacitor.width();
        painter.setPen(QPen(CursorColor, which == iActive ? Px(2) : 1, which == iActive ? Qt::SolidLine : Qt::DashLine));
        painter.drawLine(QPointF(at, panels.capacitor.top()), QPointF(at, bottom));
        const QString name = which == 0 ? QStringLiteral("A") : QStringLiteral("B");
        painter.drawText(QPointF(at + Px(3), panels.capacitor.top() + metrics.ascent()), name);
    }
}

double TWavePlot::AxisMsAt(double x) const
{
    const TView view = View();
    const QRectF panel = Panels(size()).capacitor;
    return view.start + (x - panel.left()) / panel.width() * (view.end - view.start) - view.origin;
}

void TWavePlot::ShowCursors(int active)
{
    if (!bCursors) {
        bCursors = true;
        const double perDivision = View().perDivision;
        dCursor[0] = 0;
        dCursor[1] = 4 * perDivision;
    }
    iActive = active;
}

void TWavePlot::PlaceCursor(int which, double axisMs)
{
    ShowCursors(which);
    const TView view = View();
    dCursor[which] = std::clamp(axisMs, view.start - view.origin, view.end - view.origin);
    update();
    emit cursorsMoved();
}

QStringList TWavePlot::CursorParts() const
{
    const TWaveTrace* shown = Shown();
    const double origin = View().origin;
    QStringList parts;
    for (int which : {0, 1}) {
        double capacitor = 0, output = 0;
        const bool known = shown && shown->VoltsAt(origin + dCursor[which], capacitor, output);
        parts << QStringLiteral("%1 at %2: %3")
                     .arg(which == 0 ? QStringLiteral("A") : QStringLiteral("B"), TimeText(dCursor[which]),
                          known ? Decimal(capacitor, 2) + QStringLiteral(" V") : tr("no voltage recorded"));
    }
    const double between = dCursor[1] - dCursor[0];
    QString difference = QStringLiteral("B − A = %1").arg(TimeText(between));
    if (const std::optional<double> inverse = FrequencyHz(std::abs(between)))
        difference += QStringLiteral(", 1/(B − A) = %1").arg(FrequencyText(*inverse));
    parts << difference;
    return parts;
}

QString TWavePlot::CursorText() const
{
    if (!bCursors)
        return tr("Cursors: click in the picture, or select it and use the arrow keys (Space switches between A and B).");
    return CursorParts().join(QStringLiteral("   "));
}

QString TWavePlot::SpokenCursorText() const
{
    if (!bCursors)
        return CursorText();
    const QStringList parts = CursorParts();
    return parts.at(iActive) + QStringLiteral("; ") + parts.at(2);
}

void TWavePlot::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const double at = AxisMsAt(event->position().x());
    int which = 0;
    if (bCursors)
        which = std::abs(at - dCursor[0]) <= std::abs(at - dCursor[1]) ? 0 : 1;
    PlaceCursor(which, at);
}

void TWavePlot::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        PlaceCursor(iActive, AxisMsAt(event->position().x()));
}

void TWavePlot::keyPressEvent(QKeyEvent* event)
{
    const double perDivision = View().perDivision;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const double step = (event->modifiers() & Qt::ShiftModifier ? 1.0 : 0.1) * perDivision;
        const bool shown = bCursors;
        ShowCursors(iActive);
        const double by = shown ? (event->key() == Qt::Key_Left ? -step : step) : 0;
        PlaceCursor(iActive, dCursor[iActive] + by);
        break;
    }
    case Qt::Key_Space:
        ShowCursors(bCursors ? 1 - iActive : 0);
        update();
        emit cursorsMoved();
        break;
    case Qt::Key_A:
    case Qt::Key_B:
        ShowCursors(event->key() == Qt::Key_A ? 0 : 1);
        update();
        emit cursorsMoved();
        break;
    case Qt::Key_Home:
        PlaceCursor(iActive, 0);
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
