#include "ui/memory_test/basin_table_model.h"

#include "ui/recall_words.h"

namespace {

// The last column speaks for all the samples together.
constexpr int kAllSamples = hopfield::kSamplePlanes;

}  // namespace

int BasinTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : hopfield::kBasinRows; }

int BasinTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : hopfield::kSamplePlanes + 1;
}

QVariant BasinTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole || !table_)
        return {};
    const int flips = index.row();
    const int sample = index.column();
    return recall_words::percent(sample == kAllSamples ? table_->shareOfAll(flips) : table_->share(flips, sample));
}

QVariant BasinTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QStringLiteral("k = %1").arg(section);
    return section == kAllSamples ? tr("все") : recall_words::sample(section);
}

void BasinTableModel::setTable(const hopfield::BasinTable& table)
{
    table_ = table;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}
