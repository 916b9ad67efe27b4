#include "ui/image.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

namespace {

// A click area is a push button to assistive technology: it has a name and
// a description and can be pressed.
class TImageAccessible : public QAccessibleWidget {
public:
    explicit TImageAccessible(TImage* image) : QAccessibleWidget(image, QAccessible::Button) {}

    QStringList actionNames() const override
    {
        return static_cast<TImage*>(widget())->picture() == TImage::TPicture::None ? QStringList{pressAction()}
                                                                                    : QStringList{};
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<TImage*>(widget())->click();
    }
};

QAccessibleInterface* ImageAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("TImage") && object && object->isWidgetType())
        return new TImageAccessible(static_cast<TImage*>(object));
    return nullptr;
}

} // namespace

TImage::TImage(QWidget* parent, TPicture picture) : QWidget(parent), pPicture(picture)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(ImageAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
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
