#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

// A plain drawn rectangle or circle: wires, dots, resistor bodies, the chip
// and the LEDs of the schematics. The black pen is drawn inside the bounds,
// so a 3-pixel wire is exactly 3 pixels wide.
class TShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(Qt::BrushStyle brushStyle READ brushStyle WRITE setBrushStyle)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
public:
    enum class TForm { Rectangle, Circle };

    explicit TShape(QWidget* parent = nullptr);

    TForm form() const { return fForm; }
    void setForm(TForm form);
    int penWidth() const { return iPenWidth; }
    void setPenWidth(int designPixels);
    QColor brushColor() const { return cBrush; }
    void setBrushColor(const QColor& color);
    // Solid or diagonal cross-hatch; a hatch is drawn on white.
    Qt::BrushStyle brushStyle() const { return stBrush; }
    void setBrushStyle(Qt::BrushStyle style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Draw(QPainter& painter) const;

    TForm fForm = TForm::Rectangle;
    int iPenWidth = 1;
    QColor cBrush = Qt::white;
    Qt::BrushStyle stBrush = Qt::SolidPattern;
};
