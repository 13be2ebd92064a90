/*
 * Reads a model's texts into rows of strings. Both entry points only choose row and column
 * numbers; cellsOf then builds the header row and the lines. selectedCells also passes the set of
 * chosen cells, by which cellsOf blanks the others, while allCells passes null and blanks nothing.
 */
#include "ui/export/table_cells.h"

#include <QAbstractItemModel>
#include <QSet>

#include <algorithm>

namespace {

QList<int> sorted(const QSet<int>& numbers)
{
    // A QSet has no order, so the numbers are sorted back into the model's.
    QList<int> list(numbers.begin(), numbers.end());
    std::sort(list.begin(), list.end());
    return list;
}

QList<int> upTo(int count)
{
    QList<int> numbers;
    for (int n = 0; n < count; ++n)
        numbers.append(n);
    return numbers;
}

bool headsItsRows(const QAbstractItemModel& model)
{
    // The first row's header answers for all rows; without rows there is none to ask.
    return model.rowCount() > 0 && model.headerData(0, Qt::Vertical).isValid();
}

TableCells cellsOf(const QAbstractItemModel& model, const QList<int>& rows, const QList<int>& columns,
                   const QSet<QPair<int, int>>* selected)
{
    const bool rowHeaders = headsItsRows(model);
    TableCells cells;
    QStringList header;
    // Keeps the column headers above their columns, since each line below starts with its row's
    // header.
    if (rowHeaders)
        header.append(QString());
    for (const int column : columns)
        header.append(model.headerData(column, Qt::Horizontal).toString());
    cells.append(header);
    for (const int row : rows) {
        QStringList line;
        if (rowHeaders)
            line.append(model.headerData(row, Qt::Vertical).toString());
        for (const int column : columns)
            line.append(!selected || selected->contains({row, column}) ? model.index(row, column).data().toString()
                                                                       : QString());
        cells.append(line);
    }
    return cells;
}

}  // namespace

TableCells selectedCells(const QAbstractItemModel& model, const QList<QModelIndex>& selected)
{
    if (selected.isEmpty())
        return allCells(model);
    QSet<int> rows;
    QSet<int> columns;
    QSet<QPair<int, int>> chosen;
    // Choosing the cells (0, 2) and (3, 1) gives rows 0 and 3 and columns 1 and 2: four cells, of
    // which (0, 1) and (3, 2) come out empty.
    for (const QModelIndex& index : selected) {
        rows.insert(index.row());
        columns.insert(index.column());
        chosen.insert({index.row(), index.column()});
    }
    return cellsOf(model, sorted(rows), sorted(columns), &chosen);
}

TableCells allCells(const QAbstractItemModel& model)
{
    return cellsOf(model, upTo(model.rowCount()), upTo(model.columnCount()), nullptr);
}
