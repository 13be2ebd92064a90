#pragma once

#include "model/experiments/one_step_error.h"

#include <QWidget>

#include <optional>
#include <vector>

class FiguresTable;
class MeasuringPanel;
class OneStepPlot;
class QComboBox;
class QLineEdit;
class QSpinBox;

// "Ошибка за один шаг": for each p of a list, the share of neurons that one
// synchronous step from a stored pattern flips, measured on a thread of its
// own with its progress and a cancel, plotted and tabled beside the theory.
class OneStepTab : public QWidget {
    Q_OBJECT

public:
    explicit OneStepTab(QWidget* parent = nullptr);

    // The settings of the form; nothing, and the status line says why, for
    // a list of p that is not one or a measurement too long.
    std::optional<hopfield::OneStepSettings> settings();
    void start();
    bool running() const;

signals:
    // The measuring has ended, with rows or cancelled.
    void finished();

private:
    void finish(const std::optional<std::vector<hopfield::OneStepRow>>& rows,
                const hopfield::OneStepSettings& settings);
    QLayout* theoryToggles();

    // Named in the constructor, for the tests and scripts that drive the window.
    QSpinBox* neuronsBox_;
    QLineEdit* patternsEdit_;
    QSpinBox* trialsBox_;
    QComboBox* selfConnectionsBox_;
    QSpinBox* seedBox_;
    MeasuringPanel* panel_;
    OneStepPlot* plot_;
    FiguresTable* table_;
};
