#pragma once

#include "network/sample_overlaps.h"

#include <QAbstractTableModel>

// The user's samples pair by pair, as overlaps or as Hamming distances: a
// large overlap, or a distance near 0 or near 64, marks a pair that the
// network mixes up. The cells shade with the size of the overlap.
class OverlapModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setOverlaps(const hopfield::SampleOverlaps& overlaps);
    void showDistances(bool distances);

private:
    hopfield::SampleOverlaps overlaps_;
    bool distances_ = false;
};
