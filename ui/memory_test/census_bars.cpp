/*
 * Draws how the trials of one chosen sample ended at each number k of flipped cells, as bars
 * stacked to 100 %. The setters store the table or the sample, rewrite the accessible description
 * and ask for a repaint, so that text and picture follow the same two fields. The picture, the
 * description and the exported figures take their counts from one function, in whose result the
 * position is k. Until a table is set there are axes and a legend but no bars.
 */
#include "ui/memory_test/census_bars.h"

#include "ui/plots/plot_axes.h"
#include "ui/plots/plot_paper.h"
#include "ui/recall_words.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <array>

namespace {

constexpr qreal kSwatchWidth = 20;
// Between the frame and the legend, and a swatch and its words; what the legend keeps beside the words.
constexpr qreal kLegendGap = 16;
constexpr qreal kNameGap = 8;
constexpr qreal kLegendRoom = 18;
// Of the width a number of flipped cells takes on the axis.
constexpr double kBarWidth = 0.8;

// The words stay untranslated here, only marked for the translation tools; endWords looks the
// translation up at each call.
struct EndLook {
    const char* words;
    QColor colour;
};

// In the order of hopfield::RecallEnd, in colours told apart with the common
// kinds of colour blindness; the recalls green, the failures warm or grey.
const std::array<EndLook, hopfield::kRecallEnds> kEnds = {{
    {QT_TRANSLATE_NOOP("CensusBars", "образец"), QColor(0, 158, 115)},
    {QT_TRANSLATE_NOOP("CensusBars", "другой образец"), QColor(230, 159, 0)},
    {QT_TRANSLATE_NOOP("CensusBars", "инверсия"), QColor(86, 180, 233)},
    {QT_TRANSLATE_NOOP("CensusBars", "инверсия другого"), QColor(0, 114, 178)},
    {QT_TRANSLATE_NOOP("CensusBars", "ложное состояние"), QColor(213, 94, 0)},
    {QT_TRANSLATE_NOOP("CensusBars", "цикл"), QColor(204, 121, 167)},
    {QT_TRANSLATE_NOOP("CensusBars", "не распознан"), QColor(110, 110, 110)},
}};

// The end must be within 0 … kRecallEnds - 1: the array is indexed unchecked.
QString endWords(int end)
{
    return QCoreApplication::translate("CensusBars", kEnds[static_cast<std::size_t>(end)].words);
}

}  // namespace

CensusBars::CensusBars(QWidget* parent)
    : PlotWidget(tr("Чем кончились опыты"), parent)
{
    setMinimumSize(420, 260);
    describe();
}

// An empty optional takes the bars away again and brings back the note shown before a measuring.
void CensusBars::setTable(const std::optional<hopfield::BasinTable>& table)
{
    table_ = table;
    describe();
    update();
}

void CensusBars::setSample(int sample)
{
    // Later code indexes the census with this unchecked, so it is brought into range here: a combo
    // box's -1 for no choice becomes sample 0.
    sample_ = std::clamp(sample, 0, hopfield::kSamplePlanes - 1);
    describe();
    update();
}

// Picks the chosen sample's column out of every census row, so the result has maxFlips + 1 entries
// if the census has a row for each k from 0.
std::vector<hopfield::RecallCensus> CensusBars::bars() const
{
    std::vector<hopfield::RecallCensus> bars;
    if (table_)
        for (const auto& row : table_->census)
            bars.push_back(row[static_cast<std::size_t>(sample_)]);
    return bars;
}

TableCells CensusBars::figures() const
{
    if (!table_)
        return {};
    // The header has k and then the ends in the order of RecallEnd, the order in which each row
    // below lists its counts.
    QStringList header{QStringLiteral("k")};
    for (int end = 0; end < hopfield::kRecallEnds; ++end)
        header << endWords(end);
    TableCells cells{header};
    const std::vector<hopfield::RecallCensus> counts = bars();
    for (std::size_t flips = 0; flips < counts.size(); ++flips) {
        QStringList row{QString::number(flips)};
        for (const int trials : counts[flips])
            row << QString::number(trials);
        cells << row;
    }
    return cells;
}

