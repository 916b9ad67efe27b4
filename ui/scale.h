#pragma once

#include <QFont>

class QWidget;

// Every layout number of the program is a pixel at 120 pixels per inch; the
// windows scale them once, by the screen's logical resolution over 120.
double DesignFactor();
int Px(int designPixels);
void SetDesignGeometry(QWidget* widget, int left, int top, int width, int height);
void SetDesignLeft(QWidget* widget, int left);
void SetDesignTop(QWidget* widget, int top);
void SetDesignWidth(QWidget* widget, int width);
void SetDesignHeight(QWidget* widget, int height);
void SetClientSize(QWidget* window, int width, int height);

// A font of the given design character height.
QFont DesignFont(int pixelHeight, bool bold = false, bool underline = false);
