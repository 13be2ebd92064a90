#pragma once

#include "model/experiments/basin_table.h"
#include "model/experiments/wilson_interval.h"

#include <QAbstractTableModel>

#include <optional>

// The memory test's table for a view and a screen reader: a row for each
// number of changed cells k, which its first column holds, a column for each
// sample and one for all of them, each cell the percentage of exact recalls
// with its 95 % interval beside it as a tooltip, and the two ends of the
// interval of all of them in the last two columns. Only k until a table is
// measured.
class BasinTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setTable(const hopfield::BasinTable& table);
    const std::optional<hopfield::BasinTable>& table() const { return table_; }

private:
    std::optional<hopfield::BasinTable> table_;
};
