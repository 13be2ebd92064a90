#pragma once

#include <QStyledItemDelegate>

// Paints each weight as a cell of colour on the diverging scale; the weights
// grid shows the matrix as a picture with it in place of its numbers.
class HeatmapDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The weight magnitude that takes the scale's strongest colours.
    void setBound(double bound) { bound_ = bound; }
    double bound() const { return bound_; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    double bound_ = 1;
};
