/*
 * Plots measured capacity against N with two theoretical lines, and offers the same data as a
 * table, a note and an accessible description. setRows() stores the rows together with the
 * settings that produced them, and everything else is derived from that pair on demand, so there
 * is no cached curve to keep in step. The measured curve comes from the rows, while the theory
 * lines need just the list of N in the settings, so they can be drawn before anything has been
 * measured.
 */
#include "ui/capacity_window/capacity_scan_plot.h"

#include "ui/plots/plot_paper.h"
#include "ui/recall_words.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

using hopfield::CapacityLine;

// The loop in curves() counts both ends, so 100 steps give 101 points.
constexpr int kLinePoints = 100;

const QPen kMeasured(plot_paper::sampleColour(4), 3, Qt::SolidLine);
const QPen kEachPattern(plot_paper::sampleColour(5), 2, Qt::DashLine);
const QPen kStorkey(plot_paper::sampleColour(3), 2, Qt::DotLine);

QString lineText(double value) { return QString::number(value, 'f', 2); }

}  // namespace

CapacityScanPlot::CapacityScanPlot(QWidget* parent)
    : PlotWidget(tr("Ёмкость от N"), parent)
{
    setMinimumSize(480, 220);
    describe();
}

// Both arguments must belong to the same run: the note describes the rows by these settings. They
// are stored before describe(), which reads the rows.
void CapacityScanPlot::setRows(const std::vector<hopfield::CapacityScanRow>& rows,
                               const hopfield::CapacityScanSettings& settings)
{
    rows_ = rows;
    settings_ = settings;
    describe();
    update();
}

// The lines are kept in a set, so showing or hiding one twice changes nothing.
void CapacityScanPlot::showLine(CapacityLine line, bool shown)
{
    if (shown)
        lines_.insert(line);
    else
        lines_.erase(line);
    describe();
    update();
}

QList<PlotCurve> CapacityScanPlot::curves() const
{
    PlotCurve measured{tr("измерено"), {}, kMeasured, true};
    for (const hopfield::CapacityScanRow& row : rows_)
        measured.points.append({static_cast<double>(row.neurons), static_cast<double>(row.capacity)});
    QList<PlotCurve> curves{measured};
    // An empty list has no least or most N, and the iterators from minmax_element could not be
    // dereferenced.
    if (settings_.neurons.empty())
        return curves;
    // The range comes from the extremes, so the list need not be in ascending order.
    const auto [least, most] = std::minmax_element(settings_.neurons.begin(), settings_.neurons.end());
    for (const auto& [line, pen] :
         {std::pair{CapacityLine::EachPatternExact, kEachPattern}, std::pair{CapacityLine::Storkey, kStorkey}}) {
        if (!lines_.contains(line))
            continue;
        PlotCurve theory{line == CapacityLine::Storkey ? QStringLiteral("N / √(2 ln N)")
                                                       : QStringLiteral("N / (2 ln N)"),
                         {},
                         pen,
                         false};
        for (int i = 0; i <= kLinePoints; ++i) {
            // Steps evenly from the least N to the most and rounds to a whole number of neurons.
            // For 16 to 256, i = 1 gives 16 + 2 = 18 and i = 50 gives 136. A range narrower than
            // 100 repeats some N, and a single N puts all the points in one place.
            const int neurons = *least + static_cast<int>(std::lround(double(*most - *least) * i / kLinePoints));
            theory.points.append({static_cast<double>(neurons), hopfield::capacityLine(line, neurons)});
        }
        curves.append(theory);
    }
    return curves;
}

TableCells CapacityScanPlot::figures() const
{
    if (rows_.empty())
        return {};
    TableCells cells{
        {QStringLiteral("N"), tr("ёмкость p"), QStringLiteral("N / (2 ln N)"), QStringLiteral("N / √(2 ln N)")}};
    // Both theory columns are filled even when their lines are hidden on the plot.
    for (const hopfield::CapacityScanRow& row : rows_)
        cells << QStringList{QString::number(row.neurons), QString::number(row.capacity),
                             lineText(hopfield::capacityLine(CapacityLine::EachPatternExact, row.neurons)),
                             lineText(hopfield::capacityLine(CapacityLine::Storkey, row.neurons))};
    return cells;
}

QString CapacityScanPlot::figuresNote() const
{
    if (rows_.empty())
        return {};
    // The first arg() fills %1 and %2 in one pass, and each later call takes the lowest number
    // left, so the calls must stay in the order %3, %4, %5. Shares become percentages: 0.125 reads
    // as 12.5.
    return tr("Ёмкость от N: последнее p перед первым, при котором меньше %1 % образцов вспоминаются точно из "
              "%2 % изменённых клеток; опытов: %3; обновление: %4; зерно образцов, шума и порядка: %5")
               .arg(QString::number(settings_.recallShare * 100, 'g', 4),
                    QString::number(settings_.noiseShare * 100, 'g', 4))
               .arg(settings_.trials)
               .arg(recall_words::update(settings_.dynamics.mode))
               .arg(settings_.seed)
        + QLatin1Char('\n') + recall_words::network(settings_.training, settings_.dynamics);
}

void CapacityScanPlot::describe()
{
    if (rows_.empty()) {
        setAccessibleDescription(tr("Измерения ещё не было."));
        return;
    }
    QStringList points;
    for (const hopfield::CapacityScanRow& row : rows_)
        points << tr("N = %1: %2").arg(row.neurons).arg(row.capacity);
    setAccessibleDescription(tr("Ёмкость, образцов p, при N нейронов; %1.").arg(points.join(QStringLiteral("; "))));
}

void CapacityScanPlot::paintPlot(QPainter& painter) const
{
    drawCurvesPlot(painter, this, curves(), {16, 1}, tr("нейронов в сети, N"), tr("ёмкость, образцов p"),
                   rows_.empty() ? tr("Нажмите «Измерить»") : QString());
}
