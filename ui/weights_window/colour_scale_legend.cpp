/*
 * Draws the key to the weights' colours, as a widget and, through the static paintScale, on a
 * painter that a caller supplies. A new bound is stored, put into words for a screen reader and
 * followed by a repaint that reads it back. The bar's labels and frame take the painter's font and
 * pen as they stand.
 */
#include "ui/weights_window/colour_scale_legend.h"

#include "ui/plots/plot_paper.h"
#include "ui/weights_window/weight_colours.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kStops = 16;

}  // namespace

ColourScaleLegend::ColourScaleLegend(QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(tr("Шкала цветов"));
    // Also writes the accessible description, which bound_'s initial value alone would not.
    setBound(1);
}

void ColourScaleLegend::setBound(double bound)
{
    bound_ = bound;
    setAccessibleDescription(tr("Синий: вес -%1, белый: 0, красный: вес %1; промежуточные веса светлее.")
                                 .arg(weight_colours::boundText(bound)));
    update();
}

void ColourScaleLegend::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(plot_paper::readableFont(this));
    paintScale(painter, plot_paper::paper(painter, this, 40, 4, 40, metrics.height() + 8), bound_);
}

void ColourScaleLegend::paintScale(QPainter& painter, const QRectF& area, double bound)
{
    const QFontMetrics metrics(painter.font());
    QLinearGradient gradient(area.topLeft(), area.topRight());
    // kStops is even, so stop 8 gives 2 * 0.5 - 1 = 0 and the bar's middle has exactly the zero
    // colour.
    for (int stop = 0; stop <= kStops; ++stop) {
        const double place = static_cast<double>(stop) / kStops;
        gradient.setColorAt(place, weight_colours::atShare(2 * place - 1));
    }
    painter.fillRect(area, gradient);
    painter.drawRect(area);

    const qreal labelTop = area.bottom() + 4;
    const QString labels[] = {weight_colours::boundText(-bound), QStringLiteral("0"), weight_colours::boundText(bound)};
    // Each label is centred in a box 80 wide, so the end ones may reach 40 past the bar.
    const qreal places[] = {area.left(), area.center().x(), area.right()};
    for (int label = 0; label < 3; ++label)
        painter.drawText(QRectF(places[label] - 40, labelTop, 80, metrics.height()), Qt::AlignHCenter, labels[label]);
}
