#pragma once

#include <QList>
#include <QStringList>

class QAbstractItemModel;
class QModelIndex;

// A table's cells as texts for copying and saving: the first row holds the
// columns' headers and, where the model heads its rows, the first column
// holds the rows' headers under an empty corner.
using TableCells = QList<QStringList>;

// The rows and columns that hold a selected cell, in the model's order; a
// cell in them that is not selected is left empty. An empty selection stands
// for the whole table.
TableCells selectedCells(const QAbstractItemModel& model, const QList<QModelIndex>& selected);

TableCells allCells(const QAbstractItemModel& model);
