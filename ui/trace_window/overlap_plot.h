#pragma once

#include "model/memory/run_trace.h"

#include "ui/plots/plot_widget.h"

#include <deque>
#include <optional>

// The overlap m of the state with each sample over the presses of a run, a
// line for each sample, the plot the courses draw of a network recalling:
// the line of the sample recalled climbs to 1, the others stay near 0. At
// the first press it marks what the theory of one step predicts for the
// sample the drawing lay nearest to.
class OverlapPlot : public PlotWidget {
    Q_OBJECT

public:
    explicit OverlapPlot(QWidget* parent = nullptr);

    // Points in the order of their presses.
    void setPoints(const std::deque<hopfield::RunPoint>& points);

    TableCells figures() const override;
    QString figuresNote() const override;

    QSize sizeHint() const override { return {460, 260}; }

protected:
    void paintPlot(QPainter& painter) const override;

private:
    // The sample the drawing lay nearest to, with the overlap one step from
    // it should reach by theory; none until the run's drawing is known.
    struct Prediction {
        int sample;
        double overlap;
    };
    std::optional<Prediction> prediction() const;
    void describe();

    std::deque<hopfield::RunPoint> points_;
};
