#include "ui/trace_window/energy_plot.h"

#include "ui/cell_colours.h"
#include "ui/plots/plot_axes.h"
#include "ui/plots/plot_paper.h"
#include "ui/trace_window/press_axis.h"
#include "ui/trace_window/weighted_sum_text.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kDotRadius = 4;
constexpr qreal kLineWidth = 3;
constexpr qreal kDotLineWidth = 2;
// Between the key's dot and its words; what the key keeps from the frame's top and the paper's left edge.
constexpr qreal kKeyGap = 4;
constexpr qreal kKeyMargin = 2;
// The y labels keep at least this room, as wide as Hebb's energies get.
const QString kWidestWholeEnergy = QStringLiteral("-000000");
// Of the largest energy's size, the least room above and below the line.
constexpr double kLeastRealMargin = 1e-3;

}  // namespace

EnergyPlot::EnergyPlot(QWidget* parent)
    : PlotWidget(tr("Энергия по нажатиям"), parent)
{
    setMinimumSize(220, 130);
    describe();
}

void EnergyPlot::setPoints(const std::deque<hopfield::RunPoint>& points)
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
        setAccessibleDescription(press_axis::noPresses());
        return;
    }
    QStringList parts;
    for (const hopfield::RunPoint& point : points_)
        parts << QStringLiteral("%1: %2").arg(press_axis::pressName(point), weightedSumText(point.energy, point.rule));
    setAccessibleDescription(tr("Энергия E после нажатий, %1.").arg(parts.join(QStringLiteral("; "))));
}

void EnergyPlot::paintPlot(QPainter& painter) const
{
    if (points_.empty()) {
        const QRectF area = PlotAxes::paper(painter, this, kWidestWholeEnergy);
        plot_paper::drawEmptyNote(painter, area, press_axis::pressPrompt());
        return;
    }

    const auto [low, high] = std::minmax_element(
        points_.begin(), points_.end(),
        [](const hopfield::RunPoint& a, const hopfield::RunPoint& b) { return a.energy < b.energy; });
    const double lowest = low->energy;
    const double highest = high->energy;
    const QString lowText = weightedSumText(lowest, low->rule);
    const QString highText = weightedSumText(highest, high->rule);
    const QFontMetrics labelMetrics(plot_paper::readableFont(this));
    QString widest = kWidestWholeEnergy;
    for (const QString& label : {lowText, highText})
        if (labelMetrics.horizontalAdvance(label) > labelMetrics.horizontalAdvance(widest))
            widest = label;
    const QRectF area = PlotAxes::paper(painter, this, widest);
    // Hebb's energies step by whole numbers; real energies of weights of
    // order one may all lie within a unit, and their axis spans what they span.
    const double least = low->rule == hopfield::LearningRule::Hebb && high->rule == hopfield::LearningRule::Hebb
        ? 1.0
        : std::max(kLeastRealMargin, std::max(std::abs(lowest), std::abs(highest)) * kLeastRealMargin);
    const double margin = std::max(least, (highest - lowest) * 0.1);
    const PlotAxes axes(area, press_axis::firstPress(points_) - 0.5, press_axis::lastPress(points_) + 0.5,
                        lowest - margin, highest + margin);

    QList<PlotTick> yTicks{{lowest, lowText}};
    if (highText != lowText)
        yTicks.append({highest, highText});
    axes.draw(painter, press_axis::ticks(points_), yTicks, press_axis::title(), tr("энергия E"));

    const plot_paper::PlotLengths lengths(painter.font());
    const qreal radius = lengths(kDotRadius);
    painter.setPen(lengths.pen(kMaroon, kLineWidth));
    QPainterPath line;
    line.moveTo(axes.at(points_.front().press, points_.front().energy));
    for (const hopfield::RunPoint& point : points_)
        line.lineTo(axes.at(point.press, point.energy));
    painter.drawPath(line);
    // The presses after the end are hollow: the network ran, the run did not count them.
    painter.setPen(lengths.pen(kMaroon, kDotLineWidth));
    bool anyAfterTheEnd = false;
    for (const hopfield::RunPoint& point : points_) {
        painter.setBrush(point.counted ? QBrush(kMaroon) : QBrush(Qt::white));
        painter.drawEllipse(axes.at(point.press, point.energy), radius, radius);
        anyAfterTheEnd |= !point.counted;
    }
    // The key stands at the top right, where a falling energy leaves room.
    if (anyAfterTheEnd) {
        const QFontMetrics metrics(painter.font());
        const QString afterTheEnd = tr("не считается");
        const qreal textWidth = metrics.horizontalAdvance(afterTheEnd);
        const qreal gap = lengths(kKeyGap);
        const QPointF key(std::max(radius + lengths(kKeyMargin), area.right() - textWidth - 3 * radius - gap),
                          area.top() + metrics.height() / 2.0 + lengths(kKeyMargin));
        painter.setBrush(Qt::white);
        painter.drawEllipse(key, radius, radius);
        painter.setPen(lengths.pen(plot_paper::kInk));
        painter.drawText(
            QRectF(key.x() + 2 * radius, key.y() - metrics.height() / 2.0, textWidth + gap, metrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter, afterTheEnd);
    }
}
