#pragma once

#include "ui/trace_window/field_model.h"

#include <QTableView>

// The local fields as a small picture, one square for each neuron: maroon
// where the field sets the cell, blue where it clears it, as large as the
// field is strong, framed where the cell flips. The arrow keys move over it
// and a screen reader reads it as the table it is; the neuron under the
// pointer, or else the current one, is told in a line of words.
class FieldView : public QTableView {
    Q_OBJECT

public:
    static constexpr int kCellSize = 30;

    explicit FieldView(QWidget* parent = nullptr);

    // As FieldModel::setFields.
    void setFields(const hopfield::NetworkFields& fields, const hopfield::Plane& read, double threshold,
                   hopfield::LearningRule rule);
    // The neuron under the pointer, or else the current one, in words.
    QString neuronLine() const;

    // Every cell whole, at the headers' sizes: they grow with the window's
    // presentation size, the row numbers' width with the font.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void neuronLineChanged(const QString& line);

protected:
    void leaveEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void point(const QModelIndex& index);

    FieldModel model_;
    QPersistentModelIndex pointed_;
};
