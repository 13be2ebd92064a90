/*
 * Draws a horizontal bar chart of how far the network's state is from each sample, and keeps the
 * same figures as text for screen readers. The setters store their input, return early when
 * nothing changed, and otherwise ask for a repaint; new distances also rebuild the text. Painting
 * first measures the columns for names, pictures and numbers, then gives the bars the width that
 * is left.
 */
#include "ui/trace_window/distance_bars.h"

#include "ui/cell_colours.h"
#include "ui/plots/plot_paper.h"
#include "ui/recall_words.h"
#include "ui/sample_picture.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QString inverseDistance(int distance, int toInverse)
{
    return QCoreApplication::translate("DistanceBars", "%1 (до инверсии %2)").arg(distance).arg(toInverse);
}

}  // namespace

DistanceBars::DistanceBars(QWidget* parent)
    : PlotWidget(tr("Расстояние до образцов"), parent)
{
    setMinimumSize(220, 130);
    describe();
}

void DistanceBars::setDistances(const std::array<int, hopfield::kSamplePlanes>& distances,
                                const hopfield::NearestSample& nearest)
{
    if (distances == distances_ && nearest == nearest_)
        return;
    distances_ = distances;
    nearest_ = nearest;
    describe();
    update();
}

void DistanceBars::setSamples(const hopfield::SamplePlanes& samples)
{
    // No describe() follows here, because the pictures are not part of the accessible text.
    if (samples == samples_)
        return;
    samples_ = samples;
    update();
}

void DistanceBars::describe()
{
    QStringList parts;
    for (int k = 0; k < hopfield::kSamplePlanes; ++k)
        parts << QStringLiteral("%1: %2").arg(recall_words::sample(k)).arg(distances_[k]);
    // The loop above covers only the samples themselves, so an inverse that is nearest gets an
    // entry of its own.
    if (nearest_.inverse)
        parts << QStringLiteral("%1: %2").arg(recall_words::inverseOfSample(nearest_.sample)).arg(nearest_.distance);
    setAccessibleDescription(tr("Число несовпадающих клеток из 64, %1.").arg(parts.join(QStringLiteral("; "))));
}

void DistanceBars::paintPlot(QPainter& painter) const
{
    const QFont plain = plot_paper::readableFont(this);
    const QFontMetrics metrics(plain);
    QFont bold = plain;
    bold.setBold(true);
    // Measured in bold, since the nearest sample's name is drawn in bold in this same column.
    const qreal nameWidth = QFontMetrics(bold).horizontalAdvance(recall_words::sample(7)) + 12;
    // The pictures take the height of a slot, as far as two lines of text.
    const qreal slotGuess = (height() - metrics.height() - 16) / qreal(hopfield::kSamplePlanes);
    const qreal pictureSide = std::floor(std::clamp(slotGuess - 2, qreal(hopfield::kSide + 2), 2.0 * metrics.height()));
    const qreal labelWidth = nameWidth + pictureSide + 6;
    // Room for the number beside the longest bar, and the inverse's distance when it is shown.
    const qreal numberWidth
        = metrics.horizontalAdvance(nearest_.inverse ? inverseDistance(64, 0) : QStringLiteral("64")) + 12;
    const QRectF area = plot_paper::paper(painter, this, labelWidth, 8, numberWidth, metrics.height() + 8);

    const qreal slot = area.height() / hopfield::kSamplePlanes;
    const qreal thickness = slot * 0.7;
    for (int k = 0; k < hopfield::kSamplePlanes; ++k) {
        const qreal top = area.top() + k * slot + (slot - thickness) / 2;
        // All bars share one scale, on which kNeurons mismatches fill the area: 16 of 64 takes a
        // quarter of its width.
        const qreal length = area.width() * distances_[k] / hopfield::kNeurons;
        const bool nearest = k == nearest_.sample;
        painter.fillRect(QRectF(area.left(), top, length, thickness), nearest ? kMaroon : plot_paper::kGuide);
        // A bar of length 0 shows nothing, so the nearest sample's name stands out too.
        painter.setPen(nearest ? kMaroon : plot_paper::kInk);
        painter.setFont(nearest ? bold : plain);
        painter.drawText(QRectF(0, top, nameWidth - 6, thickness), Qt::AlignRight | Qt::AlignVCenter,
                         recall_words::sample(k));
        // The guess above was made before the paper was laid out, so the picture is cut down again
        // if the real slot is lower.
        const qreal side = std::min(pictureSide, std::floor(slot - 2));
        paintSamplePicture(painter, QRectF(nameWidth, std::round(top + (thickness - side) / 2), side, side),
                           samples_[k]);
        // When the state is nearest to a sample's inverse, the highlighted bar is a long one: with
        // 60 of 64 cells wrong the inverse is only 4 away, so the label gives both numbers.
        const QString number = nearest && nearest_.inverse ? inverseDistance(distances_[k], nearest_.distance)
                                                           : QString::number(distances_[k]);
        painter.drawText(QRectF(area.left() + length + 4, top, width(), thickness), Qt::AlignLeft | Qt::AlignVCenter,
                         number);
    }
    // The loop leaves the pen and font of the last sample, so both are set again; the axis is
    // drawn late to lie over the bars' left ends.
    painter.setPen(plot_paper::kInk);
    painter.setFont(plain);
    painter.drawLine(area.bottomLeft(), area.topLeft());
    painter.drawText(QRectF(area.left(), area.bottom() + 4, width() - area.left(), metrics.height()), Qt::AlignLeft,
                     tr("клеток не совпадает, из 64"));
}
