#include "ui/plots/plot_axes.h"

#include "ui/plots/plot_paper.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kLabelGap = 6;

// A span of zero would put every point at infinity.
double nonZero(double span) { return span == 0 ? 1 : span; }

}  // namespace

QList<PlotTick> integerTicks(int first, int last)
{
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
    const QFontMetrics metrics(plot_paper::readableFont(widget));
    return plot_paper::paper(painter, widget, metrics.horizontalAdvance(widestYLabel) + 2 * kLabelGap,
                             metrics.height() * 1.6, rightRoom + 16, metrics.height() * 2.6);
}

QPointF PlotAxes::at(double x, double y) const
{
    return {area_.left() + (x - xFirst_) / xSpan_ * area_.width(),
            area_.bottom() - (y - yLow_) / ySpan_ * area_.height()};
}

void PlotAxes::draw(QPainter& painter, const QList<PlotTick>& xTicks, const QList<PlotTick>& yTicks,
                    const QString& xTitle, const QString& yTitle) const
{
    const QFontMetricsF metrics(painter.font());
    const qreal lineHeight = metrics.height();
    for (const PlotTick& tick : xTicks) {
        const qreal x = at(tick.value, yLow_).x();
        painter.setPen(plot_paper::kGuide);
        painter.drawLine(QPointF(x, area_.top()), QPointF(x, area_.bottom()));
        painter.setPen(plot_paper::kInk);
        const QRectF label(x - 40, area_.bottom() + kLabelGap, 80, lineHeight);
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, tick.label);
    }
    for (const PlotTick& tick : yTicks) {
        const qreal y = at(xFirst_, tick.value).y();
        painter.setPen(plot_paper::kGuide);
        painter.drawLine(QPointF(area_.left(), y), QPointF(area_.right(), y));
        painter.setPen(plot_paper::kInk);
        const QRectF label(0, y - lineHeight / 2, area_.left() - kLabelGap, lineHeight);
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, tick.label);
    }
    painter.setPen(plot_paper::kInk);
    painter.drawRect(area_);
    painter.drawText(QRectF(area_.left(), area_.bottom() + kLabelGap + lineHeight, area_.width(), lineHeight),
                     Qt::AlignHCenter | Qt::AlignTop, xTitle);
    painter.drawText(QRectF(kLabelGap, area_.top() - kLabelGap - lineHeight, area_.right(), lineHeight),
                     Qt::AlignLeft | Qt::AlignBottom, yTitle);
}
