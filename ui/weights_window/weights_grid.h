#pragma once

#include <QTableView>

// The weights grid: a table view that paints its 4,096 cells in one pass,
// each by its delegate, and then its grid lines, as QTableView paints them
// but without building a style option and asking the style to draw each
// cell's panel, which for this grid draws nothing the delegates do not
// cover and took most of a repaint.
class WeightsGrid : public QTableView {
    Q_OBJECT

public:
    using QTableView::QTableView;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintCells(QPainter& painter, const QRect& area, QStyleOptionViewItem& option, QBitArray& painted) const;
    void paintGridLines(QPainter& painter, const QRect& area, const QStyleOptionViewItem& option) const;
};
