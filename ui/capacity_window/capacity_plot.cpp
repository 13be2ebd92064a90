#include "ui/capacity_window/capacity_plot.h"

#include "model/experiments/wilson_interval.h"
#include "ui/plots/plot_axes.h"
#include "ui/plots/plot_paper.h"
#include "ui/recall_words.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

constexpr qreal kSwatchWidth = 28;
// The plot shows both limits even for a few patterns.
constexpr int kLeastPatternsShown = 10;

// The share of p patterns at which the Hebbian network stops holding them
// nearly all, 0.138 N, and the p up to which it recalls every one of them
// with high probability, N / (2 ln N).
const double kStabilityLimit = 0.138 * hopfield::kNeurons;
const double kErrorFreeLimit = hopfield::kNeurons / (2 * std::log(double(hopfield::kNeurons)));

struct Line {
    QColor colour;
    Qt::PenStyle style;
};
const Line kStable{plot_paper::sampleColour(4), Qt::SolidLine};
const Line kRecalled{plot_paper::sampleColour(5), Qt::DashLine};

QString limitWords(const char* formula, double limit)
{
    return QStringLiteral("%1 ≈ %2").arg(QString::fromUtf8(formula)).arg(limit, 0, 'f', 1);
}

}  // namespace

CapacityPlot::CapacityPlot(QWidget* parent)
    : PlotWidget(tr("Ёмкость сети"), parent)
{
    setMinimumSize(480, 280);
    describe();
}

void CapacityPlot::setRows(const std::vector<hopfield::CapacityRow>& rows, const hopfield::CapacitySettings& settings)
{
    rows_ = rows;
    settings_ = settings;
    flips_ = settings.flips;
    describe();
    update();
}

TableCells CapacityPlot::figures() const
{
    if (rows_.empty())
        return {};
    TableCells cells{{QStringLiteral("p"), tr("устойчивы, %"), tr("вспомнены, %"), tr("вспомнены, 95 %: от"),
                      tr("вспомнены, 95 %: до")}};
    for (const hopfield::CapacityRow& row : rows_) {
        const hopfield::ShareInterval interval = hopfield::wilsonInterval(row.recalled, row.stored);
        cells << QStringList{QString::number(row.patterns), recall_words::percent(row.stable, row.stored),
                             recall_words::percent(row.recalled, row.stored), recall_words::percent(interval.low),
                             recall_words::percent(interval.high)};
    }
    return cells;
}

QString CapacityPlot::figuresNote() const
{
    if (rows_.empty())
        return {};
    return tr("Ёмкость сети; опытов: %1; шум k: %2; обновление: %3; зерно образцов и шума: %4; зерно порядка: %5")
               .arg(settings_.trials)
               .arg(settings_.flips)
               .arg(recall_words::update(settings_.update))
               .arg(settings_.seed)
               .arg(settings_.ordersSeed())
        + QLatin1Char('\n') + recall_words::network(settings_.training, settings_.dynamics());
}

void CapacityPlot::describe()
{
    const QString limits
        = tr("Отмечены %1 и %2.")
              .arg(limitWords("0.138 · 64", kStabilityLimit), limitWords("64 / (2 ln 64)", kErrorFreeLimit));
    if (rows_.empty()) {
        setAccessibleDescription(tr("Измерения ещё не было. %1").arg(limits));
        return;
    }
    QStringList points;
    for (const hopfield::CapacityRow& row : rows_)
        points << tr("%1: %2 и %3")
                      .arg(row.patterns)
                      .arg(recall_words::percent(row.stable, row.stored),
                           recall_words::percent(row.recalled, row.stored));
    setAccessibleDescription(
        tr("Процент устойчивых и точно вспомненных из %1 изменённых клеток образцов при p образцах; %2. %3")
            .arg(flips_)
            .arg(points.join(QStringLiteral("; ")), limits));
}

void CapacityPlot::paintPlot(QPainter& painter) const
{
    const QFontMetrics metrics(plot_paper::readableFont(this));
    const QString stableWords = tr("устойчивы");
    const QString recalledWords = tr("вспомнены из k = %1").arg(flips_);
    const qreal legendWidth = kSwatchWidth + 18
        + std::max(metrics.horizontalAdvance(stableWords), metrics.horizontalAdvance(recalledWords));
    const QRectF area = PlotAxes::paper(painter, this, QStringLiteral("100 %"), legendWidth);
    const int lastPatterns = std::max(kLeastPatternsShown, rows_.empty() ? 0 : rows_.back().patterns);
    const PlotAxes axes(area, 0, lastPatterns, 0, 100);
    axes.draw(painter, integerTicks(0, lastPatterns), percentTicks(), tr("образцов в сети, p"), tr("доля образцов"));

    // The limits stand one pattern apart: the lower one is labelled on its
    // left, the higher on its right.
    const qreal labelTop = area.bottom() - 1.5 * metrics.height();
    for (const auto& [limit, words, alignment] :
         {std::tuple{kErrorFreeLimit, limitWords("64 / (2 ln 64)", kErrorFreeLimit), Qt::AlignRight},
          std::tuple{kStabilityLimit, limitWords("0.138 · 64", kStabilityLimit), Qt::AlignLeft}}) {
        const qreal x = axes.at(limit, 0).x();
        painter.setPen(QPen(plot_paper::kInk, 1, Qt::DotLine));
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        painter.setPen(plot_paper::kInk);
        const QRectF room = alignment == Qt::AlignRight
            ? QRectF(area.left(), labelTop, x - 4 - area.left(), metrics.height())
            : QRectF(x + 4, labelTop, area.right() - x - 4, metrics.height());
        painter.drawText(room, words, QTextOption(alignment | Qt::AlignVCenter));
    }

    const std::pair<Line, QString> legend[] = {{kStable, stableWords}, {kRecalled, recalledWords}};
    for (int i = 0; i < 2; ++i) {
        const qreal y = area.top() + i * metrics.height() * 1.3 + metrics.height() / 2.0;
        const qreal left = area.right() + 16;
        painter.setPen(QPen(legend[i].first.colour, 3, legend[i].first.style));
        painter.drawLine(QPointF(left, y), QPointF(left + kSwatchWidth, y));
        painter.setPen(plot_paper::kInk);
        painter.drawText(QRectF(left + kSwatchWidth + 8, y - metrics.height() / 2.0, width(), metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, legend[i].second);
    }
    if (rows_.empty()) {
        painter.drawText(area, Qt::AlignCenter, tr("Нажмите «Измерить»"));
        return;
    }
    for (const auto& [line, share] : {std::pair{kStable, &hopfield::CapacityRow::stableShare},
                                      std::pair{kRecalled, &hopfield::CapacityRow::recalledShare}}) {
        painter.setPen(QPen(line.colour, 3, line.style));
        QPainterPath path;
        path.moveTo(axes.at(rows_.front().patterns, 100 * (rows_.front().*share)()));
        for (const hopfield::CapacityRow& row : rows_)
            path.lineTo(axes.at(row.patterns, 100 * (row.*share)()));
        painter.drawPath(path);
    }
}
