#pragma once

#include "model/associative_memory.h"
#include "model/basin_table.h"
#include "ui/memory_test/basin_table_model.h"

#include <QTimer>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>
#include <stop_token>

class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;
class QThread;
class RecallPlot;

// "Проверка памяти": how much noise the current samples take, measured on a
// thread of its own so that the windows go on working, with its progress
// and a cancel. It measures on demand, on a copy of the samples as they were
// when it started.
class MemoryTestWindow : public QWidget {
    Q_OBJECT

public:
    explicit MemoryTestWindow(const hopfield::AssociativeMemory& memory, QWidget* parent = nullptr);
    ~MemoryTestWindow() override;

    void start();
    void cancel();
    bool running() const { return worker_ != nullptr; }
    // The table no longer speaks for the samples.
    void samplesChanged();

signals:
    // The measuring has ended, with a table or cancelled.
    void finished();

private:
    void showProgress();
    void finish(const std::optional<hopfield::BasinTable>& result);
    void showTable(const hopfield::BasinTable& result);
    void showSamplesChanged();

    // Named in the constructor, for the tests and scripts that drive the window.
    QSpinBox* trialsBox_;
    QSpinBox* seedBox_;
    QPushButton* startButton_;
    QPushButton* cancelButton_;
    QProgressBar* progress_;
    QLabel* status_;
    RecallPlot* plot_;
    QTableView* table_;
    const hopfield::AssociativeMemory& memory_;
    BasinTableModel model_;
    std::unique_ptr<QThread> worker_;
    std::stop_source stop_;
    // Written by the thread, read by the progress bar's timer.
    std::atomic<int> cellsDone_{0};
    QTimer progressTimer_;
    // The table being measured no longer speaks for the samples.
    bool samplesChangedSinceStart_ = false;
    // As they were when the measuring started, for the plot's legend.
    hopfield::SamplePlanes measuredSamples_{};
};
