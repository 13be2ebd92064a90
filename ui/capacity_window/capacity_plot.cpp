/*
 * Draws the measured shares against the number of patterns, with optional theory beside them, and
 * gives the same results as a table and as a spoken description. Each setter stores its change and
 * calls refresh(), which works out the curves, rewrites the description and asks for a repaint.
 * Painting then reads the stored curves, while the marks are worked out on request from the chosen
 * lines and N. The rows and settings are replaced together, because labels, marks and theory are
 * all derived from the settings.
 */
#include "ui/capacity_window/capacity_plot.h"

#include "model/experiments/wilson_interval.h"
#include "model/theory/one_step_theory.h"
#include "ui/plots/plot_axes.h"
#include "ui/plots/plot_paper.h"
#include "ui/recall_words.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

using hopfield::CapacityLine;

// The plot shows both limits even for a few patterns.
constexpr int kLeastPatternsShown = 10;

// The prediction shares the colour of the measured share it is to be compared with and differs by
// its dots and thinner line. All three styles differ, so the curves can be told apart without
// colour.
const QPen kStable(plot_paper::sampleColour(4), 3, Qt::SolidLine);
const QPen kRecalled(plot_paper::sampleColour(5), 3, Qt::DashLine);
const QPen kPredicted(plot_paper::sampleColour(4), 2, Qt::DotLine);

// The formula is only text and the number comes from hopfield::capacityLine(), so a change to one
// needs the same change in the other.
QString markWords(CapacityLine line, int neurons)
{
    return QStringLiteral("%1 ≈ %2")
        .arg(capacityLineFormula(line, neurons))
        .arg(hopfield::capacityLine(line, neurons), 0, 'f', 1);
}

}  // namespace

QString capacityLineFormula(CapacityLine line, int neurons)
{
    const QString n = QString::number(neurons);
    // One arg() call fills every %1 in the text, so N is passed once even where the formula names
    // it twice. Without a default case, compilers can warn when a new CapacityLine is not handled;
    // a value outside the enumeration gives an empty string.
    switch (line) {
    case CapacityLine::ReplicaCritical: return QStringLiteral("0.138 · %1").arg(n);
    case CapacityLine::EachPatternExact: return QStringLiteral("%1 / (2 ln %1)").arg(n);
    case CapacityLine::AllPatternsExact: return QStringLiteral("%1 / (4 ln %1)").arg(n);
    case CapacityLine::Storkey: return QStringLiteral("%1 / √(2 ln %1)").arg(n);
    case CapacityLine::Projection: return QStringLiteral("N = %1").arg(n);
    }
    return {};
}

QString capacityNote(const hopfield::CapacitySettings& settings)
{
    return QCoreApplication::translate("CapacityPlot",
                                       "Ёмкость сети; нейронов N: %1; опытов: %2; шум k: %3; доля +1 в образцах a: "
                                       "%4; обновление: %5; зерно образцов и шума: %6; зерно порядка: %7")
               .arg(settings.neurons)
               .arg(settings.trials)
               .arg(settings.flips)
               .arg(settings.bias)
               .arg(recall_words::update(settings.update))
               .arg(settings.seed)
               .arg(settings.ordersSeed())
        + QLatin1Char('\n') + recall_words::network(settings.training, settings.dynamics());
}

CapacityPlot::CapacityPlot(QWidget* parent)
    : PlotWidget(tr("Ёмкость сети"), parent)
{
    setMinimumSize(480, 220);
    // Gives the plot its two empty curves, and so its legend, and a description before any rows
    // arrive.
    refresh();
}

void CapacityPlot::setRows(const std::vector<hopfield::CapacityRow>& rows, const hopfield::CapacitySettings& settings)
{
    rows_ = rows;
    settings_ = settings;
    refresh();
}

// Showing a shown line or hiding a hidden one changes nothing in the set. The curves are worked
// out again because a line can move the end of the axis, and the predicted curve runs as far as
// the axis does.
void CapacityPlot::showLine(CapacityLine line, bool shown)
{
    if (shown)
        lines_.insert(line);
    else
        lines_.erase(line);
    refresh();
}

void CapacityPlot::showPrediction(bool shown)
{
    prediction_ = shown;
    refresh();
}

// All three conditions must hold, so a prediction that is switched on can still be absent; it
// comes back when the settings fit again. The bias is compared exactly, without a tolerance.
bool CapacityPlot::predicts() const
{
    return prediction_ && settings_.training.rule == hopfield::LearningRule::Hebb
        && settings_.bias == hopfield::kUnbiasedPatterns;
}

// The last p on the axis, which is also where the prediction ends. It takes the last row as the
// highest p, so rows must come in rising order. Only the shown lines widen the axis, each rounded
// up so that its mark fits: without rows, 0.138 · 64 = 8.8 gives 9 and the least range of 10 wins,
// while 0.138 · 1024 = 141.3 gives 142.
int CapacityPlot::lastPatterns() const
{
    int last = std::max(kLeastPatternsShown, rows_.empty() ? 0 : rows_.back().patterns);
    for (const CapacityLine line : lines_)
        last = std::max(last, static_cast<int>(std::ceil(hopfield::capacityLine(line, settings_.neurons))));
    return last;
}

