#include "ui/weights_window/weight_delegate.h"

#include <QPainter>

namespace {

// Weights from samples of +1 and -1 give 17 texts; a file can give any number.
constexpr qsizetype kMaxKeptTexts = 256;

}  // namespace

const QStaticText& WeightDelegate::laidOut(const QString& text, const QFont& font) const
{
    if (font != textsFont_ || texts_.size() >= kMaxKeptTexts) {
        texts_.clear();
        textsFont_ = font;
    }
    auto kept = texts_.find(text);
    if (kept == texts_.end()) {
        QStaticText staticText(text);
        staticText.setTextFormat(Qt::PlainText);
        staticText.prepare(QTransform(), font);
        kept = texts_.insert(text, staticText);
    }
    return *kept;
}

void WeightDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    if (selected)
        painter->fillRect(option.rect, option.palette.highlight());
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));

    const QStaticText& text = laidOut(index.data().toString(), option.font);
    const QPointF topLeft(option.rect.left() + kTextIndent,
                          option.rect.top() + (option.rect.height() - text.size().height()) / 2);
    // Only a text too wide for its cell, which only a file's values give, needs clipping.
    if (text.size().width() + kTextIndent <= option.rect.width()) {
        painter->drawStaticText(topLeft, text);
        return;
    }
    painter->save();
    painter->setClipRect(option.rect);
    painter->drawStaticText(topLeft, text);
    painter->restore();
}
