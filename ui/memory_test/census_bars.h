#pragma once

#include "model/experiments/basin_table.h"

#include "ui/plots/plot_widget.h"

#include <optional>
#include <vector>

// Where the trials from one sample ended, for each number of flipped cells:
// a bar of all the trials, stacked by the seven ends, the recalls at the
// bottom.
class CensusBars : public PlotWidget {
    Q_OBJECT

public:
    explicit CensusBars(QWidget* parent = nullptr);

    void setTable(const std::optional<hopfield::BasinTable>& table);
    void setSample(int sample);

    // The bars drawn, one for each number of flipped cells; none before a table.
    std::vector<hopfield::RecallCensus> bars() const;

    // k and the trials of the chosen sample that ended each way, a row for each k.
    TableCells figures() const override;
    QString figuresNote() const override;

    QSize sizeHint() const override { return {640, 380}; }

protected:
    void paintPlot(QPainter& painter) const override;

private:
    void describe();

    std::optional<hopfield::BasinTable> table_;
    int sample_ = 0;
};
