#pragma once

#include <QTableView>

class QBitArray;

// The weights grid: a table view that paints its 4,096 cells in one pass,
// each by its delegate, and then its grid lines, as QTableView paints them
// but without copying a style option for each cell and asking the style to
// draw its panel, which here draws nothing the delegates do not cover and
// took most of a repaint. Neither delegate shows the pointer's hover, which
// the cells are therefore not told.
class WeightsGrid : public QTableView {
    Q_OBJECT

public:
    using QTableView::QTableView;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The rows and columns of the cells an area of the viewport meets.
    struct Cells {
        int top;
        int bottom;
        int left;
        int right;
    };
    Cells cellsIn(const QRect& area) const;
    void paintCells(QPainter& painter, const QRect& area, QStyleOptionViewItem& option, QBitArray& painted) const;
    void paintGridLines(QPainter& painter, const QRect& area, const QStyleOptionViewItem& option) const;
};
