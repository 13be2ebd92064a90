#include "ui/memory_test/temperature_table_model.h"

int TemperatureTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(cells_.size()) - 1;
}

int TemperatureTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(cells_.front().size());
}

QVariant TemperatureTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    return cells_.at(index.row() + 1).at(index.column());
}

QVariant TemperatureTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation == Qt::Vertical)
        return {};
    return cells_.front().at(section);
}

void TemperatureTableModel::setResult(const TemperatureResult& result)
{
    beginResetModel();
    result_ = result;
    cells_ = temperatureCells(result);
    endResetModel();
}
