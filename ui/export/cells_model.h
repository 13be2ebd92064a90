#pragma once

#include "ui/export/table_cells.h"

#include <QAbstractTableModel>

// Figures already turned into texts as a table for a view and a screen
// reader: the first row of the cells heads the columns, each further row is
// a row of the table.
class CellsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setCells(const TableCells& cells);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    TableCells cells_;
};
