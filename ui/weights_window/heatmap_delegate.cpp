#include "ui/weights_window/heatmap_delegate.h"

#include "ui/plots/plot_paper.h"
#include "ui/weights_window/weight_colours.h"
#include "ui/weights_window/weights_model.h"

#include <QPainter>

void HeatmapDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant weight = index.data(WeightsModel::kWeightRole);
    painter->fillRect(option.rect,
                      weight.isValid() ? weight_colours::of(weight.toDouble(), bound_) : weight_colours::kUntrained);
    // The cell under the keyboard's cursor, so that it can be found without a pointer.
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(plot_paper::kInk, 2));
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    }
}
