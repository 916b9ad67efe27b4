#pragma once

#include "ui/drawingcache.h"

#include <QProxyStyle>

// The style of the designed controls, over the desktop's own:
// - the unit boxes are 58 design pixels wide, too narrow for the usual
//   drop-down arrow area beside "min" or "MΩ": theirs takes 12 design pixels,
//   room enough for the arrow, which the style draws to fit;
// - a field's panel is drawn once for each size, state and palette and then
//   copied: the elapsed-time fields change a hundred times a second, and an
//   antialiased rounded frame costs more than the text inside it.
class TDesignStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    mutable TDrawingCache Panels;
};

// The one instance the designed controls share.
QStyle* DesignStyle();
