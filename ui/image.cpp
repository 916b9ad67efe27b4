#include "ui/image.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

TImage::TImage(QWidget* parent, TPicture picture) : QWidget(parent), pPicture(picture)
{
    if (pPicture == TPicture::None)
        setAttribute(Qt::WA_TranslucentBackground);
}

void TImage::paintEvent(QPaintEvent*)
{
    if (pPicture != TPicture::DiodeDown)
        return;
    // A diode pointing down, drawn in a 50 x 40 design box: the anode lead
    // comes in at the top, the cathode bar sits at the bottom of the triangle.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    painter.scale(width() / 50.0, height() / 40.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(QRectF(24, 0, 3, 8));
    painter.drawPolygon(QPolygonF({QPointF(12, 8), QPointF(39, 8), QPointF(25.5, 29)}));
    painter.drawRect(QRectF(12, 29, 27, 3));
    painter.drawRect(QRectF(24, 32, 3, 8));
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    bPressed = event->button() == Qt::LeftButton;
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = bPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    bPressed = false;
    if (click)
        emit clicked();
}
