#pragma once

#include "model/experiments/capacity.h"
#include "model/memory/associative_memory.h"
#include "ui/capacity_window/overlap_model.h"

#include <QWidget>

#include <optional>
#include <vector>

class CapacityPlot;
class MeasuringPanel;
class QComboBox;
class QSpinBox;
class QTableView;

// "Ёмкость сети": how many random patterns 64 neurons hold, measured on a
// thread of its own with its progress and a cancel, and how alike the
// user's own samples are, which tells which of them the network mixes up.
class CapacityWindow : public QWidget {
    Q_OBJECT

public:
    explicit CapacityWindow(const hopfield::AssociativeMemory& memory, QWidget* parent = nullptr);

    // The settings of the form, as the measuring would take them.
    hopfield::CapacitySettings settings() const;
    void start();
    void cancel();
    bool running() const;
    // The overlaps follow the samples.
    void samplesChanged();

signals:
    // The measuring has ended, with rows or cancelled.
    void finished();

private:
    void finish(const std::optional<std::vector<hopfield::CapacityRow>>& rows,
                const hopfield::CapacitySettings& settings);
    QLayout* controls();
    QLayout* overlapSection();

    // Named in the constructor, for the tests and scripts that drive the window.
    QSpinBox* patternsBox_;
    QSpinBox* trialsBox_;
    QSpinBox* flipsBox_;
    QSpinBox* seedBox_;
    QComboBox* updateBox_;
    MeasuringPanel* panel_;
    CapacityPlot* plot_;
    QComboBox* overlapKindBox_;
    QTableView* overlapTable_;
    const hopfield::AssociativeMemory& memory_;
    OverlapModel overlaps_;
};
