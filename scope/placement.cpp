#include "scope/placement.h"

#include "ui/image.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRegion>
#include <QWidget>

#include <algorithm>

namespace {

int Clamp(int value, int low, int high)
{
    return high < low ? low : std::clamp(value, low, high);
}

qint64 Overlap(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

qint64 Overlap(const QRect& a, const QRegion& b)
{
    qint64 area = 0;
    for (const QRect& part : b.intersected(a))
        area += Overlap(a, part);
    return area;
}

} // namespace

QRect PlaceBeside(const QRect& circuitFrame, QSize wanted, QSize minimum, const QRect& available, const QRegion& keep)
{
    const QSize least = minimum.boundedTo(wanted);
    // The room on each side of the circuit.
    const int right = available.right() - circuitFrame.right();
    const int left = circuitFrame.left() - available.left();
    const int below = available.bottom() - circuitFrame.bottom();
    const int above = circuitFrame.top() - available.top();
    const int fullHeight = std::max(least.height(), std::min(wanted.height(), available.height()));
    const int fullWidth = std::max(least.width(), std::min(wanted.width(), available.width()));
    const int top = Clamp(circuitFrame.top(), available.top(), available.bottom() + 1 - fullHeight);
    const int leftEdge = Clamp(circuitFrame.left(), available.left(), available.right() + 1 - fullWidth);

    const auto onRight = [&](int width) { return QRect(circuitFrame.right() + 1, top, width, fullHeight); };
    const auto onLeft = [&](int width) { return QRect(circuitFrame.left() - width, top, width, fullHeight); };
    const auto onBelow = [&](int height) { return QRect(leftEdge, circuitFrame.bottom() + 1, fullWidth, height); };
    const auto onAbove = [&](int height) { return QRect(leftEdge, circuitFrame.top() - height, fullWidth, height); };

    if (right >= wanted.width())
        return onRight(wanted.width());
    if (left >= wanted.width())
        return onLeft(wanted.width());
    if (below >= wanted.height())
        return onBelow(wanted.height());
    if (above >= wanted.height())
        return onAbove(wanted.height());
    // Shrunk to the room of the roomiest side, where its minimum fits.
    if (std::max(right, left) >= least.width())
        return right >= left ? onRight(right) : onLeft(left);
    if (std::max(below, above) >= least.height())
        return below >= above ? onBelow(below) : onAbove(above);

    // Over the circuit, at its least width: at the screen's right or left
    // edge, level with the circuit or at the screen's foot, as tall as the
    // screen gives it or only as tall as it must be, whichever covers least
    // of the circuit's controls; of those, the tallest, then the one that
    // covers least of the circuit.
    const int low = available.bottom() + 1;
    QRect best;
    qint64 bestKept = 0, bestCircuit = 0;
    for (int height : {fullHeight, least.height()})
        for (int y : {top, Clamp(low - height, available.top(), low - height)})
            for (int x : {available.right() + 1 - least.width(), available.left()}) {
                const QRect place(Clamp(x, available.left(), available.right()), y, least.width(), height);
                const qint64 kept = Overlap(place, keep);
                const qint64 circuit = Overlap(place, circuitFrame);
                if (best.isNull() || kept < bestKept || (kept == bestKept && height == best.height() && y == best.y() && circuit < bestCircuit)) {
                    best = place;
                    bestKept = kept;
                    bestCircuit = circuit;
                }
            }
    return best;
}

QRegion ControlsOf(const QWidget* window)
{
    QRegion area;
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (const QWidget* control : controls) {
        const auto* image = qobject_cast<const TImage*>(control);
        if (control->isVisible() && (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractButton*>(control)
                                     || qobject_cast<const QComboBox*>(control)
                                     || (image && image->picture() == TImage::TPicture::None)))
            area |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    }
    return area;
}
