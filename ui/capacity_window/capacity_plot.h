#pragma once

#include "model/experiments/capacity.h"
#include "model/theory/capacity_lines.h"

#include "ui/plots/plot_curve.h"
#include "ui/plots/plot_widget.h"

#include <set>
#include <vector>

// How many random patterns a network holds: the share of stored patterns
// that are fixed points and the share recalled exactly from flipped cells,
// against the number of patterns, with the textbooks' numbers of patterns
// for its N marked and the one-step theory's share of fixed points, each
// shown or hidden. The marks and the theory are of the N measured, or
// before a measurement of the N chosen.
class CapacityPlot : public PlotWidget {
    Q_OBJECT

public:
    explicit CapacityPlot(QWidget* parent = nullptr);

    // Empty rows clear the plot.
    void setRows(const std::vector<hopfield::CapacityRow>& rows, const hopfield::CapacitySettings& settings);
    const std::vector<hopfield::CapacityRow>& rows() const { return rows_; }
    const hopfield::CapacitySettings& settings() const { return settings_; }

    // 0.138 N and N / (2 ln N) are shown at first.
    void showLine(hopfield::CapacityLine line, bool shown);
    // (1 - P_err)^N, drawn for the Hebbian rule on patterns at even odds,
    // the only ones the theory speaks of.
    void showPrediction(bool shown);

    // What the plot draws, in its values: p and per cent.
    const QList<PlotCurve>& curves() const { return curves_; }
    QList<PlotMark> marks() const;

    // p, the per cent stable and recalled, and the recalls' 95 % interval, a row for each p.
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
    int lastPatterns() const;
    bool predicts() const;

    std::vector<hopfield::CapacityRow> rows_;
    hopfield::CapacitySettings settings_;
    std::set<hopfield::CapacityLine> lines_{hopfield::CapacityLine::ReplicaCritical,
                                            hopfield::CapacityLine::EachPatternExact};
    bool prediction_ = false;
    // Worked out once a change, not at every paint: the theory at N = 1024
    // sums many terms.
    QList<PlotCurve> curves_;
};

// What made a capacity measurement, as its copies and saved files say it:
// N, the trials, the noise, the bias, the update and the seeds on one line,
// the rule, the self-connections, θ and T on the next.
QString capacityNote(const hopfield::CapacitySettings& settings);

// The formula of a textbook number of patterns at `neurons`, "0.138 · 64".
QString capacityLineFormula(hopfield::CapacityLine line, int neurons);
