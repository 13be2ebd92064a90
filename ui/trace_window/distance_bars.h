#pragma once

#include "network/nearest_sample.h"
#include "samples/sample_texts.h"

#include "ui/plots/plot_widget.h"

#include <array>

// One bar for each sample, as long as the sample's Hamming distance to the
// network's state, beside the sample's number and picture; the nearest
// sample's bar stands out.
class DistanceBars : public PlotWidget {
    Q_OBJECT

public:
    explicit DistanceBars(QWidget* parent = nullptr);

    void setDistances(const std::array<int, hopfield::kSamplePlanes>& distances,
                      const hopfield::NearestSample& nearest);
    void setSamples(const hopfield::SamplePlanes& samples);

    QSize sizeHint() const override { return {360, 240}; }

protected:
    void paintPlot(QPainter& painter) const override;

private:
    void describe();

    std::array<int, hopfield::kSamplePlanes> distances_{};
    hopfield::NearestSample nearest_;
    hopfield::SamplePlanes samples_{};
};
