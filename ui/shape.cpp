#include "ui/shape.h"

#include "ui/scale.h"
#include "ui/framepacer.h"
#include "ui/drawingcache.h"

#include <QPainter>

#include <algorithm>

TShape::TShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::setForm(TForm form) { fForm = form; update(); }
void TShape::setPenWidth(int designPixels) { iPenWidth = designPixels; update(); }
void TShape::setBrushColor(const QColor& color) { cBrush = color; update(); }

void TShape::setBrushStyle(Qt::BrushStyle style)
{
    if (style == stBrush)
        return;
    // An LED may change at every tick.
    TFramePacer::Of(this)->Change(this, [&] {
        stBrush = style;
        update();
    });
}

// A circle is an LED, drawn afresh at every change of the output: its
// antialiased drawing is made once for each look and then copied.
void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (fForm != TForm::Circle) {
        Draw(painter);
        return;
    }
    static TDrawingCache circles;
    const TDrawingCache::TKey key{Px(iPenWidth), static_cast<qint64>(cBrush.rgba64()), stBrush, 0, 0, 0};
    painter.drawPixmap(0, 0, circles.Drawing(key, size(), devicePixelRatio(), [this](QPainter& onDrawing) {
        Draw(onDrawing);
    }));
}

void TShape::Draw(QPainter& painter) const
{
    const int penPixels = std::max(1, Px(iPenWidth));
    const double pen = penPixels;
    const double side = fForm == TForm::Circle ? std::min(width(), height()) : 0;
    QRectF outer = fForm == TForm::Circle
        ? QRectF((width() - side) / 2, (height() - side) / 2, side, side)
        : QRectF(rect());
    const QRectF inner = outer.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);

    // A rectangle with room inside its pen is three fills, the same pixels
    // as the stroked drawing below at a fraction of its cost: the panel and
    // the wires beside an LED are drawn again at each of its changes.
    if (fForm == TForm::Rectangle && width() > penPixels && height() > penPixels) {
        const QRect filled = rect().adjusted(penPixels, penPixels, -penPixels, -penPixels);
        painter.fillRect(rect(), Qt::black);
        if (stBrush != Qt::SolidPattern)
            painter.fillRect(filled, Qt::white);
        painter.fillRect(filled, QBrush(cBrush, stBrush));
        return;
    }

    const auto draw = [&] {
        if (fForm == TForm::Circle)
            painter.drawEllipse(inner);
        else
            painter.drawRect(inner);
    };
    painter.setRenderHint(QPainter::Antialiasing, fForm == TForm::Circle);
    painter.setPen(Qt::NoPen);
    if (stBrush != Qt::SolidPattern) {
        painter.setBrush(Qt::white);
        draw();
    }
    painter.setBrush(QBrush(cBrush, stBrush));
    draw();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    draw();
}
