#pragma once

#include "ui/memory_test/temperature_result.h"
#include "ui/plots/plot_widget.h"

#include <optional>

// How the memory of one sample melts: the mean overlap m with the sample
// against the temperature T, each point with its 95 % interval as an error bar.
class TemperaturePlot : public PlotWidget {
    Q_OBJECT

public:
    explicit TemperaturePlot(QWidget* parent = nullptr);

    void setResult(const TemperatureResult& result);

    TableCells figures() const override;
    QString figuresNote() const override;

    QSize sizeHint() const override { return {640, 380}; }

protected:
    void paintPlot(QPainter& painter) const override;

private:
    void describe();

    std::optional<TemperatureResult> result_;
};
