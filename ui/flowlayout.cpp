/*
 * Places its own items left to right and wraps to a new row when the next item would cross the
 * right edge. Arrange serves both heightForWidth, which only measures, and setGeometry, which
 * places, so both agree on the rows. A finished row stretches each of its items to its tallest
 * item's height.
 */
#include "ui/flowlayout.h"

#include <QWidget>

#include <algorithm>

TFlowLayout::TFlowLayout(int horizontalSpacing, int verticalSpacing)
    : iHorizontal(horizontalSpacing), iVertical(verticalSpacing)
{
}

TFlowLayout::~TFlowLayout()
{
    // The layout owns its items, and takeAt gives null past the end, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TFlowLayout::addItem(QLayoutItem* item)
{
    items.append(item);
}

int TFlowLayout::count() const
{
    return static_cast<int>(items.size());
}

QLayoutItem* TFlowLayout::itemAt(int index) const
{
    // value() gives null for an index out of range.
    return items.value(index);
}

QLayoutItem* TFlowLayout::takeAt(int index)
{
    return index >= 0 && index < items.size() ? items.takeAt(index) : nullptr;
}

Qt::Orientations TFlowLayout::expandingDirections() const
{
    return {};
}

bool TFlowLayout::hasHeightForWidth() const
{
    return true;
}

int TFlowLayout::heightForWidth(int width) const
{
    return Arrange(QRect(0, 0, width, 0), false);
}

QSize TFlowLayout::minimumSize() const
{
    // As narrow as the widest control: every control stays whole.
    QSize size;
    for (const QLayoutItem* item : items)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize().expandedTo(item->sizeHint()));
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize TFlowLayout::sizeHint() const
{
    int width = 0, height = 0;
    for (const QLayoutItem* item : items) {
        if (item->isEmpty())
            continue;
        // The preferred size puts all items on one row, with spacing only between them.
        width += (width > 0 ? iHorizontal : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void TFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int TFlowLayout::Arrange(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    // Items of a row share its height, so that a row's controls line up.
    QList<QLayoutItem*> row;
    const auto finishRow = [&] {
        if (place)
            for (QLayoutItem* item : row)
                item->setGeometry(QRect(item->geometry().x(), y, item->geometry().width(), rowHeight));
        row.clear();
    };
    for (QLayoutItem* item : items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint().expandedTo(item->minimumSize());
        // An item wider than the area is cut to the area's width rather than overflowing it.
        const int width = std::min(hint.width(), area.width());
        // The first item of a row is never wrapped, so each row holds at least one item.
        if (x > area.x() && x + width > area.right() + 1) {
            finishRow();
            x = area.x();
            y += rowHeight + iVertical;
            rowHeight = 0;
        }
        if (place)
            item->setGeometry(QRect(x, y, width, hint.height()));
        row.append(item);
        x += width + iHorizontal;
        rowHeight = std::max(rowHeight, hint.height());
    }
    finishRow();
    const QMargins margins = contentsMargins();
    // The height is measured from the rectangle's top, and y already includes the top margin:
    // margins of 5 and two rows of 20 with spacing 4 give 29 + 20 - 0 + 5 = 54.
    return y + rowHeight - rect.y() + margins.bottom();
}
