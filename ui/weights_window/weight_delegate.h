#pragma once

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

// Draws a weight's text straight onto its cell: the style's full item drawing
// costs more than a frame for 4,096 cells. The few distinct texts a training
// gives are laid out once and kept.
class WeightDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kTextIndent = 2;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const QStaticText& laidOut(const QString& text, const QFont& font) const;

    mutable QHash<QString, QStaticText> texts_;
    mutable QFont textsFont_;
};
