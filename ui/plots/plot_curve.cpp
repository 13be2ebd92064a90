/*
 * Draws curves, their legend and marked x values, with lengths and pens fitted to the font through
 * PlotLengths. drawCurvesPlot() builds a whole plot: it finds the largest values, makes ticks that
 * reach them, lays out the paper with room for the legend, and draws the axes before the curves so
 * that the curves lie on top. drawMarks() is not part of that path and serves a caller with axes
 * of its own.
 */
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
// Between a swatch and its name, and what the legend keeps beside the names.
constexpr qreal kNameGap = 8;
constexpr qreal kLegendRoom = 18;
// Between a mark's line and its label.
constexpr qreal kMarkGap = 4;
// Between the frame and the legend.
constexpr qreal kLegendGap = 16;

}  // namespace

void drawCurve(QPainter& painter, const PlotAxes& axes, const PlotCurve& curve)
{
    if (curve.points.isEmpty())
        return;
    const plot_paper::PlotLengths lengths(painter.font());
    painter.setPen(lengths.scaled(curve.pen));
    // drawPath() also fills with the current brush, even an open path, so a brush left over would
    // colour the area under the curve.
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(axes.at(curve.points.front().x(), curve.points.front().y()));
    for (const QPointF& point : curve.points)
        path.lineTo(axes.at(point.x(), point.y()));
    painter.drawPath(path);
    // A curve of a single point has no line to show, so only its dot can make it visible.
    if (!curve.dots)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(curve.pen.color());
    const qreal radius = lengths(kDotRadius);
    for (const QPointF& point : curve.points)
        painter.drawEllipse(axes.at(point.x(), point.y()), radius, radius);
    painter.setBrush(Qt::NoBrush);
}

// Before scaling, a name starts 28 + 8 = 36 from the legend's left edge, and 28 + 18 = 46 is
// reserved besides the widest name, which leaves 10 after it. The gap between frame and legend is
// not counted here; PlotAxes::paper() adds a right margin of its own.
qreal legendWidth(const QFontMetrics& metrics, const QList<PlotCurve>& curves, const plot_paper::PlotLengths& lengths)
{
    int widest = 0;
    for (const PlotCurve& curve : curves)
        widest = std::max(widest, metrics.horizontalAdvance(curve.name));
    return lengths(kSwatchWidth + kLegendRoom) + widest;
}

void drawLegend(QPainter& painter, const QPointF& topLeft, const QList<PlotCurve>& curves,
                const plot_paper::PlotLengths& lengths)
{
    const QFontMetrics metrics(painter.font());
    const qreal swatch = lengths(kSwatchWidth);
    for (int i = 0; i < curves.size(); ++i) {
        // The middle of the row, shared by swatch and name. With a line height of 20 the rows'
        // middles lie 10, 36 and 62 below the top.
        const qreal y = topLeft.y() + i * metrics.height() * 1.3 + metrics.height() / 2.0;
        const qreal left = topLeft.x();
        painter.setPen(lengths.scaled(curves[i].pen));
        painter.drawLine(QPointF(left, y), QPointF(left + swatch, y));
        painter.setPen(lengths.pen(plot_paper::kInk));
        painter.drawText(QRectF(left + swatch + lengths(kNameGap), y - metrics.height() / 2.0,
                                metrics.horizontalAdvance(curves[i].name) + lengths(kNameGap), metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, curves[i].name);
    }
}

// Sorts its own copy, then labels the marks in pairs: the smaller value's label goes left of its
// line and the larger's right, so the two point away from each other and can share a row. An odd
// last mark goes right. Three marks take rows 0, 0 and 1, and a label that must change sides takes
// row 2.
void drawMarks(QPainter& painter, const PlotAxes& axes, const QRectF& area, QList<PlotMark> marks)
{
    std::sort(marks.begin(), marks.end(), [](const PlotMark& a, const PlotMark& b) { return a.value < b.value; });
    const QFontMetrics metrics(painter.font());
    const plot_paper::PlotLengths lengths(painter.font());
    const qreal gap = lengths(kMarkGap);
    // A label with no room on its side of the line goes to the other, in a
    // row of its own above the pairs', rather than being cut at the frame.
    int rowsAbove = (int(marks.size()) + 1) / 2;
    for (int i = 0; i < marks.size(); ++i) {
        const qreal x = axes.at(marks[i].value, 0).x();
        painter.setPen(lengths.pen(plot_paper::kInk, 1, Qt::DotLine));
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        painter.setPen(lengths.pen(plot_paper::kInk));
        int row = i / 2;
        bool onLeft = i % 2 == 0 && i + 1 < marks.size();
        const qreal width = metrics.horizontalAdvance(marks[i].label);
        const qreal leftRoom = x - gap - area.left();
        const qreal rightRoom = area.right() - x - gap;
        // A label changes sides only if the other side can hold it; with room on neither it stays.
        if ((onLeft ? leftRoom : rightRoom) < width && (onLeft ? rightRoom : leftRoom) >= width) {
            onLeft = !onLeft;
            row = rowsAbove++;
        }
        // Rows are counted upwards from the frame's bottom: row 0 leaves half a line free beneath
        // it.
        const qreal top = area.bottom() - (1.5 + 1.2 * row) * metrics.height();
        const QRectF room = onLeft ? QRectF(area.left(), top, leftRoom, metrics.height())
                                   : QRectF(x + gap, top, rightRoom, metrics.height());
        QTextOption option((onLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        // Text options wrap at words by default, which would break a label wider than its room
        // into lines.
        option.setWrapMode(QTextOption::NoWrap);
        painter.drawText(room, marks[i].label, option);
    }
}

void drawCurvesPlot(QPainter& painter, const QWidget* widget, const QList<PlotCurve>& curves, const QPointF& least,
                    const QString& xTitle, const QString& yTitle, const QString& empty)
{
    // Starting from least gives the axes a size even without points. Only the largest values are
    // sought, as both axes begin at 0.
    QPointF most = least;
    for (const PlotCurve& curve : curves)
        for (const QPointF& point : curve.points)
            most = {std::max(most.x(), point.x()), std::max(most.y(), point.y())};
    const QList<PlotTick> xTicks = decimalTicks(0, most.x());
    const QList<PlotTick> yTicks = decimalTicks(0, most.y());
    const QFont font = plot_paper::readableFont(widget);
    const plot_paper::PlotLengths lengths(font);
    // The last y tick has the largest value, so its label stands for the widest, with one digit to
    // spare.
    const QRectF area = PlotAxes::paper(painter, widget, yTicks.back().label + QStringLiteral("0"),
                                        legendWidth(QFontMetrics(font), curves, lengths));
    // The axes end at the last tick, not at the largest value: for 1.7 the ticks go by 0.5 up to
    // 2.0.
    const PlotAxes axes(area, 0, xTicks.back().value, 0, yTicks.back().value);
    axes.draw(painter, xTicks, yTicks, xTitle, yTitle);
    drawLegend(painter, QPointF(area.right() + lengths(kLegendGap), area.top()), curves, lengths);
    if (!empty.isEmpty())
        plot_paper::drawEmptyNote(painter, area, empty);
    for (const PlotCurve& curve : curves)
        drawCurve(painter, axes, curve);
}
