#pragma once

#include "model/experiments/basin_table.h"
#include "model/memory/associative_memory.h"
#include "ui/memory_test/basin_table_model.h"

#include <QWidget>

#include <optional>

class CensusBars;
class MeasuringPanel;
class QComboBox;
class QSpinBox;
class QTableView;
class RecallPlot;
class TemperatureTab;

// "Проверка памяти": how much noise the current samples take, measured on a
// thread of its own so that the windows go on working, with its progress
// and a cancel; on a tab of its own, how their memory melts as the
// temperature rises. It measures on demand, on a copy of the samples as they
// were when it started, updating as the memory does.
class MemoryTestWindow : public QWidget {
    Q_OBJECT

public:
    explicit MemoryTestWindow(const hopfield::AssociativeMemory& memory, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

    void start();
    void cancel();
    bool running() const;
    // The table no longer speaks for the samples.
    void samplesChanged();

signals:
    // The measuring has ended, with a table or cancelled.
    void finished();

private:
    void finish(const std::optional<hopfield::BasinTable>& result);
    // The update chosen: the network's unless another is.
    hopfield::UpdateMode chosenUpdate() const;
    QLayout* settingsRows();
    void showTable(const hopfield::BasinTable& result);
    void showSamplesChanged();
    void showIntroduction();
    QLayout* censusColumn();

    // Named in the constructor, for the tests and scripts that drive the window.
    QSpinBox* trialsBox_;
    QSpinBox* seedBox_;
    QComboBox* updateBox_;
    QSpinBox* orderSeedBox_;
    QSpinBox* maxFlipsBox_;
    MeasuringPanel* panel_;
    RecallPlot* plot_;
    QComboBox* censusSampleBox_;
    CensusBars* censusBars_;
    QTableView* table_;
    TemperatureTab* temperature_;
    const hopfield::AssociativeMemory& memory_;
    BasinTableModel model_;
    // The table being measured no longer speaks for the samples.
    bool samplesChangedSinceStart_ = false;
    // Until the first measuring or change of the samples the status line says
    // what "Проверить" will measure, following the box of the noise's limit.
    bool introductionShown_ = true;
    // As they were when the measuring started, for the plot's legend.
    hopfield::SamplePlanes measuredSamples_{};
};
