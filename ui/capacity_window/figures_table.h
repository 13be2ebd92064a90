#pragma once

#include "ui/export/table_cells.h"

#include <QAbstractTableModel>
#include <QTableView>

class PlotWidget;

// A plot's figures as a table beside it, its first row the headers: it
// copies and saves as the other tables do, under the note of what made them.
class FiguresModel : public QAbstractTableModel {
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

class FiguresTable : public QTableView {
    Q_OBJECT

public:
    // `suggestedName` names a saved file.
    FiguresTable(const PlotWidget& plot, const QString& suggestedName, QWidget* parent);

    // Shows the plot's figures as they stand.
    void follow();

private:
    const PlotWidget& plot_;
    FiguresModel figures_;
};
