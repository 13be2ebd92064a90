#include "ui/weights_window/weights_model.h"

WeightsModel::WeightsModel(const hopfield::WeightMatrix& weights, QObject* parent)
    : QAbstractTableModel(parent)
    , weights_(weights)
{
}

int WeightsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : hopfield::kNeurons; }

int WeightsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : hopfield::kNeurons; }

QVariant WeightsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(weights_.text(index.column(), index.row()));
    if (role == kWeightRole && weights_.trained())
        return qlonglong{weights_.at(index.column(), index.row())};
    return {};
}

Qt::ItemFlags WeightsModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QVariant WeightsModel::headerData(int section, Qt::Orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0 || section >= hopfield::kNeurons)
        return {};
    return QString::number(section);
}

void WeightsModel::weightsChanged()
{
    emit dataChanged(index(0, 0), index(hopfield::kNeurons - 1, hopfield::kNeurons - 1),
                     {Qt::DisplayRole, kWeightRole});
}
