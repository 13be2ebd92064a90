/*
 * Starts with the header row alone, then keeps each result beside its cells.
 */
#include "ui/memory_test/temperature_table_model.h"

TemperatureTableModel::TemperatureTableModel(QObject* parent)
    : CellsModel(parent)
{
    setCells({temperatureHeaders()});
}

void TemperatureTableModel::setResult(const TemperatureResult& result)
{
    result_ = result;
    setCells(temperatureCells(result));
}
