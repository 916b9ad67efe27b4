/*
 * Makes each drawing once through the callback for its key, size and ratio, and later calls return
 * the stored pixmap; a full map is emptied at once.
 */
#include "ui/drawingcache.h"

#include <QPainter>

const QPixmap& TDrawingCache::Drawing(const TKey& key, QSize size, qreal ratio,
                                      const std::function<void(QPainter&)>& draw)
{
    const TFullKey full{key, size.width(), size.height(), ratio};
    if (const auto found = drawings.find(full); found != drawings.end())
        return found->second;
    if (drawings.size() >= MaxDrawings)
        drawings.clear();
    // The pixmap is in device pixels: a 20 x 10 size at ratio 1.5 gives 30 x 15.
    QPixmap drawing(size * ratio);
    drawing.setDevicePixelRatio(ratio);
    drawing.fill(Qt::transparent);
    QPainter painter(&drawing);
    draw(painter);
    painter.end();
    // The returned reference lasts until a later call empties the map.
    return drawings.emplace(full, drawing).first->second;
}
