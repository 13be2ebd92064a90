/*
 * Builds a picture of the weights whose painting is put off: the size and the texts are settled at
 * the call, while the cells are read when the stored function runs. Both steps derive the same
 * Layout from the same font, so what is painted matches the size announced. The colour key comes
 * from the legend's own painting code, which keeps the two scales alike.
 */
#include "ui/weights_window/heatmap_picture.h"

#include "ui/plots/plot_paper.h"
#include "ui/weights_window/colour_scale_legend.h"
#include "ui/weights_window/weight_colours.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kCell = 8;
constexpr int kSide = hopfield::kNeurons * kCell;
constexpr int kNumberedEvery = 8;
constexpr int kGap = 6;

// The cells under a title line and a line of column numbers, the row numbers
// on their left, and the key under them.
struct Layout {
    // Members are initialised in the order they are declared, and each one here is computed from
    // those before it, so line, cells, key and size must stay in that order.
    explicit Layout(const QFont& font)
        : line(QFontMetrics(font).height())
        , cells(QFontMetrics(font).horizontalAdvance(QStringLiteral("00")) + 2 * kGap, 2 * line + kGap, kSide, kSide)
        , key(cells.left(), cells.bottom() + 2 * kGap, kSide, line)
        , size(cells.right() + 2 * kGap, static_cast<int>(key.bottom()) + line + 2 * kGap)
    {
    }

    int line;
    QRect cells;
    QRectF key;
    QSize size;
};

void paintHeatmap(QPainter& painter, const hopfield::WeightMatrix& weights, double bound, const QFont& font)
{
    const Layout layout(font);
    const QRect& cells = layout.cells;
    painter.fillRect(QRect(QPoint(0, 0), layout.size), plot_paper::kPaper);
    // i runs across and j down, so w(3, 5) fills the square 24 right of and 40 below the cells'
    // corner. Untrained weights are not read.
    for (int i = 0; i < hopfield::kNeurons; ++i)
        for (int j = 0; j < hopfield::kNeurons; ++j)
            painter.fillRect(cells.left() + i * kCell, cells.top() + j * kCell, kCell, kCell,
                             weights.trained() ? weight_colours::of(weights.value(i, j), bound)
                                               : weight_colours::kUntrained);
    // Set before paintScale, which measures and draws its labels with the painter's own font; the
    // line kept under the key is that font's height.
    painter.setFont(font);
    painter.setPen(plot_paper::kInk);
    painter.drawRect(cells);
    painter.drawText(QRect(cells.left(), 0, kSide, layout.line), Qt::AlignLeft, QStringLiteral("w(i, j)"));
    for (int n = 0; n < hopfield::kNeurons; n += kNumberedEvery) {
        const int place = n * kCell;
        painter.drawText(QRect(cells.left() + place, layout.line, kCell * kNumberedEvery, layout.line), Qt::AlignLeft,
                         QString::number(n));
        // Right-aligned, so that one- and two-digit numbers both end kGap short of the cells.
        painter.drawText(QRect(0, cells.top() + place, cells.left() - kGap, layout.line), Qt::AlignRight,
                         QString::number(n));
    }
    ColourScaleLegend::paintScale(painter, layout.key, bound);
}

}  // namespace

Picture heatmapPicture(const hopfield::WeightMatrix& weights, double bound, const QFont& font)
{
    const QString description = weights.trained()
        ? QCoreApplication::translate(
              "HeatmapPicture",
              "Веса обученной сети: столбец i, строка j — вес w(i, j); синий -%1, белый 0, красный %1.")
              .arg(weight_colours::boundText(bound))
        : QCoreApplication::translate("HeatmapPicture", "Сеть не обучена: весов нет.");
    // The bound and the font are copied into the function, but the weights are held by reference.
    return {Layout(font).size, QCoreApplication::translate("HeatmapPicture", "Веса обученной сети"), description,
            [&weights, bound, font](QPainter& painter) { paintHeatmap(painter, weights, bound, font); }};
}
