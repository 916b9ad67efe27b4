#include "scope/placement.h"

#include <algorithm>

namespace {

int Clamp(int value, int low, int high)
{
    return high < low ? low : std::clamp(value, low, high);
}

} // namespace

QRect PlaceBeside(const QRect& circuitFrame, QSize frame, const QRect& available)
{
    const int top = Clamp(circuitFrame.top(), available.top(), available.bottom() + 1 - frame.height());
    const int left = Clamp(circuitFrame.left(), available.left(), available.right() + 1 - frame.width());
    if (circuitFrame.right() + 1 + frame.width() <= available.right() + 1)
        return {QPoint(circuitFrame.right() + 1, top), frame};
    if (circuitFrame.left() - frame.width() >= available.left())
        return {QPoint(circuitFrame.left() - frame.width(), top), frame};
    if (circuitFrame.bottom() + 1 + frame.height() <= available.bottom() + 1)
        return {QPoint(left, circuitFrame.bottom() + 1), frame};
    if (circuitFrame.top() - frame.height() >= available.top())
        return {QPoint(left, circuitFrame.top() - frame.height()), frame};
    return {QPoint(Clamp(available.right() + 1 - frame.width(), available.left(), available.right()),
                   Clamp(circuitFrame.top(), available.top(), available.bottom() + 1 - frame.height())),
            frame};
}
