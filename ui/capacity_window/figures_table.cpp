/*
 * Mirrors a plot's figures in a read-only table that changes only when follow() is called; the
 * plot is held by reference and must outlive it.
 */
#include "ui/capacity_window/figures_table.h"

#include "ui/export/table_export.h"
#include "ui/plots/plot_widget.h"

#include <QHeaderView>

FiguresTable::FiguresTable(const PlotWidget& plot, const QString& suggestedName, QWidget* parent)
    : FiveRowsTable(parent)
    , plot_(plot)
{
    setModel(&figures_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setAccessibleName(plot.accessibleName());
    // The note is fetched through a callback, so it can describe rows that arrive after
    // construction.
    new TableExport(*this, suggestedName, [this] { return plot_.figuresNote(); });
}

void FiguresTable::follow() { figures_.setCells(plot_.figures()); }
