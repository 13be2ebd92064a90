/*
 * Repaints the part of the table that a paint event names, one dirty rectangle at a time, cells
 * first and grid lines after. paintEvent cuts each rectangle to the area the cells fill, then
 * hands it to paintCells and paintGridLines, which both turn it into row and column ranges through
 * cellsIn. One painter and one bit per cell last for the whole event, so a cell that several
 * rectangles touch goes to the delegate once.
 */
#include "ui/weights_window/weights_grid.h"

#include <QBitArray>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

// The caller makes sure that a row lies at the area's top, as that row is used unchecked; a left
// edge with no column falls back to 0.
WeightsGrid::Cells WeightsGrid::cellsIn(const QRect& area) const
{
    // As QTableView takes them: a position past the last row or column stands for it.
    const int bottom = rowAt(area.bottom());
    const int right = columnAt(area.right());
    return Cells{rowAt(area.top()), bottom < 0 ? model()->rowCount() - 1 : bottom, std::max(0, columnAt(area.left())),
                 right < 0 ? model()->columnCount() - 1 : right};
}

void WeightsGrid::paintEvent(QPaintEvent* event)
{
    QAbstractItemModel* cells = model();
    QAbstractItemDelegate* delegate = itemDelegate();
    // Past this check there is at least one cell, so the last row and column that cellsIn falls
    // back to are real indexes.
    if (!cells || !delegate || cells->rowCount() == 0 || cells->columnCount() == 0)
        return;
    // Every cell is enabled, so each takes the normal colours, as QTableView gives them.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    if (option.state & QStyle::State_Enabled)
        option.palette.setCurrentColorGroup(QPalette::Normal);

    QPainter painter(viewport());
    // The last row and column end with their grid line.
    const QRect cellsArea(QPoint(0, 0),
                          QPoint(horizontalHeader()->length() - horizontalHeader()->offset() - 1,
                                 verticalHeader()->length() - verticalHeader()->offset() - 1));
    // A cell in two rectangles of the region is painted once: text painted twice would darken.
    QBitArray painted(cells->rowCount() * cells->columnCount());
    for (const QRect& dirty : event->region()) {
        const QRect area = dirty & cellsArea;
        if (area.isEmpty() || rowAt(area.top()) < 0)
            continue;
        paintCells(painter, area, option, painted);
        if (showGrid())
            paintGridLines(painter, area, option);
    }
}

void WeightsGrid::paintCells(QPainter& painter, const QRect& area, QStyleOptionViewItem& option,
                             QBitArray& painted) const
{
    const QAbstractItemModel* cells = model();
    const QItemSelectionModel* selection = selectionModel();
    QAbstractItemDelegate* delegate = itemDelegate();
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QStyle::State state = option.state;
    const int columns = cells->columnCount();
    const Cells in = cellsIn(area);
    for (int row = in.top; row <= in.bottom; ++row) {
        for (int column = in.left; column <= in.right; ++column) {
            // Bits run row by row: with 64 columns, row 2, column 3 is bit 2 * 64 + 3 = 131.
            if (painted.testBit(row * columns + column))
                continue;
            // One painting is enough because the delegate gets the cell's full rectangle, not just
            // its part in this area.
            painted.setBit(row * columns + column);
            const QModelIndex index = cells->index(row, column);
            // The last pixel each way is left for the grid line: a column at x = 40, 20 wide,
            // gives a cell over 40 to 58 and a line at 59.
            option.rect = QRect(columnViewportPosition(column), rowViewportPosition(row), columnWidth(column) - 1,
                                rowHeight(row) - 1);
            option.state = state;
            if (selection && selection->isSelected(index))
                option.state |= QStyle::State_Selected;
            if (focus && index == current)
                option.state |= QStyle::State_HasFocus;
            delegate->paint(&painter, option, index);
        }
    }
}

void WeightsGrid::paintGridLines(QPainter& painter, const QRect& area, const QStyleOptionViewItem& option) const
{
    const Cells in = cellsIn(area);
    const QColor colour
        = QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const QPen old = painter.pen();
    painter.setPen(QPen(colour, 1, gridStyle()));
    // A solid line one pixel wide through the middle of its pixels, as
    // QTableView draws them, covers just the pixels of its rectangle, which
    // is filled many times faster.
    const auto draw = [&painter, &colour, solid = gridStyle() == Qt::SolidLine](const QLine& line) {
        // QRect counts both corners as inside it, so a line from (0, 19) to (99, 19) fills 100 by
        // 1 pixels.
        if (solid)
            painter.fillRect(QRect(line.p1(), line.p2()), colour);
        else
            painter.drawLine(QLineF(line).translated(0.5, 0.5));
    };
    for (int row = in.top; row <= in.bottom; ++row) {
        const int y = rowViewportPosition(row) + rowHeight(row) - 1;
        draw(QLine(area.left(), y, area.right(), y));
    }
    for (int column = in.left; column <= in.right; ++column) {
        const int x = columnViewportPosition(column) + columnWidth(column) - 1;
        draw(QLine(x, area.top(), x, area.bottom()));
    }
    // Some styles want the outer top and left edges too; each is drawn only where its header is
    // hidden and the area starts exactly at its first cell's edge.
    if (style()->styleHint(QStyle::SH_Table_AlwaysDrawLeftTopGridLines, &option, this)) {
        if (horizontalHeader()->isHidden() && rowViewportPosition(in.top) == area.top())
            painter.drawLine(area.left(), area.top(), area.right(), area.top());
        if (verticalHeader()->isHidden() && columnViewportPosition(in.left) == area.left())
            painter.drawLine(area.left(), area.top(), area.left(), area.bottom());
    }
    painter.setPen(old);
}
