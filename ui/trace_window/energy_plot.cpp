#include "ui/trace_window/energy_plot.h"

#include "ui/cell_colours.h"
#include "ui/plots/plot_axes.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int kMostXTicks = 10;
constexpr qreal kDotRadius = 4;

QString pressName(int press)
{
    return press == 0 ? QCoreApplication::translate("EnergyPlot", "рисунок") : QString::number(press);
}

}  // namespace

EnergyPlot::EnergyPlot(QWidget* parent)
    : PlotWidget(tr("Энергия по нажатиям"), parent)
{
    setMinimumSize(300, 200);
    describe();
}

void EnergyPlot::setPoints(const std::deque<hopfield::EnergyPoint>& points)
{
    if (points == points_)
        return;
    points_ = points;
    describe();
    update();
}

// What a screen reader says instead of the picture: every figure it shows.
void EnergyPlot::describe()
{
    if (points_.empty()) {
        setAccessibleDescription(tr("Нажатий ещё не было."));
        return;
    }
    QStringList parts;
    for (const hopfield::EnergyPoint& point : points_)
        parts << QStringLiteral("%1: %2").arg(pressName(point.press)).arg(point.energy);
    setAccessibleDescription(tr("Энергия E после нажатий, %1.").arg(parts.join(QStringLiteral("; "))));
}

void EnergyPlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF area = PlotAxes::paper(painter, this, QStringLiteral("-000000"));
    if (points_.empty()) {
        painter.drawText(area, Qt::AlignCenter, tr("Нажмите «Распознать»"));
        return;
    }

    const auto [low, high] = std::minmax_element(
        points_.begin(), points_.end(),
        [](const hopfield::EnergyPoint& a, const hopfield::EnergyPoint& b) { return a.energy < b.energy; });
    const double lowest = static_cast<double>(low->energy);
    const double highest = static_cast<double>(high->energy);
    const double margin = std::max(1.0, (highest - lowest) * 0.1);
    const int first = points_.front().press;
    const int last = std::max(points_.back().press, first + 1);
    const PlotAxes axes(area, first - 0.5, last + 0.5, lowest - margin, highest + margin);

    QList<PlotTick> xTicks;
    const int step = std::max(1, (last - first + kMostXTicks) / kMostXTicks);
    for (const hopfield::EnergyPoint& point : points_)
        if ((point.press - first) % step == 0)
            xTicks.append({static_cast<double>(point.press), pressName(point.press)});
    QList<PlotTick> yTicks{{lowest, QString::number(low->energy)}};
    if (high->energy != low->energy)
        yTicks.append({highest, QString::number(high->energy)});
    axes.draw(painter, xTicks, yTicks, tr("нажатие"), tr("энергия E"));

    painter.setPen(QPen(kMaroon, 3));
    QPainterPath line;
    line.moveTo(axes.at(points_.front().press, static_cast<double>(points_.front().energy)));
    for (const hopfield::EnergyPoint& point : points_)
        line.lineTo(axes.at(point.press, static_cast<double>(point.energy)));
    painter.drawPath(line);
    painter.setBrush(kMaroon);
    for (const hopfield::EnergyPoint& point : points_)
        painter.drawEllipse(axes.at(point.press, static_cast<double>(point.energy)), kDotRadius, kDotRadius);
}
