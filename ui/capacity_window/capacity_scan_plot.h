#pragma once

#include "model/experiments/capacity_scan.h"
#include "model/theory/capacity_lines.h"

#include "ui/plots/plot_curve.h"
#include "ui/plots/plot_widget.h"

#include <set>
#include <vector>

// Capacity against the size of the network: for each N measured, the last
// p before the first at which too few patterns come back from their noise,
// beside N / (2 ln N) and Storkey's N / sqrt(2 ln N), each shown or hidden.
class CapacityScanPlot : public PlotWidget {
    Q_OBJECT

public:
    explicit CapacityScanPlot(QWidget* parent = nullptr);

    void setRows(const std::vector<hopfield::CapacityScanRow>& rows, const hopfield::CapacityScanSettings& settings);
    const std::vector<hopfield::CapacityScanRow>& rows() const { return rows_; }
    // Both are shown at first; the other lines are not drawn here.
    void showLine(hopfield::CapacityLine line, bool shown);

    // What the plot draws, in its values: N and p.
    QList<PlotCurve> curves() const;

    // N, the capacity and both lines, a row for each N.
    TableCells figures() const override;
    QString figuresNote() const override;

    QSize sizeHint() const override { return {720, 400}; }

protected:
    void paintPlot(QPainter& painter) const override;

private:
    void describe();

    std::vector<hopfield::CapacityScanRow> rows_;
    hopfield::CapacityScanSettings settings_;
    std::set<hopfield::CapacityLine> lines_{hopfield::CapacityLine::EachPatternExact, hopfield::CapacityLine::Storkey};
};
