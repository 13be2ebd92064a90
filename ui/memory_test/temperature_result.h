#pragma once

#include "model/experiments/temperature_curve.h"
#include "network/learning_rule.h"

#include "ui/export/table_cells.h"

#include <QString>
#include <QStringList>

#include <vector>

// One measured temperature curve with everything that made it, so that the
// same figures can be measured again from it.
struct TemperatureResult {
    hopfield::TemperatureSettings settings;
    hopfield::Training training;
    // The threshold the fields were compared with: the covariance rule's, else 0.
    double threshold = 0;
    std::vector<hopfield::TemperaturePoint> points;
};

// The curve's figures as the table shows them and a copy or a saved file
// keeps them: T, the mean overlap m and its interval's two ends, a column
// each, the first row the headers.
TableCells temperatureCells(const TemperatureResult& result);
// The headers alone, for a table not yet measured.
QStringList temperatureHeaders();

// What made the curve, a line for each comment of a copy or a saved file:
// the sample, the stochastic order, S, R and the seed; then the rule, its
// threshold and the self-connections.
QString temperatureNote(const TemperatureResult& result);
