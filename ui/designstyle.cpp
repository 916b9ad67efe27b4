/*
 * Adjusts the proxied style in two places for the designed controls. Combo boxes get a narrow
 * arrow area beside their edit field. Line-edit panels are drawn once per key and size into a
 * cached pixmap, then copied. DesignStyle hands out one shared instance, parented to the
 * application.
 */
#include "ui/designstyle.h"

#include "ui/scale.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

QRect TDesignStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                   const QWidget* widget) const
{
    if (control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
        return QProxyStyle::subControlRect(control, option, part, widget);
    constexpr int frame = 2;
    const QRect box = option->rect;
    const int arrow = Px(12);
    // For a box 58 pixels wide at x 0 and a scale of 1, the arrow covers x 44 to 55 and the edit
    // field x 2 to 43, both inset by the 2-pixel frame.
    const QRect rect = part == SC_ComboBoxArrow
                           ? QRect(box.right() + 1 - frame - arrow, box.top() + frame, arrow, box.height() - 2 * frame)
                           : QRect(box.left() + frame, box.top() + frame, box.width() - arrow - 2 * frame,
                                   box.height() - 2 * frame);
    return visualRect(option->direction, box, rect);
}

void TDesignStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element != PE_PanelLineEdit || !frame || option->rect.isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The key covers state, frame width, features, palette and direction; size and device pixel
    // ratio go to Drawing separately.
    const TDrawingCache::TKey key{static_cast<qint64>(option->state), frame->lineWidth,
                                  static_cast<qint64>(frame->features), option->palette.cacheKey(),
                                  static_cast<qint64>(option->direction), 0};
    const QPixmap& panel = Panels.Drawing(key, option->rect.size(), painter->device()->devicePixelRatio(),
                                          [&](QPainter& onPanel) {
                                              QStyleOptionFrame at = *frame;
                                              // Drawn at the pixmap's own origin, then placed at
                                              // the rect's corner by drawPixmap.
                                              at.rect.moveTopLeft({0, 0});
                                              QProxyStyle::drawPrimitive(element, &at, &onPanel, widget);
                                          });
    painter->drawPixmap(option->rect.topLeft(), panel);
}

QStyle* DesignStyle()
{
    static QPointer<TDesignStyle> style;
    // Made again if the application, its parent, has deleted it.
    if (!style) {
        style = new TDesignStyle;
        style->setParent(qApp);
    }
    return style;
}
