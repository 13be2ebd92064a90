#pragma once

#include "network/weight_matrix.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

// The weight matrix as a 64 x 64 table of texts: column i, row j shows w(i, j).
// The texts are made when a view first asks for one after a training, each
// distinct weight's once, and kept: a repaint asks for all 4,096.
class WeightsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The weight as a number, for views that do not show its text; none before the first training.
    static constexpr int kWeightRole = Qt::UserRole;

    explicit WeightsModel(const hopfield::WeightMatrix& weights, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The neuron numbers, from 0, that head the columns and rows for a screen reader.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Tells the views that a training has rewritten every weight.
    void weightsChanged();

private:
    const QString& textAt(int i, int j) const;

    const hopfield::WeightMatrix& weights_;
    // w(i, j)'s at i * 64 + j; empty until asked for after a training.
    mutable QList<QString> texts_;
};
