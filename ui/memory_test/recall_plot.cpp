#include "ui/memory_test/recall_plot.h"

#include "ui/plots/plot_axes.h"
#include "ui/plots/plot_paper.h"
#include "ui/recall_words.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal kSwatchWidth = 28;

}  // namespace

RecallPlot::RecallPlot(QWidget* parent)
    : PlotWidget(tr("Доля точных вспоминаний"), parent)
{
    setMinimumSize(420, 260);
    describe();
}

void RecallPlot::setTable(const std::optional<hopfield::BasinTable>& table)
{
    table_ = table;
    describe();
    update();
}

void RecallPlot::describe()
{
    if (!table_) {
        setAccessibleDescription(tr("Проверки ещё не было."));
        return;
    }
    QStringList lines;
    for (int k = 0; k < hopfield::kSamplePlanes; ++k) {
        QStringList shares;
        for (int flips = 0; flips <= hopfield::kMaxFlippedCells; ++flips)
            shares << recall_words::percent(table_->share(flips, k));
        lines << QStringLiteral("%1: %2").arg(recall_words::sample(k), shares.join(QStringLiteral(", ")));
    }
    setAccessibleDescription(
        tr("Процент точных вспоминаний при 0, 1, … 16 изменённых клетках; %1.").arg(lines.join(QStringLiteral("; "))));
}

void RecallPlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(plot_paper::readableFont(this));
    const qreal legendWidth = kSwatchWidth + 18 + metrics.horizontalAdvance(recall_words::sample(7));
    const QRectF area = PlotAxes::paper(painter, this, QStringLiteral("100 %"), legendWidth);
    const PlotAxes axes(area, 0, hopfield::kMaxFlippedCells, 0, 100);
    QList<PlotTick> xTicks;
    for (int flips = 0; flips <= hopfield::kMaxFlippedCells; flips += 2)
        xTicks.append({static_cast<double>(flips), QString::number(flips)});
    QList<PlotTick> yTicks;
    for (int share = 0; share <= 100; share += 25)
        yTicks.append({static_cast<double>(share), QStringLiteral("%1 %").arg(share)});
    axes.draw(painter, xTicks, yTicks, tr("изменено клеток"), tr("вспомнено точно"));
    if (!table_) {
        painter.drawText(area, Qt::AlignCenter, tr("Нажмите «Проверить»"));
        return;
    }

    // Sample 1 last, on top: lines of samples that never fail lie on each other.
    for (int k = hopfield::kSamplePlanes - 1; k >= 0; --k) {
        const QPen pen(plot_paper::sampleColour(k), 3, k < 4 ? Qt::SolidLine : Qt::DashLine);
        painter.setPen(pen);
        QPainterPath line;
        line.moveTo(axes.at(0, 100 * table_->share(0, k)));
        for (int flips = 1; flips <= hopfield::kMaxFlippedCells; ++flips)
            line.lineTo(axes.at(flips, 100 * table_->share(flips, k)));
        painter.drawPath(line);

        const qreal y = area.top() + k * metrics.height() * 1.3 + metrics.height() / 2.0;
        const qreal left = area.right() + 16;
        painter.drawLine(QPointF(left, y), QPointF(left + kSwatchWidth, y));
        painter.setPen(plot_paper::kInk);
        painter.drawText(QRectF(left + kSwatchWidth + 8, y - metrics.height() / 2.0, width(), metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, recall_words::sample(k));
    }
}
