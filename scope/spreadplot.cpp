/*
 * Paints a histogram of equal-width bins with coloured marks, the same way for the screen and for
 * pictures. SetPicture stores the counts, the marks and a function that writes axis values, and
 * widens the axis span past the bins so that every mark fits. Both paintEvent and Render go
 * through Draw, which keeps one label row per labelled mark above the bars and a line of axis
 * values below them. Render adds wrapped caption lines under the drawing, and RenderSize measures
 * the height they need, so a caller sizes its image with RenderSize before calling Render.
 */
#include "scope/spreadplot.h"

#include "ui/scale.h"

#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int TextSize = 15;
constexpr int Margin = 12;
constexpr int MinWidth = 420;
constexpr int MinHeight = 190;
const QColor BarColor(150, 170, 200);
const QColor BarEdge(90, 110, 150);

// The caption's box below a drawing whose bottom is at top: inset by the margin on both sides, and
// so tall that word wrapping never runs out of room.
QRectF CaptionRect(double width, double top)
{
    return {double(Px(Margin)), top + Px(6), width - 2.0 * Px(Margin), 1e6};
}

} // namespace

TSpreadPlot::TSpreadPlot(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole rectangle white itself, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSpreadPlot::SetPicture(std::vector<int> bins, double low, double high, std::vector<TSpreadMark> marks,
                             std::function<QString(double)> valueText)
{
    vBins = std::move(bins);
    dLow = low;
    // An empty or reversed span becomes one unit wide, so the pixel mapping in Draw never divides
    // by zero: low 5 and high 5 give 5 to 6.
    dHigh = high > low ? high : low + 1;
    vMarks = std::move(marks);
    fValueText = std::move(valueText);
    // Room on both sides, so that a mark outside the bins still shows.
    double from = dLow, to = dHigh;
    for (const TSpreadMark& mark : vMarks) {
        // A band counts with both of its ends, a line only with x.
        from = std::min({from, mark.x, mark.band ? mark.until : mark.x});
        to = std::max({to, mark.x, mark.band ? mark.until : mark.x});
    }
    // Six percent more on each side: bins and marks from 10 to 20 give an axis from 9.4 to 20.6.
    // The span is never zero, because dHigh is always above dLow.
    const double pad = (to - from) * 0.06;
    dAxisLow = from - pad;
    dAxisHigh = to + pad;
    update();
}

QSize TSpreadPlot::sizeHint() const
{
    return {Px(760), Px(300)};
}

QSize TSpreadPlot::minimumSizeHint() const
{
    return {Px(MinWidth), Px(MinHeight)};
}

void TSpreadPlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    Draw(painter, rect());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void TSpreadPlot::Draw(QPainter& painter, const QRect& area) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(DesignFont(TextSize));
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();
    // The marks' labels stand in rows of their own above the bars, one a mark,
    // so that close marks never write over each other.
    int labelled = 0;
    for (const TSpreadMark& mark : vMarks)
        labelled += mark.label.isEmpty() ? 0 : 1;
    // Half a margin and one text line per labelled mark go above the plot, and 1.3 lines below it
    // hold the axis values.
    const QRectF plot(area.left() + Px(Margin), area.top() + Px(Margin) / 2.0 + labelled * line,
                      area.width() - 2.0 * Px(Margin), area.height() - Px(Margin) - (labelled + 1.3) * line);
    // If the area is too small for a plot, nothing is drawn, and the painter is restored to match
    // the save above.
    if (plot.width() <= 0 || plot.height() <= 0) {
        painter.restore();
        return;
    }
    // Maps a value to a pixel column over the padded axis span, not over the bins.
    const auto x = [&](double value) {
        return plot.left() + (value - dAxisLow) / (dAxisHigh - dAxisLow) * plot.width();
    };

    // The central range first, as a pale band behind the bars.
    for (const TSpreadMark& mark : vMarks)
        if (mark.band) {
            QColor pale = mark.color;
            pale.setAlpha(45);
            // Alpha 45 of 255 keeps the band pale; because it is drawn before the bars, it lies
            // behind them.
            painter.fillRect(QRectF(QPointF(x(mark.x), plot.top()), QPointF(x(mark.until), plot.bottom())), pale);
        }

    // With no bins, or with every count zero, no bars are drawn, which also keeps the division by
    // most below from dividing by zero.
    const int most = vBins.empty() ? 0 : *std::max_element(vBins.begin(), vBins.end());
    if (most > 0) {
        // The bars share the bins' span in pixels equally, so with the padding they stop short of
        // the axis ends.
        const double width = (x(dHigh) - x(dLow)) / static_cast<double>(vBins.size());
        painter.setPen(QPen(BarEdge, 1));
        painter.setBrush(BarColor);
        for (std::size_t i = 0; i < vBins.size(); ++i) {
            // The tallest bin reaches 92 % of the plot's height: with most 10, a bin of 5 is 46 %
            // high.
            const double h = plot.height() * 0.92 * vBins[i] / most;
            painter.drawRect(QRectF(x(dLow) + static_cast<double>(i) * width, plot.bottom() - h, width, h));
        }
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));

    // Values under the axis: the ends of the bins and three between.
    if (fValueText) {
        for (int k = 0; k <= 4; ++k) {
            // Five ticks at the quarters of the bins' span: low 10 and high 14 give 10, 11, 12, 13
            // and 14.
            const double value = dLow + (dHigh - dLow) * k / 4.0;
            const double at = x(value);
            painter.drawLine(QPointF(at, plot.bottom()), QPointF(at, plot.bottom() + line * 0.25));
            const QString text = fValueText(value);
            const double w = metrics.horizontalAdvance(text);
            // Each value is centred under its tick but pushed inward at the edges of the area.
            const double left = std::clamp(at - w / 2, double(area.left()), area.right() - w);
            painter.drawText(QPointF(left, plot.bottom() + line * 0.3 + metrics.ascent()), text);
        }
    }

    // Counts labelled marks only, so each gets a row of its own, and the first labelled mark gets
    // the highest row.
    int row = 0;
    for (const TSpreadMark& mark : vMarks) {
        QPen pen(mark.color, mark.band ? 1.5 : 2.5, mark.style);
        painter.setPen(pen);
        // The middle of this mark's label row: with 3 labelled marks, row 0 is 2.5 lines above the
        // plot.
        const double top = plot.top() - (labelled - row) * line + line * 0.5;
        // A band draws a line at each end. A labelled line reaches up to its label row; an
        // unlabelled one stops at the plot's top.
        for (double value : mark.band ? std::vector<double>{mark.x, mark.until} : std::vector<double>{mark.x})
            painter.drawLine(QPointF(x(value), mark.label.isEmpty() ? plot.top() : top), QPointF(x(value), plot.bottom()));
        if (mark.label.isEmpty())
            continue;
        // The label beside its line, on the side with room: left of it where
        // another line close on the right would cross it.
        const double w = metrics.horizontalAdvance(mark.label);
        // The label counts as crossed when another mark's plain line falls to the right of this
        // line, within the label's width.
        bool crossed = false;
        for (const TSpreadMark& other : vMarks)
            if (&other != &mark && !other.band && x(other.x) > x(mark.x) && x(other.x) < x(mark.x) + Px(4) + w)
                crossed = true;
        // A band's label is centred over the band; a line's label starts Px(4) to the right of the
        // line.
        const double at = mark.band ? (x(mark.x) + x(mark.until)) / 2 - w / 2 : x(mark.x) + Px(4);
        // A band's label never moves. A line's label goes to the left when it would run past the
        // plot's right edge, or when it is crossed and the area has room on the left.
        const bool onLeft = !mark.band && (at + w > plot.right() || (crossed && x(mark.x) - Px(4) - w >= area.left()));
        const double left = std::clamp(onLeft ? x(mark.x) - Px(4) - w : at, double(area.left()), area.right() - w);
        // The text is drawn darker than its line, by QColor::darker with factor 130.
        painter.setPen(mark.color.darker(130));
        painter.drawText(QPointF(left, top - line * 0.5 + metrics.ascent()), mark.label);
        ++row;
    }
    painter.restore();
}

void TSpreadPlot::Render(QPainter& painter, QSize size, const QStringList& caption) const
{
    // The drawing keeps the widget's current height and takes the requested width; the caption
    // starts just below it.
    const QRect plot(0, 0, size.width(), height());
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    Draw(painter, plot);
    painter.setPen(Qt::black);
    painter.setFont(DesignFont(TextSize));
    painter.drawText(CaptionRect(size.width(), plot.height()), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                     caption.join(QLatin1Char('\n')));
    painter.restore();
}

QSize TSpreadPlot::RenderSize(const QStringList& caption) const
{
    // Without a caption, the picture is the widget at its present size.
    if (caption.isEmpty())
        return size();
    const QFontMetricsF metrics(DesignFont(TextSize));
    const QRectF text = metrics.boundingRect(CaptionRect(width(), 0), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                                             caption.join(QLatin1Char('\n')));
    // The bottom of the wrapped caption, measured from a top of zero, plus a margin, is added
    // under the widget's height; Render places the caption the same way.
    return {width(), height() + static_cast<int>(std::ceil(text.bottom())) + Px(Margin)};
}
