#pragma once

#include <QLayout>
#include <QList>

// A row of controls that wraps onto further rows where the width does not
// hold them all, each control at its size hint, in the order added, so that
// the tab order and the reading order stay the same whatever the language.
class TFlowLayout : public QLayout {
public:
    TFlowLayout(int horizontalSpacing, int verticalSpacing);
    ~TFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in the rectangle (or only measures), returns the height used.
    int Arrange(const QRect& rect, bool place) const;

    QList<QLayoutItem*> items;
    int iHorizontal;
    int iVertical;
};
