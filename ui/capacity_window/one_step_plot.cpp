/*
 * Turns the rows of one run and its settings into curves, a table, a note and an accessible
 * description. The setters store their change and call refresh(), which rebuilds the curves and
 * the description and then asks for a repaint; painting only draws the cached curves. The table
 * and the description work the theory out again at each measured p from the stored settings, so
 * rows and settings have to come from the same run.
 */
#include "ui/capacity_window/one_step_plot.h"

#include "model/theory/one_step_theory.h"
#include "ui/plots/plot_paper.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kTheoryPoints = 200;

const QPen kMeasured(plot_paper::sampleColour(4), 3, Qt::SolidLine);
const QPen kExact(plot_paper::sampleColour(5), 2, Qt::DashLine);
const QPen kGaussian(plot_paper::sampleColour(3), 2, Qt::DotLine);

// Four decimals, as the courses' tables give the chance.
QString shareText(double share) { return QString::number(share, 'f', 4); }

QString selfConnectionsWords(hopfield::SelfConnections selfConnections)
{
    return selfConnections == hopfield::SelfConnections::Keep
        ? QCoreApplication::translate("OneStepPlot", "оставлены")
        : QCoreApplication::translate("OneStepPlot", "0 (w_ii = 0)");
}

}  // namespace

OneStepPlot::OneStepPlot(QWidget* parent)
    : PlotWidget(tr("Ошибка за один шаг"), parent)
{
    setMinimumSize(480, 220);
    refresh();
}

void OneStepPlot::setRows(const std::vector<hopfield::OneStepRow>& rows, const hopfield::OneStepSettings& settings)
{
    rows_ = rows;
    settings_ = settings;
    refresh();
}

void OneStepPlot::showExact(bool shown)
{
    exact_ = shown;
    refresh();
}

void OneStepPlot::showGaussian(bool shown)
{
    gaussian_ = shown;
    refresh();
}

void OneStepPlot::refresh()
{
    // The curves are replaced before update(), since the repaint reads them. The constructor comes
    // through here too, so a plot without rows already has a description.
    curves_ = workedOutCurves();
    describe();
    update();
}

// The measured curve comes first, even when it has no points. Both theories are computed whether
// shown or not; the two flags decide only what is appended, so a toggle costs a full
// recomputation.
QList<PlotCurve> OneStepPlot::workedOutCurves() const
{
    PlotCurve measured{tr("измерено"), {}, kMeasured, true};
    for (const hopfield::OneStepRow& row : rows_)
        measured.points.append({static_cast<double>(row.patterns), row.share()});
    QList<PlotCurve> curves{measured};
    // max_element below needs at least one p. The list may be in any order, as only its largest
    // value is used.
    if (settings_.patterns.empty())
        return curves;
    const int most = *std::max_element(settings_.patterns.begin(), settings_.patterns.end());
    PlotCurve exact{tr("точная, биномиальная"), {}, kExact, false};
    PlotCurve gaussian{QStringLiteral("½(1 − erf(√(N / 2p)))"), {}, kGaussian, false};
    int last = 0;
    for (int i = 1; i <= kTheoryPoints; ++i) {
        // Integer division spreads the points up to the largest p and can repeat a value: with
        // most = 120, i = 1 gives 0, raised to 1, and i = 2 gives 1 again, which is skipped. With
        // most = 1000 the points lie 5 apart: 5, 10, 15 and so on.
        const int p = std::max(1, most * i / kTheoryPoints);
        if (p == last)
            continue;
        last = p;
        exact.points.append(
            {static_cast<double>(p), hopfield::exactOneStepError(settings_.neurons, p, settings_.selfConnections)});
        gaussian.points.append({static_cast<double>(p), hopfield::gaussianOneStepError(settings_.neurons, p)});
    }
    if (exact_)
        curves.append(exact);
    if (gaussian_)
        curves.append(gaussian);
    return curves;
}

TableCells OneStepPlot::figures() const
{
    if (rows_.empty())
        return {};
    TableCells cells{
        {QStringLiteral("p"), tr("доля ошибок"), tr("95 %: от"), tr("95 %: до"), tr("точная"), tr("нормальная")}};
    for (const hopfield::OneStepRow& row : rows_)
        cells << QStringList{
            QString::number(row.patterns),
            shareText(row.share()),
            shareText(row.error.low),
            shareText(row.error.high),
            shareText(hopfield::exactOneStepError(settings_.neurons, row.patterns, settings_.selfConnections)),
            shareText(hopfield::gaussianOneStepError(settings_.neurons, row.patterns))};
    return cells;
}

QString OneStepPlot::figuresNote() const
{
    if (rows_.empty())
        return {};
    return tr("Ошибка за один шаг: доля нейронов, которые один синхронный шаг от запомненного образца "
              "переворачивает; нейронов N: %1; опытов: %2; зерно: %3\nПравило Хебба; связи нейронов с собой: %4")
        .arg(settings_.neurons)
        .arg(settings_.trials)
        .arg(settings_.seed)
        .arg(selfConnectionsWords(settings_.selfConnections));
}

void OneStepPlot::describe()
{
    if (rows_.empty()) {
        setAccessibleDescription(tr("Измерения ещё не было."));
        return;
    }
    QStringList points;
    for (const hopfield::OneStepRow& row : rows_)
        points << tr("p = %1: %2, точная %3")
                      .arg(row.patterns)
                      .arg(shareText(row.share()),
                           shareText(hopfield::exactOneStepError(settings_.neurons, row.patterns,
                                                                 settings_.selfConnections)));
    setAccessibleDescription(tr("Доля нейронов, перевёрнутых одним шагом, при p образцах в сети из %1 нейронов; %2.")
                                 .arg(settings_.neurons)
                                 .arg(points.join(QStringLiteral("; "))));
}

void OneStepPlot::paintPlot(QPainter& painter) const
{
    // Before a measurement the prompt goes along with the curves, which may already hold the
    // theory for the settings given.
    drawCurvesPlot(painter, this, curves(), {10, 0.01}, tr("образцов в сети, p"),
                   tr("доля нейронов, перевёрнутых шагом"), rows_.empty() ? tr("Нажмите «Измерить»") : QString());
}
