/*
 * Draws the share of exact recalls against the number of flipped cells, a line for each sample,
 * with a legend of line, picture and name. Setting a table stores it together with the samples it
 * was measured on, so the legend's pictures stay those of the measured samples even if the memory
 * changes later. The same call rewrites the accessible description and asks for a repaint.
 */
#include "ui/memory_test/recall_plot.h"

#include "ui/plots/plot_axes.h"
#include "ui/plots/plot_paper.h"
#include "ui/recall_words.h"
#include "ui/sample_picture.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr qreal kSwatchWidth = 28;
constexpr qreal kLineWidth = 3;
// A sample's picture in the legend is this much taller than a line of text.
constexpr int kPictureOverText = 2;
// Between the frame and the legend, a swatch and its picture, and a picture and its name.
constexpr qreal kLegendGap = 16;
constexpr qreal kPictureGap = 8;
constexpr qreal kNameGap = 6;
// What the legend keeps right of the names.
constexpr qreal kLegendRoom = 12;

}  // namespace

RecallPlot::RecallPlot(QWidget* parent)
    : PlotWidget(tr("Доля точных вспоминаний"), parent)
{
    // High enough for the legend's eight lines.
    const QFontMetrics metrics(plot_paper::readableFont(this));
    // Each legend row takes 1.3 picture heights, and two more heights are added for the rest: with
    // eight samples and text 20 high, 12.4 * 22 gives 272.
    setMinimumSize(420, static_cast<int>((hopfield::kSamplePlanes * 1.3 + 2) * (metrics.height() + kPictureOverText)));
    describe();
}

void RecallPlot::setTable(const std::optional<hopfield::BasinTable>& table, const hopfield::SamplePlanes& samples)
{
    table_ = table;
    samples_ = samples;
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
        // The shares run from 0 flips upwards without naming k; the sentence below tells the
        // listener the order.
        QStringList shares;
        for (int flips = 0; flips <= table_->maxFlips(); ++flips)
            shares << recall_words::percent(table_->recalls(flips, k), table_->trials);
        // Both texts go in with one call, so that a percent sign inside the shares is not taken
        // for a placeholder.
        lines << QStringLiteral("%1: %2").arg(recall_words::sample(k), shares.join(QStringLiteral(", ")));
    }
    setAccessibleDescription(tr("Процент точных вспоминаний при 0, 1, … %1 изменённых клетках; %2.")
                                 .arg(table_->maxFlips())
                                 .arg(lines.join(QStringLiteral("; "))));
}

void RecallPlot::paintPlot(QPainter& painter) const
{
    const QFont font = plot_paper::readableFont(this);
    const QFontMetrics metrics(font);
    const plot_paper::PlotLengths lengths(font);
    const qreal pictureSide = metrics.height() + lengths(kPictureOverText);  // as the minimum height allows for
    const qreal swatch = lengths(kSwatchWidth);
    // The room for a name is measured on one sample's name and used for all of them.
    const qreal legendWidth = swatch + pictureSide + lengths(kPictureGap + kNameGap + kLegendRoom)
        + metrics.horizontalAdvance(recall_words::sample(7));
    const QRectF area = PlotAxes::paper(painter, this, QStringLiteral("100 %"), legendWidth);
    const int maxFlips = table_ ? table_->maxFlips() : hopfield::kMaxFlippedCells;
    const PlotAxes axes(area, 0, maxFlips, 0, 100);
    const QList<PlotTick> xTicks = integerTicks(0, maxFlips);
    axes.draw(painter, xTicks, percentTicks(), tr("изменено клеток"), tr("вспомнено точно"));
    if (!table_) {
        // The legend is drawn together with the lines below, so before a table there is only this
        // note on the axes.
        plot_paper::drawEmptyNote(painter, area, tr("Нажмите «Проверить»"));
        return;
    }

    // Sample 1 last, on top: lines of samples that never fail lie on each other.
    for (int k = hopfield::kSamplePlanes - 1; k >= 0; --k) {
        // The first four samples are solid and the rest dashed, so that lines can be told apart by
        // more than colour.
        const QPen pen = lengths.pen(plot_paper::sampleColour(k), kLineWidth, k < 4 ? Qt::SolidLine : Qt::DashLine);
        painter.setPen(pen);
        QPainterPath line;
        // Shares are fractions and the axis is in percent: 0.85 is drawn at 85.
        line.moveTo(axes.at(0, 100 * table_->share(0, k)));
        for (int flips = 1; flips <= maxFlips; ++flips)
            line.lineTo(axes.at(flips, 100 * table_->share(flips, k)));
        painter.drawPath(line);

        // The middle of the legend row, on which line, picture and name are all centred: with
        // pictures 22 high, 11 below the frame's top for sample 0 and 39.6 for sample 1.
        const qreal y = area.top() + k * pictureSide * 1.3 + pictureSide / 2.0;
        const qreal left = area.right() + lengths(kLegendGap);
        painter.drawLine(QPointF(left, y), QPointF(left + swatch, y));
        painter.setPen(lengths.pen(plot_paper::kInk));
        const qreal pictureLeft = left + swatch + lengths(kPictureGap);
        // Rounding puts the picture's top on a whole coordinate, while its middle may then be up
        // to half a unit off the line.
        paintSamplePicture(painter, QRectF(pictureLeft, std::round(y - pictureSide / 2), pictureSide, pictureSide),
                           samples_[k]);
        painter.drawText(QRectF(pictureLeft + pictureSide + lengths(kNameGap), y - metrics.height() / 2.0, width(),
                                metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, recall_words::sample(k));
    }
}
