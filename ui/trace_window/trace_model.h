#pragma once

#include "model/memory/run_trace.h"

#include <QAbstractTableModel>

// The trace as a table, one row for each operation, for a view and for a
// screen reader, which reads it cell by cell.
class TraceModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Event, Energy, ChangedCells, Nearest, Distance, Update, Rule, ColumnCount };

    explicit TraceModel(const hopfield::RunTrace& trace, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The trace has new rows, perhaps dropping old ones, or its last row grew.
    // Views keep their place: rows are inserted and removed, not reset.
    void traceChanged();

private:
    const hopfield::RunTrace& trace_;
    // What the views have been told of.
    int shownRows_;
    std::size_t seenAppended_;
};
