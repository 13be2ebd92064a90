#pragma once

#include "model/experiments/capacity.h"

#include <QWidget>

#include <optional>
#include <vector>

class CapacityPlot;
class LoadOverlapPlot;
class MeasuringPanel;
class NetworkChoice;
class QDoubleSpinBox;
class QSpinBox;

// The capacity window's first page: for p = 1 … P random patterns of N
// cells, the shares that are fixed points and that come back from k flipped
// cells, and how near the runs end to their patterns against the load,
// each beside the theory for that N, measured on a thread of its own with
// its progress and a cancel.
class CapacityCurveTab : public QWidget {
    Q_OBJECT

public:
    explicit CapacityCurveTab(QWidget* parent = nullptr);

    // The settings of the form, as the measuring would take them.
    hopfield::CapacitySettings settings() const;
    void start();
    void cancel();
    bool running() const;

signals:
    // The measuring has ended, with rows or cancelled.
    void finished();

private:
    void finish(const std::optional<std::vector<hopfield::CapacityRow>>& rows,
                const hopfield::CapacitySettings& settings);
    void neuronsChanged(int neurons);
    void showChosenTheory();
    QLayout* controls();
    QLayout* theoryToggles();

    // Named in the constructor, for the tests and scripts that drive the window.
    QSpinBox* neuronsBox_;
    QSpinBox* patternsBox_;
    QSpinBox* trialsBox_;
    QSpinBox* flipsBox_;
    QDoubleSpinBox* biasBox_;
    QSpinBox* seedBox_;
    NetworkChoice* network_;
    MeasuringPanel* panel_;
    CapacityPlot* plot_;
    LoadOverlapPlot* overlapPlot_;
};
