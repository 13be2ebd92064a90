/*
 * Serves the weight matrix to the grid's delegates in two forms: a text from a cache filled on
 * demand, and a number read straight from the matrix. The cache is empty both before training and
 * after weightsChanged, and being empty is what makes textAt fill it. weightsChanged must
 * therefore follow each rewriting of the weights, or old texts would stand beside new numbers.
 */
#include "ui/weights_window/weights_model.h"

#include <QHash>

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
        return textAt(index.column(), index.row());
    // Before training this falls through to an invalid QVariant, by which the heatmap knows to
    // paint its untrained colour.
    if (role == kWeightRole && weights_.trained())
        return weights_.value(index.column(), index.row());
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

const QString& WeightsModel::textAt(int i, int j) const
{
    // Real weights get a text for each cell. In both branches n runs in the order textAt reads: n
    // = 133 is i = 2, j = 5.
    if (texts_.isEmpty() && weights_.trained() && weights_.realWeights()) {
        texts_.reserve(hopfield::WeightMatrix::kSize);
        for (int n = 0; n < hopfield::WeightMatrix::kSize; ++n)
            texts_.append(QString::fromStdString(weights_.text(n / hopfield::kNeurons, n % hopfield::kNeurons)));
    } else if (texts_.isEmpty() && weights_.trained()) {
        // Eight samples give few distinct integers: one text for each.
        QHash<std::int32_t, QString> distinct;
        texts_.reserve(hopfield::WeightMatrix::kSize);
        for (int n = 0; n < hopfield::WeightMatrix::kSize; ++n) {
            // The first cell with a weight has its text made; later ones with an equal weight take
            // a copy, which shares the string's data.
            const std::int32_t weight = weights_.values()[n];
            auto text = distinct.find(weight);
            if (text == distinct.end())
                text = distinct.insert(
                    weight, QString::fromStdString(weights_.text(n / hopfield::kNeurons, n % hopfield::kNeurons)));
            texts_.append(*text);
        }
    }
    // Static because a reference to it is returned and must outlive the call.
    static const QString untrained;
    return texts_.isEmpty() ? untrained : texts_[i * hopfield::kNeurons + j];
}

void WeightsModel::weightsChanged()
{
    // Cleared before the signal, since a view may ask for texts while handling it.
    texts_.clear();
    emit dataChanged(index(0, 0), index(hopfield::kNeurons - 1, hopfield::kNeurons - 1),
                     {Qt::DisplayRole, kWeightRole});
}
