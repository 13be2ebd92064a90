#pragma once

#include "ui/export/cells_model.h"
#include "ui/memory_test/temperature_result.h"

#include <optional>

// The temperature curve's table for a view and a screen reader: a row for
// each temperature with T, the mean overlap m and its 95 % interval's two
// ends; no rows until a curve is measured.
class TemperatureTableModel : public CellsModel {
    Q_OBJECT

public:
    explicit TemperatureTableModel(QObject* parent = nullptr);

    void setResult(const TemperatureResult& result);
    const std::optional<TemperatureResult>& result() const { return result_; }

private:
    std::optional<TemperatureResult> result_;
};