QList<PlotMark> CapacityPlot::marks() const
{
    // Going through kCapacityLines rather than lines_ keeps the marks in that list's order.
    QList<PlotMark> marks;
    for (const CapacityLine line : hopfield::kCapacityLines)
        if (lines_.contains(line))
            marks.append({hopfield::capacityLine(line, settings_.neurons), markWords(line, settings_.neurons)});
    return marks;
}

void CapacityPlot::refresh()
{
    curves_ = workedOutCurves();
    describe();
    update();
}

QList<PlotCurve> CapacityPlot::workedOutCurves() const
{
    // The order matters: the loop below fills these two by index, 0 for stable and 1 for recalled.
    // They stay in the list even without rows.
    QList<PlotCurve> curves{{tr("устойчивы"), {}, kStable, false},
                            {tr("вспомнены из k = %1").arg(settings_.flips), {}, kRecalled, false}};
    for (const hopfield::CapacityRow& row : rows_) {
        curves[0].points.append({static_cast<double>(row.patterns), 100 * row.stableShare()});
        curves[1].points.append({static_cast<double>(row.patterns), 100 * row.recalledShare()});
    }
    if (predicts()) {
        PlotCurve theory{tr("устойчивы по теории одного шага"), {}, kPredicted, false};
        for (int p = 1; p <= lastPatterns(); ++p)
            theory.points.append(
                {static_cast<double>(p),
                 100 * hopfield::predictedStableShare(settings_.neurons, p, settings_.training.selfConnections)});
        curves.append(theory);
    }
    return curves;
}

// Measured figures only: without rows the table is empty even when the prediction is drawn.
TableCells CapacityPlot::figures() const
{
    if (rows_.empty())
        return {};
    TableCells cells{{QStringLiteral("p"), tr("устойчивы, %"), tr("вспомнены, %"), tr("вспомнены, 95 %: от"),
                      tr("вспомнены, 95 %: до")}};
    for (const hopfield::CapacityRow& row : rows_) {
        // A Wilson interval keeps its width even at 0 or 100 per cent: 10 recalled of 10 gives
        // roughly 72 to 100 per cent, not a single point.
        const hopfield::ShareInterval interval = hopfield::wilsonInterval(row.recalled, row.stored);
        cells << QStringList{QString::number(row.patterns), recall_words::percent(row.stable, row.stored),
                             recall_words::percent(row.recalled, row.stored), recall_words::percent(interval.low),
                             recall_words::percent(interval.high)};
    }
    return cells;
}

QString CapacityPlot::figuresNote() const { return rows_.empty() ? QString() : capacityNote(settings_); }

void CapacityPlot::describe()
{
    QStringList shown;
    for (const PlotMark& mark : marks())
        shown << mark.label;
    const QString limits = shown.isEmpty() ? QString() : tr("Отмечены: %1.").arg(shown.join(QStringLiteral("; ")));
    // The text begins with a space because it is appended to a finished sentence.
    const QString prediction = predicts() ? tr(" Пунктиром — доля устойчивых по теории одного шага.") : QString();
    if (rows_.empty()) {
        setAccessibleDescription(tr("Измерения ещё не было. %1").arg(limits) + prediction);
        return;
    }
    QStringList points;
    for (const hopfield::CapacityRow& row : rows_)
        points << tr("%1: %2 и %3")
                      .arg(row.patterns)
                      .arg(recall_words::percent(row.stable, row.stored),
                           recall_words::percent(row.recalled, row.stored));
    // The points and the limits go in through one arg() call, which does not search inserted text
    // for further placeholders; their per cent signs therefore cannot be mistaken for one.
    setAccessibleDescription(
        tr("Процент устойчивых и точно вспомненных из %1 изменённых клеток образцов при p образцах; %2. %3")
            .arg(settings_.flips)
            .arg(points.join(QStringLiteral("; ")), limits)
        + prediction);
}

void CapacityPlot::paintPlot(QPainter& painter) const
{
    const QList<PlotCurve> drawn = curves();
    const QFont font = plot_paper::readableFont(this);
    const plot_paper::PlotLengths lengths(font);
    // The legend's width is needed first, so that the paper leaves room for it to the right of the
    // area.
    const QRectF area
        = PlotAxes::paper(painter, this, QStringLiteral("100 %"), legendWidth(QFontMetrics(font), drawn, lengths));
    // The axis starts at 0 although the curves start at p = 1. The ticks below must use the same
    // range.
    const PlotAxes axes(area, 0, lastPatterns(), 0, 100);
    axes.draw(painter, integerTicks(0, lastPatterns()), percentTicks(), tr("образцов в сети, p"), tr("доля образцов"));
    drawMarks(painter, axes, area, marks());
    drawLegend(painter, QPointF(area.right() + lengths(16), area.top()), drawn, lengths);
    if (rows_.empty())
        plot_paper::drawEmptyNote(painter, area, tr("Нажмите «Измерить»"));
    // Drawn last, so that the curves lie over the axes and marks; the prediction, appended last,
    // lies over the measured ones.
    for (const PlotCurve& curve : drawn)
        drawCurve(painter, axes, curve);
}
