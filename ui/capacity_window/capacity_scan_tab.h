#pragma once

#include "model/experiments/capacity_scan.h"

#include <QWidget>

#include <optional>
#include <vector>

class CapacityScanPlot;
class FiguresTable;
class MeasuringPanel;
class NetworkChoice;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

// "Ёмкость от N": the capacity for each N of a list, p rising from 1 until
// too few patterns come back from their noise, measured on a thread of its
// own with its progress and a cancel, plotted and tabled beside the theory.
class CapacityScanTab : public QWidget {
    Q_OBJECT

public:
    explicit CapacityScanTab(QWidget* parent = nullptr);

    // The settings of the form; nothing, and the status line says why, for
    // a list of N that is not one.
    std::optional<hopfield::CapacityScanSettings> settings();
    void start();
    bool running() const;

signals:
    // The measuring has ended, with rows or cancelled.
    void finished();

private:
    void finish(const std::optional<std::vector<hopfield::CapacityScanRow>>& rows,
                const hopfield::CapacityScanSettings& settings);
    QLayout* controls();
    QLayout* theoryToggles();

    // Named in the constructor, for the tests and scripts that drive the window.
    QLineEdit* neuronsEdit_;
    QSpinBox* trialsBox_;
    QDoubleSpinBox* noiseShareBox_;
    QDoubleSpinBox* recallShareBox_;
    QSpinBox* seedBox_;
    NetworkChoice* network_;
    MeasuringPanel* panel_;
    CapacityScanPlot* plot_;
    FiguresTable* table_;
};
