#pragma once

#include "model/memory/run_trace.h"

#include "ui/plots/plot_widget.h"

#include <deque>

// The network's energy over the presses of a run, press 0 being the drawing
// before the first press: a falling line is the network settling.
class EnergyPlot : public PlotWidget {
    Q_OBJECT

public:
    explicit EnergyPlot(QWidget* parent = nullptr);

    // Points in the order of their presses.
    void setPoints(const std::deque<hopfield::RunPoint>& points);

    QSize sizeHint() const override { return {360, 240}; }

protected:
    void paintPlot(QPainter& painter) const override;

private:
    void describe();

    std::deque<hopfield::RunPoint> points_;
};
