#pragma once

#include "ui/design.h"

#include <QWidget>

// A secondary window of the program: a title bar with the close box only,
// a close that hides it, and an activation handler that runs when it becomes
// the program's active window coming from another of its windows.
//
// A window makes its controls when it is first shown, so that start-up makes
// only the main window; until then it has its name, caption, size and
// position, and its options.
class TForm : public QWidget {
    Q_OBJECT
public:
    // Names the window and gives it its caption, client size, design position
    // and font; the caption is marked with QT_TRANSLATE_NOOP("TForm", …).
    TForm(const char* name, const char* caption, QSize client, QPoint position);

    // Makes the controls now, if they are not made yet.
    void EnsureBuilt();
    bool Built() const { return bBuilt; }
    void setVisible(bool visible) override;

protected:
    // The window's controls, bindings and connections; runs once.
    virtual void BuildContents() {}
    void BuildForm(std::span<const TDesignRow> design, std::span<const TAccessibleText> accessible);
    virtual void FormActivate() {}
    bool event(QEvent* event) override;

private:
    bool bBuilt = false;
};

class QTimer;

// Enabling a running timer does not restart its interval.
void EnableTimer(QTimer* timer);
