/*
 * Plots the mean final overlap of a capacity run against the load p / N, with the replica theory
 * beside it. setRows() and showTheory() change the stored state, then renew the description and
 * ask for a repaint. The curves, the table and the axis range are worked out from that state each
 * time they are needed. Loads are not stored: each is the row's pattern count divided by the N in
 * the settings.
 */
#include "ui/capacity_window/load_overlap_plot.h"

#include "model/theory/replica_overlap.h"
#include "ui/capacity_window/capacity_plot.h"
#include "ui/plots/plot_axes.h"
#include "ui/plots/plot_paper.h"

#include <QPainter>

#include <algorithm>

namespace {

// The loads the axis shows at least: alpha_c and some way beyond.
constexpr double kLeastLoadShown = 0.2;
// The theory loop starts at 1, so the curve has 120 points on the retrieval branch and none at
// load 0.
constexpr int kTheoryPoints = 120;

const QPen kMeasured(plot_paper::sampleColour(4), 3, Qt::SolidLine);
const QPen kTheory(plot_paper::sampleColour(6), 2, Qt::DashLine);

QString overlapText(double overlap) { return QString::number(overlap, 'f', 3); }

}  // namespace

LoadOverlapPlot::LoadOverlapPlot(QWidget* parent)
    : PlotWidget(tr("Перекрытие после прогона"), parent)
{
    setMinimumSize(480, 220);
    describe();
}

// The rows and settings must come from the same run, because settings_.neurons is the divisor of
// every load shown.
void LoadOverlapPlot::setRows(const std::vector<hopfield::CapacityRow>& rows,
                              const hopfield::CapacitySettings& settings)
{
    rows_ = rows;
    settings_ = settings;
    describe();
    update();
}

void LoadOverlapPlot::showTheory(bool shown)
{
    theory_ = shown;
    describe();
    update();
}

// Finds where the load axis ends. It takes the last row as the largest load, so the rows must be
// in ascending p. With N = 100, a last p of 10 gives 0.1 and the minimum of 0.2 wins, while a last
// p of 30 gives 0.3. The axis then ends on the final tick for that value.
double LoadOverlapPlot::lastLoad() const
{
    const double measured = rows_.empty() ? 0 : static_cast<double>(rows_.back().patterns) / settings_.neurons;
    return decimalTicks(0, std::max(kLeastLoadShown, measured)).back().value;
}

QList<PlotCurve> LoadOverlapPlot::curves() const
{
    PlotCurve measured{tr("измерено, из k = %1").arg(settings_.flips), {}, kMeasured, true};
    for (const hopfield::CapacityRow& row : rows_)
        measured.points.append(
            {static_cast<double>(row.patterns) / settings_.neurons, row.meanOverlap(settings_.neurons)});
    // The measured curve must stay first, even without points: paintPlot() takes the front curve
    // to choose the vertical range.
    QList<PlotCurve> curves{measured};
    if (!theory_)
        return curves;
    // The retrieval branch up to alpha_c, then the state without retrieval.
    PlotCurve theory{tr("теория реплик, T = 0"), {}, kTheory, false};
    // Spreads the points evenly up to the critical load, so i = 60 falls at half of it.
    const double critical = hopfield::replicaCriticalLoad();
    for (int i = 1; i <= kTheoryPoints; ++i) {
        const double load = critical * i / kTheoryPoints;
        theory.points.append({load, hopfield::replicaOverlap(load)});
    }
    // A second point at the critical load, with overlap 0, draws the drop as a vertical line. The
    // next one carries the zero on to the end of the axis.
    theory.points.append({critical, 0});
    theory.points.append({lastLoad(), 0});
    curves.append(theory);
    return curves;
}

// The theory column is filled whether or not the theory curve is shown. The load has four
// decimals: p = 9 with N = 64 reads 0.1406.
TableCells LoadOverlapPlot::figures() const
{
    if (rows_.empty())
        return {};
    TableCells cells{{QStringLiteral("α = p / N"), QStringLiteral("p"), tr("перекрытие m"), tr("m теории реплик")}};
    for (const hopfield::CapacityRow& row : rows_) {
        const double load = static_cast<double>(row.patterns) / settings_.neurons;
        cells << QStringList{QString::number(load, 'f', 4), QString::number(row.patterns),
                             overlapText(row.meanOverlap(settings_.neurons)),
                             overlapText(hopfield::replicaOverlap(load))};
    }
    return cells;
}

QString LoadOverlapPlot::figuresNote() const { return rows_.empty() ? QString() : capacityNote(settings_); }

void LoadOverlapPlot::describe()
{
    // The theory sentence is added even before any measurement, because the theory curve is drawn
    // then too.
    const QString theory
        = theory_ ? tr(" Штрихами — m(α) теории реплик при T = 0: α_c ≈ 0.138, m ≈ 0.967 там.") : QString();
    if (rows_.empty()) {
        setAccessibleDescription(tr("Измерения ещё не было.") + theory);
        return;
    }
    QStringList points;
    for (const hopfield::CapacityRow& row : rows_)
        points << tr("α = %1: m = %2")
                      .arg(QString::number(static_cast<double>(row.patterns) / settings_.neurons, 'f', 3),
                           overlapText(row.meanOverlap(settings_.neurons)));
    setAccessibleDescription(tr("Среднее перекрытие последнего состояния с образцом после прогона из %1 "
                                "изменённых клеток при нагрузке α = p / N; %2.")
                                 .arg(settings_.flips)
                                 .arg(points.join(QStringLiteral("; ")))
                             + theory);
}

void LoadOverlapPlot::paintPlot(QPainter& painter) const
{
    // Built once, so the range, the curves and the legend all use the same list.
    const QList<PlotCurve> drawn = curves();
    double lowest = 0;
    for (const QPointF& point : drawn.front().points)
        lowest = std::min(lowest, point.y());
    // A mean overlap below zero, even −0.02, extends the axis down to −1. Otherwise it starts at
    // 0.
    const QList<PlotTick> yTicks = decimalTicks(lowest < 0 ? -1 : 0, 1);
    const QList<PlotTick> xTicks = decimalTicks(0, lastLoad());
    const QRectF area = PlotAxes::paper(painter, this, QStringLiteral("−0.00"));
    // The legend stands inside the frame, in its lower left, where the curves fall least.
    const PlotAxes axes(area, 0, xTicks.back().value, yTicks.front().value, 1);
    axes.draw(painter, xTicks, yTicks, tr("нагрузка α = p / N"), tr("перекрытие m"));
    for (const PlotCurve& curve : drawn)
        drawCurve(painter, axes, curve);
    const QFontMetrics metrics(painter.font());
    const plot_paper::PlotLengths lengths(painter.font());
    // The offset from the bottom is in line heights, so the legend moves with the font size.
    drawLegend(painter, QPointF(area.left() + lengths(8), area.bottom() - 2.8 * metrics.height()), drawn, lengths);
    // Drawn last, so the note lies over a theory curve already on the paper.
    if (rows_.empty())
        plot_paper::drawEmptyNote(painter, area, tr("Нажмите «Измерить»"));
}
