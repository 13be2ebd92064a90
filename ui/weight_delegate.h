#pragma once

#include <QStyledItemDelegate>

// Draws a weight's text straight onto its cell: the style's full item drawing
// costs more than a frame for 4,096 cells.
class WeightDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kTextIndent = 2;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
