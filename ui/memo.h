#pragma once

#include <QPlainTextEdit>

// A read-only text box that shows whole lines: when its text is longer than
// the box and must scroll, the strip below the last whole line is left
// empty rather than showing the top half of the next line.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowWholeLines();

    bool bFitting = false;
};
