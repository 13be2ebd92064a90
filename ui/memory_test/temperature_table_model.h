#pragma once

#include "ui/memory_test/temperature_result.h"

#include <QAbstractTableModel>

#include <optional>

// The temperature curve's table for a view and a screen reader: a row for
// each temperature with T, the mean overlap m and its 95 % interval's two
// ends; no rows until a curve is measured.
class TemperatureTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setResult(const TemperatureResult& result);
    const std::optional<TemperatureResult>& result() const { return result_; }

private:
    std::optional<TemperatureResult> result_;
    // The figures as texts, the headers first.
    TableCells cells_{temperatureHeaders()};
};
