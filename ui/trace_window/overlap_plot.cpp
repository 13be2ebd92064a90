#include "ui/trace_window/overlap_plot.h"

#include "model/theory/one_step_theory.h"
#include "ui/plots/plot_axes.h"
#include "ui/plots/plot_paper.h"
#include "ui/recall_words.h"
#include "ui/trace_window/press_axis.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr qreal kDotRadius = 2.5;
constexpr qreal kDotLineWidth = 1.5;
constexpr qreal kLineWidth = 2;
constexpr qreal kMarkRadius = 7;
constexpr qreal kSwatchWidth = 26;
constexpr qreal kGap = 6;
// What the paper keeps right of the frame besides the room asked for.
constexpr qreal kPaperRightMargin = 16;
// The first four samples drawn solid, the others dashed, so that two lines of
// near colours are told apart by their strokes too.
constexpr int kSolidLines = 4;
// The eight samples and the prediction's mark.
constexpr int kKeyEntries = 9;
// The height, in lines of text, below which the y axis is labelled at -1, 0 and 1 only.
constexpr qreal kLeastRowsForHalves = 6;
// The lines of text that the paper's margins above and below the frame take.
constexpr qreal kPaperRows = 4.2;

QPen linePen(const plot_paper::PlotLengths& lengths, int sample)
{
    return lengths.pen(plot_paper::sampleColour(sample), kLineWidth,
                       sample < kSolidLines ? Qt::SolidLine : Qt::DashLine);
}

QString overlapText(double overlap) { return QString::number(overlap); }

QString predictionText(double overlap) { return QString::number(overlap, 'f', 3); }

// A diamond, unlike the dots of the measured points.
void drawMark(QPainter& painter, QPointF centre, int sample)
{
    const plot_paper::PlotLengths lengths(painter.font());
    const qreal radius = lengths(kMarkRadius);
    const QPolygonF diamond{centre + QPointF(0, -radius), centre + QPointF(radius, 0), centre + QPointF(0, radius),
                            centre + QPointF(-radius, 0)};
    painter.setPen(lengths.pen(plot_paper::kInk, kLineWidth));
    painter.setBrush(plot_paper::sampleColour(sample));
    painter.drawPolygon(diamond);
}

}  // namespace

OverlapPlot::OverlapPlot(QWidget* parent)
    : PlotWidget(tr("Перекрытия с образцами по нажатиям"), parent)
{
    setMinimumSize(300, 130);
    setToolTip(tr("Перекрытие m = 2 · (доля совпадающих клеток) − 1 состояния с каждым образцом после каждого "
                  "нажатия: 1 — сам образец, −1 — его инверсия, около 0 — далеко от обоих.\n"
                  "Ромб на шаге 1 — предсказание теории одного шага для образца, к которому ближе всего был "
                  "рисунок: m₁ = erf(m₀ √(N / (2(p − 1)))) при N = 64 нейронах и p = 8 образцах. Теория считает "
                  "образцы случайными, правило — Хебба, обновление — синхронным; у букв, похожих друг на "
                  "друга, шаг может дать другое."));
    describe();
}

void OverlapPlot::setPoints(const std::deque<hopfield::RunPoint>& points)
{
    if (points == points_)
        return;
    points_ = points;
    describe();
    update();
}

std::optional<OverlapPlot::Prediction> OverlapPlot::prediction() const
{
    if (points_.empty() || points_.front().press != 0)
        return std::nullopt;
    // The sample at the least distance, or whose inverse is: ties to the
    // lowest-numbered, as the nearest sample is chosen everywhere.
    const auto& start = points_.front().overlaps;
    int nearest = 0;
    for (int k = 1; k < hopfield::kSamplePlanes; ++k)
        if (std::abs(start[k]) > std::abs(start[nearest]))
            nearest = k;
    return Prediction{nearest,
                      hopfield::predictedOverlapAfterStep(start[nearest], hopfield::kNeurons, hopfield::kSamplePlanes)};
}

TableCells OverlapPlot::figures() const
{
    if (points_.empty())
        return {};
    const std::optional<Prediction> predicted = prediction();
    QStringList headers{press_axis::title()};
    for (int k = 0; k < hopfield::kSamplePlanes; ++k)
        headers << recall_words::sample(k);
    if (predicted)
        headers << tr("предсказание для образца %1").arg(predicted->sample + 1);
    TableCells cells{headers};
    for (const hopfield::RunPoint& point : points_) {
        QStringList row{QString::number(point.press)};
        for (const double overlap : point.overlaps)
            row << overlapText(overlap);
        if (predicted)
            row << (point.press == 1 ? predictionText(predicted->overlap) : QString());
        cells << row;
    }
    return cells;
}

QString OverlapPlot::figuresNote() const
{
    return points_.empty() ? QString()
                           : tr("Перекрытие m = 2 · (доля совпадающих клеток) − 1; нажатие 0 — рисунок; "
                                "предсказание: erf(m₀ √(N / (2(p − 1)))), N = 64, p = 8, случайные образцы");
}

