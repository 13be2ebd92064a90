/*
 * Draws a weight's text in its cell, by copying a finished picture of the cell where that gives
 * the same pixels, and otherwise by drawing text laid out earlier. The pictures are made by the
 * same text drawing, so both ways look alike. Laid-out texts and pictures are kept by text, and
 * each store is emptied when what it was made for changes or when it is full.
 */
#include "ui/weights_window/weight_delegate.h"

#include <QAbstractScrollArea>
#include <QPaintEngine>
#include <QPainter>

#include <optional>

namespace {

// Weights from samples of +1 and -1 give 17 texts; a file can give any number.
constexpr qsizetype kMaxKeptTexts = 256;

// The solid colour a cell is painted on, if the view fills its cells with one.
std::optional<QColor> cellBackground(const QStyleOptionViewItem& option)
{
    // A copied picture covers the whole cell, so its background must be known beforehand. A
    // gradient, a pattern or a translucent brush gives no single colour, and the cell is then
    // drawn directly.
    const auto* view = qobject_cast<const QAbstractScrollArea*>(option.widget);
    const QWidget* viewport = view ? view->viewport() : nullptr;
    if (!viewport || !viewport->autoFillBackground())
        return std::nullopt;
    const QBrush& fill = viewport->palette().brush(viewport->backgroundRole());
    if (fill.style() != Qt::SolidPattern || !fill.isOpaque())
        return std::nullopt;
    return fill.color();
}

// A picture drawn in the format of the image the painter paints on, at whole
// pixels, holds exactly the pixels that painting the cell there would give.
QImage::Format copyableFormat(const QPainter* painter)
{
    // Scaling, rotation or a shift by part of a pixel would resample the picture: an offset of 3.0
    // passes, 3.5 does not. The device type is checked first because the cast below holds only for
    // an image.
    const QPaintDevice* device = painter->paintEngine() ? painter->paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || device->devicePixelRatio() != 1
        || painter->transform().type() > QTransform::TxTranslate
        || painter->transform().dx() != int(painter->transform().dx())
        || painter->transform().dy() != int(painter->transform().dy()))
        return QImage::Format_Invalid;
    return static_cast<const QImage*>(device)->format();
}

}  // namespace

// The reference points into the store, so use it before the next call, which may clear the store
// or move its entries.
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
        // Does the layout now, for an untransformed painter, so that later draws can reuse it.
        staticText.prepare(QTransform(), font);
        kept = texts_.insert(text, staticText);
    }
    return *kept;
}

void WeightDelegate::paintText(QPainter* painter, const QStyleOptionViewItem& option, const QStaticText& text) const
{
    const bool selected = option.state & QStyle::State_Selected;
    if (selected)
        painter->fillRect(option.rect, option.palette.highlight());
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));

    const QPointF topLeft(option.rect.left() + kTextIndent,
                          option.rect.top() + (option.rect.height() - text.size().height()) / 2);
    // Only a text too wide for its cell, which only a file's values give, needs clipping.
    if (text.size().width() + kTextIndent <= option.rect.width()) {
        painter->drawStaticText(topLeft, text);
        return;
    }
    // Saving and restoring keeps the clip from reaching the cells drawn after this one.
    painter->save();
    painter->setClipRect(option.rect);
    painter->drawStaticText(topLeft, text);
    painter->restore();
}

const QImage& WeightDelegate::picture(const QString& text, const QStyleOptionViewItem& option, const QPainter* painter,
                                      const Look& look) const
{
    // The limit counts both stores together, and a change of look empties both.
    if (look != picturesLook_ || pictures_[0].size() + pictures_[1].size() >= kMaxKeptTexts) {
        pictures_[0].clear();
        pictures_[1].clear();
        picturesLook_ = look;
    }
    // Selection is not part of the look, so selected and plain cells have a store each and a
    // change of selection discards nothing.
    QHash<QString, QImage>& pictures = pictures_[option.state & QStyle::State_Selected ? 1 : 0];
    auto kept = pictures.find(text);
    if (kept == pictures.end()) {
        QImage cell(look.size, look.format);
        // A new image holds undefined pixels, and paintText fills the cell only when it is
        // selected.
        cell.fill(look.background);
        QPainter cellPainter(&cell);
        // paintText sets a pen but no font, so the view's font has to be handed on here.
        cellPainter.setFont(painter->font());
        QStyleOptionViewItem atOrigin = option;
        // The picture has its own origin; only the size of the cell matters, and one picture
        // serves each cell with that text.
        atOrigin.rect.moveTo(0, 0);
        paintText(&cellPainter, atOrigin, laidOut(text, option.font));
        kept = pictures.insert(text, cell);
    }
    return *kept;
}

void WeightDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString text = index.data().toString();
    const std::optional<QColor> background = cellBackground(option);
    const QImage::Format format = copyableFormat(painter);
    if (!background || format == QImage::Format_Invalid) {
        paintText(painter, option, laidOut(text, option.font));
        return;
    }
    // Everything that shapes a picture besides its text and selection belongs in this key. If the
    // drawing comes to depend on something else, add it here, or pictures made before a change
    // would still be shown.
    const Look look{painter->font(),
                    option.rect.size(),
                    format,
                    *background,
                    option.palette.highlight().color(),
                    option.palette.color(QPalette::Text),
                    option.palette.color(QPalette::HighlightedText)};
    painter->drawImage(option.rect.topLeft(), picture(text, option, painter, look));
}
