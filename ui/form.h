#pragma once

#include "ui/design.h"

#include <QWidget>

// A secondary window of the program: a title bar with the close box only,
// a close that hides it, and an activation handler that runs when it becomes
// the program's active window coming from another of its windows.
class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

protected:
    // Names the window and gives it its caption, client size, design position,
    // font and controls.
    void BuildForm(const char* name, const char* caption, QSize client, QPoint position,
                   std::span<const TDesignRow> design, std::span<const TAccessibleText> accessible);
    virtual void FormActivate() {}
    bool event(QEvent* event) override;
};

class QTimer;

// Enabling a running timer does not restart its interval.
void EnableTimer(QTimer* timer);
