/*
 * Draws the mean overlap with one sample against temperature, as a line through the points with an
 * interval bar at each. Setting a result stores it, rewrites the accessible description and asks
 * for a repaint. The description and the exported figures are built from the same cells, so they
 * give the same numbers, while the picture reads the points themselves.
 */
#include "ui/memory_test/temperature_plot.h"

#include "ui/plots/plot_axes.h"
#include "ui/plots/plot_paper.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace {

// Until a curve is measured the axis spans the default temperatures.
constexpr double kUnmeasuredHighestTemperature = 1.5;
constexpr qreal kBarCapHalfWidth = 5;
constexpr qreal kPointRadius = 4;
constexpr qreal kLineWidth = 2;
constexpr qreal kBarLineWidth = 1.5;

}  // namespace

TemperaturePlot::TemperaturePlot(QWidget* parent)
    : PlotWidget(tr("Перекрытие при температурах"), parent)
{
    setMinimumSize(420, 260);
    describe();
}

void TemperaturePlot::setResult(const TemperatureResult& result)
{
    result_ = result;
    describe();
    update();
}

TableCells TemperaturePlot::figures() const { return result_ ? temperatureCells(*result_) : TableCells(); }

QString TemperaturePlot::figuresNote() const { return result_ ? temperatureNote(*result_) : QString(); }

void TemperaturePlot::describe()
{
    if (!result_) {
        setAccessibleDescription(tr("Измерения ещё не было."));
        return;
    }
    const TableCells cells = temperatureCells(*result_);
    QStringList points;
    // Row 0 is the header, so the points start at row 1; the columns used are the temperature, the
    // mean and the interval's low and high ends.
    for (qsizetype row = 1; row < cells.size(); ++row)
        points << tr("T = %1: %2 (%3 … %4)").arg(cells[row][0], cells[row][1], cells[row][2], cells[row][3]);
    setAccessibleDescription(tr("Среднее перекрытие m с образцом %1 и его 95 %-й интервал при температуре T; %2.")
                                 .arg(result_->settings.sample + 1)
                                 .arg(points.join(QStringLiteral("; "))));
}

void TemperaturePlot::paintPlot(QPainter& painter) const
{
    const QRectF area = PlotAxes::paper(painter, this, QStringLiteral("-0.5"));
    // A stored result needs at least one point, since the maximum of an empty range is undefined.
    double highest = kUnmeasuredHighestTemperature;
    if (result_)
        highest = std::ranges::max(result_->points, {}, &hopfield::TemperaturePoint::temperature).temperature;
    const QList<PlotTick> xTicks = decimalTicks(0, highest);
    // The axis ends at its last tick and not at the highest temperature itself, so the list of
    // ticks must not be empty.
    const PlotAxes axes(area, 0, xTicks.back().value, -1, 1);
    axes.draw(painter, xTicks, decimalTicks(-1, 1), tr("температура T (β = 1/T)"),
              result_ ? tr("перекрытие m с образцом %1").arg(result_->settings.sample + 1)
                      : tr("перекрытие m с образцом"));
    if (!result_) {
        plot_paper::drawEmptyNote(painter, area, tr("Нажмите «Измерить кривую»"));
        return;
    }

    const QColor colour = plot_paper::sampleColour(result_->settings.sample);
    // The interval may reach past the axis for few runs; the bar stops at its edge.
    const auto clamped = [](double overlap) { return std::clamp(overlap, -1.0, 1.0); };
    // The line joins the points from the coolest, whatever order the list gave.
    std::vector<hopfield::TemperaturePoint> points = result_->points;
    // Sorts a copy, leaving the result in its own order; points of equal temperature keep the
    // order they were listed in.
    std::ranges::stable_sort(points, {}, &hopfield::TemperaturePoint::temperature);
    QPainterPath line;
    for (const hopfield::TemperaturePoint& point : points) {
        const QPointF mean = axes.at(point.temperature, point.overlap.mean);
        if (line.elementCount() == 0)
            line.moveTo(mean);
        else
            line.lineTo(mean);
    }
    const plot_paper::PlotLengths lengths(painter.font());
    painter.setPen(lengths.pen(colour, kLineWidth));
    painter.drawPath(line);
    painter.setPen(lengths.pen(plot_paper::kInk, kBarLineWidth));
    // A sideways step taken both ways from a bar's end, so a cap is twice the half width: 10
    // before scaling.
    const QPointF cap(lengths(kBarCapHalfWidth), 0);
    for (const hopfield::TemperaturePoint& point : result_->points) {
        // Only the ends of the interval are clamped, not the mean: an interval from 0.93 to 1.03
        // is drawn from 0.93 to 1.
        const QPointF low = axes.at(point.temperature, clamped(point.overlap.low));
        const QPointF high = axes.at(point.temperature, clamped(point.overlap.high));
        painter.drawLine(low, high);
        painter.drawLine(low - cap, low + cap);
        painter.drawLine(high - cap, high + cap);
    }
    // Set only after the curve is drawn, because drawPath would fill the area under it with the
    // brush. The circles come last to lie over line and bars, and keep the ink pen as their
    // outline.
    painter.setBrush(colour);
    for (const hopfield::TemperaturePoint& point : result_->points)
        painter.drawEllipse(axes.at(point.temperature, point.overlap.mean), lengths(kPointRadius),
                            lengths(kPointRadius));
}
