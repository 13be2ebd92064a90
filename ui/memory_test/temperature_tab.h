#pragma once

#include "model/memory/associative_memory.h"
#include "ui/memory_test/temperature_result.h"
#include "ui/memory_test/temperature_table_model.h"

#include <QWidget>

#include <optional>
#include <vector>

class MeasuringPanel;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTableView;
class TemperaturePlot;

// The temperature lab of the memory test: how the memory of one sample
// melts as T rises, measured on a thread of its own under the network's
// rule, self-connections and threshold, with its progress and a cancel.
class TemperatureTab : public QWidget {
    Q_OBJECT

public:
    explicit TemperatureTab(const hopfield::AssociativeMemory& memory, QWidget* parent = nullptr);

    // Does nothing while a measuring runs, or with settings it cannot measure, which the status line names.
    void start();
    void cancel();
    bool running() const;
    // The curve no longer speaks for the samples.
    void samplesChanged();

signals:
    // The measuring has ended, with a curve or cancelled.
    void finished();

private:
    QLayout* settingsRows();
    // The settings as the controls give them, or nothing once the status
    // line has said what is wrong and the control at fault has the focus.
    std::optional<hopfield::TemperatureSettings> chosenSettings();
    std::optional<std::vector<double>> chosenTemperatures();
    void finish(const std::optional<TemperatureResult>& result);
    void showSamplesChanged();
    QString settingsWords(const hopfield::TemperatureSettings& settings) const;

    // Named in the constructor, for the tests and scripts that drive the tab.
    QComboBox* sampleBox_;
    QLineEdit* temperaturesEdit_;
    QSpinBox* sweepsBox_;
    QSpinBox* runsBox_;
    QSpinBox* seedBox_;
    MeasuringPanel* panel_;
    TemperaturePlot* plot_;
    QTableView* table_;
    const hopfield::AssociativeMemory& memory_;
    TemperatureTableModel model_;
    bool samplesChangedSinceStart_ = false;
};
