#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;
class QWidget;

// One labelled place on an axis.
struct PlotTick {
    double value;
    QString label;
};

// Ticks at whole numbers from `first` to `last`, at most nine of them, a
// power of two apart.
QList<PlotTick> integerTicks(int first, int last);

// Ticks from `first` up to the first tick at or past `last`, at most nine
// of them, 1, 2 or 5 times a power of ten apart, labelled with as many
// decimals as the step needs: 0.0, 0.2, 0.4 … or 0, 5, 10 …
QList<PlotTick> decimalTicks(double first, double last);

// Ticks at 0, 25, 50, 75 and 100 %.
QList<PlotTick> percentTicks();

// Maps values onto a plot's rectangle, x from `xFirst` at the left edge to
// `xLast` at the right, y from `yLow` at the bottom to `yHigh` at the top, and
// draws the frame with its ticks and titles around it.
class PlotAxes {
public:
    PlotAxes(const QRectF& area, double xFirst, double xLast, double yLow, double yHigh);

    QPointF at(double x, double y) const;

    // Guide lines across the plot at the ticks, labels outside the frame,
    // the x title under the labels and the y title above the frame.
    void draw(QPainter& painter, const QList<PlotTick>& xTicks, const QList<PlotTick>& yTicks, const QString& xTitle,
              const QString& yTitle) const;

    // Fills the widget with paper and returns the plot's frame, with room
    // around it for draw()'s labels and titles: y labels as wide as
    // widestYLabel, and rightRoom more on the right. Lines are drawn smooth.
    static QRectF paper(QPainter& painter, const QWidget* widget, const QString& widestYLabel, qreal rightRoom = 0);

private:
    QRectF area_;
    double xFirst_;
    double xSpan_;
    double yLow_;
    double ySpan_;
};
