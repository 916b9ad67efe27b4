#pragma once

#include <QWidget>

// An image control: transparent without a picture, or one of the pictures we
// draw ourselves. It reports clicks, which is how the push switches work.
class TImage : public QWidget {
    Q_OBJECT
public:
    enum class TPicture { None, DiodeDown };

    explicit TImage(QWidget* parent = nullptr, TPicture picture = TPicture::None);
    TPicture picture() const { return pPicture; }
    // What a click does; screen readers press a switch through it.
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TPicture pPicture;
    bool bPressed = false;
};
