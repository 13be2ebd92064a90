#include "ui/capacity_window/figures_table.h"

#include "ui/export/table_export.h"
#include "ui/plots/plot_widget.h"

#include <QHeaderView>

void FiguresModel::setCells(const TableCells& cells)
{
    beginResetModel();
    cells_ = cells;
    endResetModel();
}

int FiguresModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || cells_.isEmpty() ? 0 : static_cast<int>(cells_.size()) - 1;
}

int FiguresModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || cells_.isEmpty() ? 0 : static_cast<int>(cells_.front().size());
}

QVariant FiguresModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    return cells_.at(index.row() + 1).value(index.column());
}

QVariant FiguresModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || cells_.isEmpty())
        return {};
    return cells_.front().value(section);
}

FiguresTable::FiguresTable(const PlotWidget& plot, const QString& suggestedName, QWidget* parent)
    : QTableView(parent)
    , plot_(plot)
{
    setModel(&figures_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setAccessibleName(plot.accessibleName());
    new TableExport(*this, suggestedName, [this] { return plot_.figuresNote(); });
}

void FiguresTable::follow() { figures_.setCells(plot_.figures()); }
