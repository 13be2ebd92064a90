/*
 * Serves a stored list of text rows to Qt's views as a read-only table. Row 0 of the list answers
 * headerData, so the view's row n is the list's row n + 1.
 */
#include "ui/export/cells_model.h"

void CellsModel::setCells(const TableCells& cells)
{
    beginResetModel();
    cells_ = cells;
    endResetModel();
}

int CellsModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, hence 0 under a valid parent. Without the check for no
    // cells the count would be -1.
    return parent.isValid() || cells_.isEmpty() ? 0 : static_cast<int>(cells_.size()) - 1;
}

int CellsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || cells_.isEmpty() ? 0 : static_cast<int>(cells_.front().size());
}

QVariant CellsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    // value() gives an empty text where a row is shorter than the header.
    return cells_.at(index.row() + 1).value(index.column());
}

QVariant CellsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || cells_.isEmpty())
        return {};
    return cells_.front().value(section);
}
