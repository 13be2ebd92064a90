#include "ui/weight_delegate.h"

#include <QPainter>

void WeightDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    if (selected)
        painter->fillRect(option.rect, option.palette.highlight());
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // A text at a point skips the layout that a text in a rectangle needs.
    const QFontMetrics& metrics = option.fontMetrics;
    const int baseline = option.rect.top() + (option.rect.height() + metrics.ascent() - metrics.descent()) / 2;
    painter->save();
    painter->setClipRect(option.rect);
    painter->drawText(QPoint(option.rect.left() + kTextIndent, baseline), index.data().toString());
    painter->restore();
}
