#pragma once

#include <QPixmap>

#include <array>
#include <functional>
#include <map>

class QPainter;

// Drawings that cost more to make than to copy (antialiased curves), made
// once for each key and then copied. The key holds whatever the drawing
// depends on besides its size and pixel ratio.
class TDrawingCache {
public:
    using TKey = std::array<qint64, 6>;

    const QPixmap& Drawing(const TKey& key, QSize size, qreal ratio, const std::function<void(QPainter&)>& draw);

private:
    struct TFullKey {
        TKey key;
        int width, height;
        qreal ratio;
        auto operator<=>(const TFullKey&) const = default;
    };
    // A few looks each for a handful of widgets; a theme or zoom change
    // makes new ones, and the old are dropped together.
    static constexpr std::size_t MaxDrawings = 64;
    std::map<TFullKey, QPixmap> drawings;
};
