#include "ui/plots/plot_axes.h"

#include "ui/plots/plot_paper.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr qreal kLabelGap = 6;
// The room an x label is centred in, wider for a longer label.
constexpr qreal kXLabelWidth = 80;
// What the paper keeps right of the frame besides the room asked for.
constexpr qreal kRightMargin = 16;

// A span of zero would put every point at infinity.
double nonZero(double span) { return span == 0 ? 1 : span; }

}  // namespace

QList<PlotTick> integerTicks(int first, int last)
{
    // The step doubles until at most eight whole steps fit, which bounds the ticks at nine. For 0
    // to 20 it goes 1, 2, 4 and gives 0, 4, 8, 12, 16, 20. The last value gets no tick when the
    // step misses it: 0 to 18 ends at 16.
    int step = 1;
    while ((last - first) / step > 8)
        step *= 2;
    QList<PlotTick> ticks;
    for (int value = first; value <= last; value += step)
        ticks.append({static_cast<double>(value), QString::number(value)});
    return ticks;
}

QList<PlotTick> decimalTicks(double first, double last)
{
    const double span = std::max(last - first, 1e-9);
    double power = std::pow(10.0, std::floor(std::log10(span / 8)));
    double step = power;
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (span / step <= 8 + 1e-9)
            break;
    }
    // One decimal for a step of 0.2 or 0.5, none for 1 or 5.
    int decimals = 0;
    while (decimals < 9
           && std::abs(step * std::pow(10.0, decimals) - std::round(step * std::pow(10.0, decimals))) > 1e-6)
        ++decimals;
    QList<PlotTick> ticks;
    // Counted in steps so that sums of a step never drift from its multiples.
    const auto steps = static_cast<int>(std::ceil((last - first) / step - 1e-9));
    for (int n = 0; n <= std::max(steps, 1); ++n) {
        const double value = first + n * step;
        ticks.append({value, QString::number(value, 'f', decimals)});
    }
    return ticks;
}

QList<PlotTick> percentTicks()
{
    QList<PlotTick> ticks;
    for (int share = 0; share <= 100; share += 25)
        ticks.append({static_cast<double>(share), QStringLiteral("%1 %").arg(share)});
    return ticks;
}

PlotAxes::PlotAxes(const QRectF& area, double xFirst, double xLast, double yLow, double yHigh)
    : area_(area)
    , xFirst_(xFirst)
    , xSpan_(nonZero(xLast - xFirst))
    , yLow_(yLow)
    , ySpan_(nonZero(yHigh - yLow))
{
}

QRectF PlotAxes::paper(QPainter& painter, const QWidget* widget, const QString& widestYLabel, qreal rightRoom)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = plot_paper::readableFont(widget);
    const QFontMetrics metrics(font);
    const plot_paper::PlotLengths lengths(font);
    return plot_paper::paper(painter, widget, metrics.horizontalAdvance(widestYLabel) + 2 * lengths(kLabelGap),
                             metrics.height() * 1.6, rightRoom + lengths(kRightMargin), metrics.height() * 2.6);
}

QPointF PlotAxes::at(double x, double y) const
{
    // Painter y grows downwards, so values are measured up from the bottom edge: 75 on a 0 to 100
    // axis lies a quarter of the height below the top. Nothing is clamped, so a value outside the
    // range lands outside the frame.
    return {area_.left() + (x - xFirst_) / xSpan_ * area_.width(),
            area_.bottom() - (y - yLow_) / ySpan_ * area_.height()};
}

void PlotAxes::draw(QPainter& painter, const QList<PlotTick>& xTicks, const QList<PlotTick>& yTicks,
                    const QString& xTitle, const QString& yTitle) const
{
    const QFontMetricsF metrics(painter.font());
    const plot_paper::PlotLengths lengths(painter.font());
    const qreal lineHeight = metrics.height();
    const qreal gap = lengths(kLabelGap);
    const QPen guide = lengths.pen(plot_paper::kGuide);
    const QPen ink = lengths.pen(plot_paper::kInk);
    // A label that would run into the last one drawn is left out; its guide line stays.
    std::optional<QPointF> lastLabel;  // its centre and half its width
    for (const PlotTick& tick : xTicks) {
        const qreal x = at(tick.value, yLow_).x();
        painter.setPen(guide);
        painter.drawLine(QPointF(x, area_.top()), QPointF(x, area_.bottom()));
        const qreal textWidth = metrics.horizontalAdvance(tick.label);
        if (lastLabel && std::abs(x - lastLabel->x()) < lastLabel->y() + textWidth / 2 + gap)
            continue;
        lastLabel = QPointF(x, textWidth / 2);
        painter.setPen(ink);
        const qreal width = std::max(lengths(kXLabelWidth), textWidth + 2 * gap);
        const QRectF label(x - width / 2, area_.bottom() + gap, width, lineHeight);
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, tick.label);
    }
    std::optional<qreal> lastY;
    for (const PlotTick& tick : yTicks) {
        const qreal y = at(xFirst_, tick.value).y();
        painter.setPen(guide);
        painter.drawLine(QPointF(area_.left(), y), QPointF(area_.right(), y));
        if (lastY && std::abs(y - *lastY) < lineHeight)
            continue;
        lastY = y;
        painter.setPen(ink);
        const QRectF label(0, y - lineHeight / 2, area_.left() - gap, lineHeight);
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, tick.label);
    }
    painter.setPen(ink);
    painter.drawRect(area_);
    painter.drawText(QRectF(area_.left(), area_.bottom() + gap + lineHeight, area_.width(), lineHeight),
                     Qt::AlignHCenter | Qt::AlignTop, xTitle);
    // Above the frame the title may reach over the legend beside it.
    painter.drawText(QRectF(gap, area_.top() - gap - lineHeight, painter.window().width() - 2 * gap, lineHeight),
                     Qt::AlignLeft | Qt::AlignBottom, yTitle);
}
