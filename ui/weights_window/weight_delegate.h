#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QStaticText>
#include <QStyledItemDelegate>

// Draws a weight's text straight onto its cell: the style's full item drawing
// costs more than a frame for 4,096 cells. The few distinct texts a training
// gives are laid out once and kept, and so is a picture of each one's cell,
// plain and selected, which a repaint copies into place.
class WeightDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kTextIndent = 2;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // All that a cell's picture shows but its text and its selection.
    struct Look {
        QFont font;
        QSize size;
        QImage::Format format = QImage::Format_Invalid;
        QColor background;
        QColor highlight;
        QColor text;
        QColor highlightedText;
        bool operator==(const Look&) const = default;
    };

    const QStaticText& laidOut(const QString& text, const QFont& font) const;
    void paintText(QPainter* painter, const QStyleOptionViewItem& option, const QStaticText& text) const;
    const QImage& picture(const QString& text, const QStyleOptionViewItem& option, const QPainter* painter,
                          const Look& look) const;

    mutable QHash<QString, QStaticText> texts_;
    mutable QFont textsFont_;
    // Pictures of cells as plain, [0], and selected, [1], for one look.
    mutable QHash<QString, QImage> pictures_[2];
    mutable Look picturesLook_;
};