QString CensusBars::figuresNote() const
{
    if (!table_)
        return {};
    return tr("Чем кончились опыты образца %1; %2").arg(sample_ + 1).arg(recall_words::basinSettings(*table_))
        + QLatin1Char('\n') + recall_words::network(table_->training, table_->dynamics);
}

// Has to run after each change of the table or the sample, since the description is a stored text
// and not worked out on request.
void CensusBars::describe()
{
    if (!table_) {
        setAccessibleDescription(tr("Проверки ещё не было."));
        return;
    }
    QStringList rows;
    const std::vector<hopfield::RecallCensus> counts = bars();
    for (std::size_t flips = 0; flips < counts.size(); ++flips) {
        QStringList ends;
        // Ends that no trial reached are left out: counts of 90, 0 and 10 give two entries, not
        // three.
        for (int end = 0; end < hopfield::kRecallEnds; ++end)
            if (const int trials = counts[flips][static_cast<std::size_t>(end)])
                ends << QStringLiteral("%1 %2").arg(endWords(end)).arg(trials);
        rows << QStringLiteral("k = %1: %2").arg(flips).arg(ends.join(QStringLiteral(", ")));
    }
    setAccessibleDescription(tr("Чем кончились %1 опытов для образца %2 при k изменённых клетках; %3.")
                                 .arg(table_->trials)
                                 .arg(sample_ + 1)
                                 .arg(rows.join(QStringLiteral("; "))));
}

void CensusBars::paintPlot(QPainter& painter) const
{
    const QFont font = plot_paper::readableFont(this);
    const QFontMetrics metrics(font);
    const plot_paper::PlotLengths lengths(font);
    const qreal swatch = lengths(kSwatchWidth);
    qreal widest = 0;
    for (int end = 0; end < hopfield::kRecallEnds; ++end)
        widest = std::max<qreal>(widest, metrics.horizontalAdvance(endWords(end)));
    const QRectF area = PlotAxes::paper(painter, this, QStringLiteral("100 %"), swatch + lengths(kLegendRoom) + widest);
    const int maxFlips = table_ ? table_->maxFlips() : hopfield::kMaxFlippedCells;
    // Half a cell more at both ends keeps the outer bars whole: the bar of k = 0 reaches from -0.4
    // to 0.4.
    const PlotAxes axes(area, -0.5, maxFlips + 0.5, 0, 100);
    axes.draw(painter, integerTicks(0, maxFlips), percentTicks(), tr("изменено клеток"),
              tr("доля опытов образца %1").arg(sample_ + 1));

    for (int end = 0; end < hopfield::kRecallEnds; ++end) {
        // Rows stand 1.3 text heights apart: with a height of 20 they start 0, 26 and 52 below the
        // frame's top.
        const qreal y = area.top() + end * metrics.height() * 1.3;
        const qreal left = area.right() + lengths(kLegendGap);
        painter.fillRect(QRectF(left, y, swatch, metrics.height()), kEnds[static_cast<std::size_t>(end)].colour);
        painter.setPen(lengths.pen(plot_paper::kInk));
        // The rectangle is as wide as the whole widget, so it never cuts the words itself.
        painter.drawText(QRectF(left + swatch + lengths(kNameGap), y, width(), metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, endWords(end));
    }
    if (!table_) {
        plot_paper::drawEmptyNote(painter, area, tr("Нажмите «Проверить»"));
        return;
    }
    const std::vector<hopfield::RecallCensus> counts = bars();
    for (std::size_t flips = 0; flips < counts.size(); ++flips) {
        // Trials already stacked in this bar. With 100 trials ending 90 and 10, the first piece
        // spans 0 to 90 % and the second 90 to 100 %.
        int below = 0;
        for (int end = 0; end < hopfield::kRecallEnds; ++end) {
            const int trials = counts[flips][static_cast<std::size_t>(end)];
            const double x = static_cast<double>(flips);
            const QPointF bottomLeft = axes.at(x - kBarWidth / 2, 100.0 * below / table_->trials);
            const QPointF topRight = axes.at(x + kBarWidth / 2, 100.0 * (below + trials) / table_->trials);
            // The corners go from bottom left to top right while Qt's y grows downwards, so the
            // height is negative until normalized.
            painter.fillRect(QRectF(bottomLeft, topRight).normalized(), kEnds[static_cast<std::size_t>(end)].colour);
            below += trials;
        }
    }
}
