#include "ui/memo.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &TMemo::ShowWholeLines);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TMemo::ShowWholeLines);
    connect(document(), &QTextDocument::contentsChanged, this, &TMemo::ShowWholeLines);
}

void TMemo::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    ShowWholeLines();
}

void TMemo::ShowWholeLines()
{
    if (bFitting)
        return;
    bFitting = true;
    // Lines may differ in height (a fallback face for a rare letter), so the
    // one cut by the lower edge is found where the box is scrolled to.
    int strip = 0;
    if (verticalScrollBar()->maximum() > 0) {
        const int bottom = contentsRect().height();
        const QPointF offset = contentOffset();
        for (QTextBlock block = firstVisibleBlock(); block.isValid() && strip == 0; block = block.next()) {
            const QRectF area = blockBoundingGeometry(block).translated(offset);
            if (area.top() >= bottom)
                break;
            const QTextLayout* layout = block.layout();
            for (int i = 0; layout && i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const double top = area.top() + line.y();
                // A pixel of a line's leading below the edge hides nothing.
                if (top > 0 && top < bottom && top + line.height() > bottom + 1.0) {
                    strip = bottom - static_cast<int>(std::floor(top));
                    break;
                }
            }
        }
    }
    if (viewportMargins().bottom() != strip) {
        setViewportMargins(0, 0, 0, strip);
        setAutoFillBackground(strip > 0);
        if (strip > 0) {
            QPalette colours = palette();
            colours.setColor(QPalette::Window, colours.color(QPalette::Base));
            setPalette(colours);
        }
    }
    bFitting = false;
}
