#pragma once

#include "model/experiments/one_step_error.h"

#include "ui/plots/plot_curve.h"
#include "ui/plots/plot_widget.h"

#include <vector>

// How often one synchronous step from a stored pattern flips a neuron,
// against the number of patterns, beside the exact binomial chance and its
// normal approximation, each shown or hidden.
class OneStepPlot : public PlotWidget {
    Q_OBJECT

public:
    explicit OneStepPlot(QWidget* parent = nullptr);

    void setRows(const std::vector<hopfield::OneStepRow>& rows, const hopfield::OneStepSettings& settings);
    const std::vector<hopfield::OneStepRow>& rows() const { return rows_; }
    // Both are shown at first.
    void showExact(bool shown);
    void showGaussian(bool shown);

    // What the plot draws, in its values: p and the share of flipped neurons.
    const QList<PlotCurve>& curves() const { return curves_; }

    // p, the share measured with its 95 % interval, the exact and the normal chance.
    TableCells figures() const override;
    QString figuresNote() const override;

    QSize sizeHint() const override { return {720, 400}; }

protected:
    void paintPlot(QPainter& painter) const override;

private:
    // The curves worked out afresh, the description and the picture after a change.
    void refresh();
    QList<PlotCurve> workedOutCurves() const;
    void describe();

    std::vector<hopfield::OneStepRow> rows_;
    hopfield::OneStepSettings settings_;
    bool exact_ = true;
    bool gaussian_ = true;
    // Worked out once a change, not at every paint: the theory at N = 1024
    // sums many terms.
    QList<PlotCurve> curves_;
};
