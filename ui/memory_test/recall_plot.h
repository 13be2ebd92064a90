#pragma once

#include "model/experiments/basin_table.h"
#include "samples/sample_texts.h"

#include "ui/plots/plot_widget.h"

#include <optional>

// The memory test as a picture: the share of exact recalls against the number
// of flipped cells, one line for each sample.
class RecallPlot : public PlotWidget {
    Q_OBJECT

public:
    explicit RecallPlot(QWidget* parent = nullptr);

    // The samples measured stand in the legend as pictures.
    void setTable(const std::optional<hopfield::BasinTable>& table, const hopfield::SamplePlanes& samples);

    QSize sizeHint() const override { return {640, 380}; }

protected:
    void paintPlot(QPainter& painter) const override;

private:
    void describe();

    std::optional<hopfield::BasinTable> table_;
    hopfield::SamplePlanes samples_{};
};
