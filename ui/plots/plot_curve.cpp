#include "ui/plots/plot_curve.h"

#include "ui/plots/plot_paper.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

#include <algorithm>

namespace {

constexpr qreal kSwatchWidth = 28;
constexpr qreal kDotRadius = 3.5;

}  // namespace

void drawCurve(QPainter& painter, const PlotAxes& axes, const PlotCurve& curve)
{
    if (curve.points.isEmpty())
        return;
    painter.setPen(curve.pen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(axes.at(curve.points.front().x(), curve.points.front().y()));
    for (const QPointF& point : curve.points)
        path.lineTo(axes.at(point.x(), point.y()));
    painter.drawPath(path);
    if (!curve.dots)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(curve.pen.color());
    for (const QPointF& point : curve.points)
        painter.drawEllipse(axes.at(point.x(), point.y()), kDotRadius, kDotRadius);
    painter.setBrush(Qt::NoBrush);
}

qreal legendWidth(const QFontMetrics& metrics, const QList<PlotCurve>& curves)
{
    int widest = 0;
    for (const PlotCurve& curve : curves)
        widest = std::max(widest, metrics.horizontalAdvance(curve.name));
    return kSwatchWidth + 18 + widest;
}

void drawLegend(QPainter& painter, const QPointF& topLeft, const QList<PlotCurve>& curves)
{
    const QFontMetrics metrics(painter.font());
    for (int i = 0; i < curves.size(); ++i) {
        const qreal y = topLeft.y() + i * metrics.height() * 1.3 + metrics.height() / 2.0;
        const qreal left = topLeft.x();
        painter.setPen(curves[i].pen);
        painter.drawLine(QPointF(left, y), QPointF(left + kSwatchWidth, y));
        painter.setPen(plot_paper::kInk);
        painter.drawText(QRectF(left + kSwatchWidth + 8, y - metrics.height() / 2.0,
                                metrics.horizontalAdvance(curves[i].name) + 8, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, curves[i].name);
    }
}

void drawMarks(QPainter& painter, const PlotAxes& axes, const QRectF& area, QList<PlotMark> marks)
{
    std::sort(marks.begin(), marks.end(), [](const PlotMark& a, const PlotMark& b) { return a.value < b.value; });
    const QFontMetrics metrics(painter.font());
    for (int i = 0; i < marks.size(); ++i) {
        const qreal x = axes.at(marks[i].value, 0).x();
        painter.setPen(QPen(plot_paper::kInk, 1, Qt::DotLine));
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        painter.setPen(plot_paper::kInk);
        const int pair = i / 2;
        const qreal top = area.bottom() - (1.5 + 1.2 * pair) * metrics.height();
        const bool onLeft = i % 2 == 0 && i + 1 < marks.size();
        const QRectF room = onLeft ? QRectF(area.left(), top, x - 4 - area.left(), metrics.height())
                                   : QRectF(x + 4, top, area.right() - x - 4, metrics.height());
        QTextOption option((onLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        option.setWrapMode(QTextOption::NoWrap);
        painter.drawText(room, marks[i].label, option);
    }
}

void drawCurvesPlot(QPainter& painter, const QWidget* widget, const QList<PlotCurve>& curves, const QPointF& least,
                    const QString& xTitle, const QString& yTitle, const QString& empty)
{
    QPointF most = least;
    for (const PlotCurve& curve : curves)
        for (const QPointF& point : curve.points)
            most = {std::max(most.x(), point.x()), std::max(most.y(), point.y())};
    const QList<PlotTick> xTicks = decimalTicks(0, most.x());
    const QList<PlotTick> yTicks = decimalTicks(0, most.y());
    const QRectF area = PlotAxes::paper(painter, widget, yTicks.back().label + QStringLiteral("0"),
                                        legendWidth(QFontMetrics(plot_paper::readableFont(widget)), curves));
    const PlotAxes axes(area, 0, xTicks.back().value, 0, yTicks.back().value);
    axes.draw(painter, xTicks, yTicks, xTitle, yTitle);
    drawLegend(painter, QPointF(area.right() + 16, area.top()), curves);
    if (!empty.isEmpty())
        painter.drawText(area, Qt::AlignCenter, empty);
    for (const PlotCurve& curve : curves)
        drawCurve(painter, axes, curve);
}
