#pragma once

#include "model/experiments/capacity.h"

#include "ui/plots/plot_widget.h"

#include <vector>

// How many random patterns 64 neurons hold: the share of stored patterns that
// are fixed points and the share recalled exactly from flipped cells, against
// the number of patterns, with the two textbook limits marked.
class CapacityPlot : public PlotWidget {
    Q_OBJECT

public:
    explicit CapacityPlot(QWidget* parent = nullptr);

    // Empty rows clear the plot.
    void setRows(const std::vector<hopfield::CapacityRow>& rows, const hopfield::CapacitySettings& settings);
    const std::vector<hopfield::CapacityRow>& rows() const { return rows_; }

    // p, the per cent stable and recalled, and the recalls' 95 % interval, a row for each p.
    TableCells figures() const override;
    QString figuresNote() const override;

    QSize sizeHint() const override { return {720, 400}; }

protected:
    void paintPlot(QPainter& painter) const override;

private:
    void describe();

    std::vector<hopfield::CapacityRow> rows_;
    hopfield::CapacitySettings settings_;
    int flips_ = 0;
};
