#pragma once

#include "model/experiments/capacity.h"
#include "model/memory/associative_memory.h"
#include "ui/capacity_window/overlap_model.h"

#include <QWidget>

class CapacityCurveTab;
class CapacityScanTab;
class OneStepTab;
class QComboBox;
class QTabWidget;
class QTableView;

// "Ёмкость сети": how many random patterns a network holds, a page for each
// experiment, each measured on a thread of its own with its progress and a
// cancel, and how alike the user's own samples are, which tells which of
// them the network mixes up.
class CapacityWindow : public QWidget {
    Q_OBJECT

public:
    explicit CapacityWindow(const hopfield::AssociativeMemory& memory, QWidget* parent = nullptr);

    // The capacity curve's page: its settings, its measuring and its end.
    hopfield::CapacitySettings settings() const;
    void start();
    void cancel();
    bool running() const;
    // The overlaps follow the samples.
    void samplesChanged();

signals:
    // The capacity curve's measuring has ended, with rows or cancelled.
    void finished();

private:
    QWidget* samplesPage();

    QTabWidget* tabs_;
    CapacityCurveTab* curve_;
    CapacityScanTab* scan_;
    OneStepTab* oneStep_;
    // Named in the constructor, for the tests and scripts that drive the window.
    QComboBox* overlapKindBox_;
    QTableView* overlapTable_;
    const hopfield::AssociativeMemory& memory_;
    OverlapModel overlaps_;
};
