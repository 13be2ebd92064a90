#pragma once

#include "model/experiments/capacity.h"

#include "ui/plots/plot_curve.h"
#include "ui/plots/plot_widget.h"

#include <vector>

// How near the runs of a capacity measurement end to their patterns: the
// mean overlap m of the last state with its pattern against the load
// alpha = p / N, beside the overlap of the zero-temperature
// replica-symmetric theory, which holds near 1 up to alpha_c = 0.138 and
// has no retrieval state beyond it.
class LoadOverlapPlot : public PlotWidget {
    Q_OBJECT

public:
    explicit LoadOverlapPlot(QWidget* parent = nullptr);

    void setRows(const std::vector<hopfield::CapacityRow>& rows, const hopfield::CapacitySettings& settings);
    // Shown at first.
    void showTheory(bool shown);

    // What the plot draws, in its values: alpha and m.
    QList<PlotCurve> curves() const;

    // alpha, p and the mean overlap, a row for each p, with the theory's m.
    TableCells figures() const override;
    QString figuresNote() const override;

    QSize sizeHint() const override { return {720, 300}; }

protected:
    void paintPlot(QPainter& painter) const override;

private:
    void describe();
    double lastLoad() const;

    std::vector<hopfield::CapacityRow> rows_;
    hopfield::CapacitySettings settings_;
    bool theory_ = true;
};