// What a screen reader says instead of the picture: every figure it shows.
void OverlapPlot::describe()
{
    if (points_.empty()) {
        setAccessibleDescription(press_axis::noPresses());
        return;
    }
    QStringList presses;
    for (const hopfield::RunPoint& point : points_) {
        QStringList overlaps;
        for (int k = 0; k < hopfield::kSamplePlanes; ++k)
            overlaps << QStringLiteral("%1 %2").arg(recall_words::sample(k), overlapText(point.overlaps[k]));
        presses << QStringLiteral("%1: %2").arg(press_axis::pressName(point), overlaps.join(QStringLiteral(", ")));
    }
    QString words = tr("Перекрытие m с образцами после нажатий, %1.").arg(presses.join(QStringLiteral("; ")));
    if (const std::optional<Prediction> predicted = prediction())
        words += QLatin1Char(' ')
            + tr("Предсказание теории для шага 1 от образца %1: %2.")
                  .arg(predicted->sample + 1)
                  .arg(predictionText(predicted->overlap));
    setAccessibleDescription(words);
}

void OverlapPlot::paintPlot(QPainter& painter) const
{
    const QFont font = plot_paper::readableFont(this);
    const QFontMetrics metrics(font);
    const plot_paper::PlotLengths lengths(font);
    const qreal swatch = lengths(kSwatchWidth);
    const qreal gap = lengths(kGap);
    const QString markWords = tr("предсказание");
    qreal entryWidth = metrics.horizontalAdvance(markWords);
    for (int k = 0; k < hopfield::kSamplePlanes; ++k)
        entryWidth = std::max<qreal>(entryWidth, metrics.horizontalAdvance(recall_words::sample(k)));
    entryWidth += swatch + 2 * gap;
    // The key's entries in one column beside the frame, or in two where the
    // window is too low for nine lines of text.
    const qreal row = metrics.height();
    const int columns = height() - kPaperRows * row >= kKeyEntries * row ? 1 : 2;
    const int rows = (kKeyEntries + columns - 1) / columns;
    const qreal legendWidth = columns * entryWidth;
    const QRectF area = PlotAxes::paper(painter, this, QStringLiteral("-0.5"), legendWidth);
    if (points_.empty()) {
        plot_paper::drawEmptyNote(painter, area, press_axis::pressPrompt());
        return;
    }

    const PlotAxes axes(area, press_axis::firstPress(points_) - 0.5, press_axis::lastPress(points_) + 0.5, -1.1, 1.1);
    // The halves only where their labels keep apart.
    const bool halves = area.height() >= kLeastRowsForHalves * row;
    QList<PlotTick> yTicks;
    for (const double overlap : {-1.0, -0.5, 0.0, 0.5, 1.0})
        if (halves || overlap == std::round(overlap))
            yTicks.append({overlap, QString::number(overlap)});
    axes.draw(painter, press_axis::ticks(points_), yTicks, press_axis::title(), tr("перекрытие m"));

    for (int k = 0; k < hopfield::kSamplePlanes; ++k) {
        QPainterPath line;
        line.moveTo(axes.at(points_.front().press, points_.front().overlaps[k]));
        for (const hopfield::RunPoint& point : points_)
            line.lineTo(axes.at(point.press, point.overlaps[k]));
        painter.setPen(linePen(lengths, k));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(line);
        // The presses after the end are hollow, as on the energy plot.
        painter.setPen(lengths.pen(plot_paper::sampleColour(k), kDotLineWidth));
        for (const hopfield::RunPoint& point : points_) {
            painter.setBrush(point.counted ? QBrush(plot_paper::sampleColour(k)) : QBrush(Qt::white));
            painter.drawEllipse(axes.at(point.press, point.overlaps[k]), lengths(kDotRadius), lengths(kDotRadius));
        }
    }
    const std::optional<Prediction> predicted = prediction();
    if (predicted)
        drawMark(painter, axes.at(1, predicted->overlap), predicted->sample);

    // The key beside the frame: a stroke for each sample, then the mark.
    const auto entry = [&](int place) {
        const int column = place / rows;
        return QPointF(area.right() + lengths(kPaperRightMargin) + gap + column * entryWidth,
                       area.top() + (place % rows) * row + row / 2);
    };
    for (int k = 0; k < hopfield::kSamplePlanes; ++k) {
        const QPointF at = entry(k);
        painter.setPen(linePen(lengths, k));
        painter.drawLine(at, at + QPointF(swatch - gap, 0));
        painter.setPen(lengths.pen(plot_paper::kInk));
        painter.drawText(QRectF(at.x() + swatch, at.y() - row / 2, entryWidth, row), Qt::AlignLeft | Qt::AlignVCenter,
                         recall_words::sample(k));
    }
    if (predicted) {
        const QPointF at = entry(hopfield::kSamplePlanes);
        drawMark(painter, at + QPointF((swatch - gap) / 2, 0), predicted->sample);
        painter.setPen(lengths.pen(plot_paper::kInk));
        painter.drawText(QRectF(at.x() + swatch, at.y() - row / 2, entryWidth, row), Qt::AlignLeft | Qt::AlignVCenter,
                         markWords);
    }
}
