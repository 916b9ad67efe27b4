#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

// A value marked on the histogram with a labelled line; a band marks a
// range from x to until.
struct TSpreadMark {
    double x = 0;
    QString label;
    QColor color;
    Qt::PenStyle style = Qt::SolidLine;
    double until = 0;
    bool band = false;
};

// The histogram of a drawn spread, with its marks: it only paints, the
// same for the screen, the clipboard, PNG and SVG.
class TSpreadPlot : public QWidget {
    Q_OBJECT
public:
    explicit TSpreadPlot(QWidget* parent);

    // The counts of equal bins from low to high, the marks, and how a value
    // of the axis is written.
    void SetPicture(std::vector<int> bins, double low, double high, std::vector<TSpreadMark> marks,
                    std::function<QString(double)> valueText);
    // Draws the picture into size, the caption's lines below it.
    void Render(QPainter& painter, QSize size, const QStringList& caption) const;
    QSize RenderSize(const QStringList& caption) const;
    // The span the axis shows: the bins, and every mark.
    double AxisLow() const { return dAxisLow; }
    double AxisHigh() const { return dAxisHigh; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Draw(QPainter& painter, const QRect& area) const;

    std::vector<int> vBins;
    double dLow = 0, dHigh = 1, dAxisLow = 0, dAxisHigh = 1;
    std::vector<TSpreadMark> vMarks;
    std::function<QString(double)> fValueText;
};
