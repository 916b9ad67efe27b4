#include "ui/shape.h"

#include "ui/design.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>

TShape::TShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::setForm(TForm form) { fForm = form; update(); }
void TShape::setPenWidth(int designPixels) { iPenWidth = designPixels; update(); }
void TShape::setPenColor(const QColor& color) { cPen = color; update(); }
void TShape::setBrushColor(const QColor& color) { cBrush = color; update(); }

void TShape::setBrushStyle(Qt::BrushStyle style)
{
    if (style == stBrush)
        return;
    stBrush = style;
    UpdateAtFrameRate();
}

// An LED may change at every 1 ms tick, which no screen can show: it is
// repainted at most once a frame, with the state of that moment.
void TShape::UpdateAtFrameRate()
{
    constexpr qint64 kFrameMs = 15;
    if (!tPainted.isValid() || tPainted.elapsed() >= kFrameMs) {
        update();
        return;
    }
    if (!tiRepaint) {
        tiRepaint = new QTimer(this);
        tiRepaint->setSingleShot(true);
        connect(tiRepaint, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    }
    if (!tiRepaint->isActive())
        tiRepaint->start(static_cast<int>(kFrameMs - tPainted.elapsed()));
}

void TShape::paintEvent(QPaintEvent*)
{
    tPainted.start();
    QPainter painter(this);
    const double pen = std::max(1, Px(iPenWidth));
    const double side = fForm == TForm::Circle ? std::min(width(), height()) : 0;
    QRectF outer = fForm == TForm::Circle
        ? QRectF((width() - side) / 2, (height() - side) / 2, side, side)
        : QRectF(rect());
    const QRectF inner = outer.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);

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
    painter.setPen(QPen(cPen, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    draw();
}
