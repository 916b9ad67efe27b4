/*
 * Converts design pixels at 120 per inch into screen pixels by one factor taken from the primary
 * screen at the first call. The Set functions place widgets by rounding their edges rather than
 * their sizes.
 */
#include "ui/scale.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

double DesignFactor()
{
    // The factor is computed once, so a later screen change does not alter it; with no screen it
    // is 1.
    static const double factor = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->logicalDotsPerInchX() / 120.0 : 1.0;
    }();
    return factor;
}

int Px(int designPixels)
{
    return static_cast<int>(std::lround(designPixels * DesignFactor()));
}

// Both edges of a control are scaled, not its size, so controls that touch
// in the design still touch at any scale.
void SetDesignGeometry(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(Px(left), Px(top), Px(left + width) - Px(left), Px(top + height) - Px(top));
}

namespace {
int DesignOf(int screenPixels)
{
    return static_cast<int>(std::lround(screenPixels / DesignFactor()));
}
} // namespace

void SetDesignLeft(QWidget* widget, int left) { widget->move(Px(left), widget->y()); }
void SetDesignTop(QWidget* widget, int top) { widget->move(widget->x(), Px(top)); }

void SetDesignWidth(QWidget* widget, int width)
{
    // The right edge is rounded from the widget's design left: at factor 1.25, a widget at x 25
    // (design 20) given width 10 gets Px(30) - 25 = 38 - 25 = 13.
    widget->resize(Px(DesignOf(widget->x()) + width) - widget->x(), widget->height());
}

void SetDesignHeight(QWidget* widget, int height)
{
    widget->resize(widget->width(), Px(DesignOf(widget->y()) + height) - widget->y());
}

void SetClientSize(QWidget* window, int width, int height)
{
    window->setFixedSize(Px(width), Px(height));
}

QFont DesignFont(int pixelHeight, bool bold, bool underline)
{
    QFont font = QApplication::font();
    font.setPixelSize(Px(pixelHeight));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}
