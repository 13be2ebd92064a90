#include "ui/trace_window/distance_bars.h"

#include "ui/cell_colours.h"
#include "ui/plots/plot_paper.h"
#include "ui/recall_words.h"
#include "ui/sample_picture.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Beside a sample's name and number, around the paper, and between a slot and its picture.
constexpr qreal kNameGap = 6;
constexpr qreal kMargin = 8;
constexpr qreal kPictureGap = 2;
// Between a bar and its number, and the bars and their caption.
constexpr qreal kNumberGap = 4;

QString inverseDistance(int distance, int toInverse)
{
    return QCoreApplication::translate("DistanceBars", "%1 (до инверсии %2)").arg(distance).arg(toInverse);
}

QFont withinHeight(QFont font, qreal height)
{
    const int lineHeight = QFontMetrics(font).height();
    if (lineHeight > height)
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * height / lineHeight)));
    return font;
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
    const QFont readable = plot_paper::readableFont(this);
    const QFontMetrics metrics(readable);
    const plot_paper::PlotLengths lengths(readable);
    // The caption starts under the bars, or as far left as it must to end
    // inside the paper, and takes a second line only where even the paper's
    // width is too narrow for it.
    const QString caption = tr("клеток не совпадает, из 64");
    // Measured as the text is laid out, so that a line just wide enough never breaks.
    const qreal captionWidth = std::ceil(QFontMetricsF(readable).horizontalAdvance(caption));
    const bool captionWraps = captionWidth > width();
    const int captionHeight = captionWraps
        ? metrics.boundingRect(QRect(0, 0, width(), height()), Qt::AlignLeft | Qt::TextWordWrap, caption).height()
        : metrics.height();
    const qreal margin = lengths(kMargin);
    // The pictures take the height of a slot, as far as two lines of text.
    const qreal slotGuess = (height() - captionHeight - 2 * margin) / qreal(hopfield::kSamplePlanes);
    const qreal pictureSide = std::floor(
        std::clamp(slotGuess - lengths(kPictureGap), lengths(hopfield::kSide + kPictureGap), 2.0 * metrics.height()));
    // In a plot too low for a line of text beside each bar the names and
    // numbers shrink to the slots, so that they never run into each other.
    const QFont plain = withinHeight(readable, slotGuess);
    QFont bold = plain;
    bold.setBold(true);
    const qreal nameGap = lengths(kNameGap);
    const qreal nameWidth = QFontMetrics(bold).horizontalAdvance(recall_words::sample(7)) + 2 * nameGap;
    const qreal labelWidth = nameWidth + pictureSide + nameGap;
    // Room for the number beside the longest bar, and the inverse's distance when it is shown.
    const qreal numberWidth
        = QFontMetrics(plain).horizontalAdvance(nearest_.inverse ? inverseDistance(64, 0) : QStringLiteral("64"))
        + 2 * nameGap;
    const QRectF area = plot_paper::paper(painter, this, labelWidth, margin, numberWidth, captionHeight + margin);

    const qreal slot = area.height() / hopfield::kSamplePlanes;
    const qreal thickness = slot * 0.7;
    const qreal numberGap = lengths(kNumberGap);
    for (int k = 0; k < hopfield::kSamplePlanes; ++k) {
        const qreal top = area.top() + k * slot + (slot - thickness) / 2;
        const qreal length = area.width() * distances_[k] / hopfield::kNeurons;
        const bool nearest = k == nearest_.sample;
        painter.fillRect(QRectF(area.left(), top, length, thickness), nearest ? kMaroon : plot_paper::kGuide);
        // A bar of length 0 shows nothing, so the nearest sample's name stands out too.
        painter.setPen(lengths.pen(nearest ? kMaroon : plot_paper::kInk));
        painter.setFont(nearest ? bold : plain);
        // The texts have the slot's height, which a bar's thickness may not give a line.
        const QRectF line(0, top - (slot - thickness) / 2, width(), slot);
        painter.drawText(line.adjusted(0, 0, nameWidth - nameGap - width(), 0), Qt::AlignRight | Qt::AlignVCenter,
                         recall_words::sample(k));
        const qreal side = std::min(pictureSide, std::floor(slot - lengths(kPictureGap)));
        paintSamplePicture(painter, QRectF(nameWidth, std::round(top + (thickness - side) / 2), side, side),
                           samples_[k]);
        const QString number = nearest && nearest_.inverse ? inverseDistance(distances_[k], nearest_.distance)
                                                           : QString::number(distances_[k]);
        painter.drawText(line.adjusted(area.left() + length + numberGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         number);
    }
    painter.setPen(lengths.pen(plot_paper::kInk));
    painter.setFont(readable);
    painter.drawLine(area.bottomLeft(), area.topLeft());
    const qreal captionLeft = std::clamp(width() - captionWidth, 0.0, area.left());
    painter.drawText(QRectF(captionLeft, area.bottom() + numberGap, width() - captionLeft, captionHeight),
                     Qt::AlignLeft | (captionWraps ? Qt::TextWordWrap : 0), caption);
}
