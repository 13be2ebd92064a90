#include "ui/memory_test/basin_table_model.h"

#include "model/wilson_interval.h"
#include "ui/recall_words.h"

namespace {

// The last columns speak for all the samples together.
constexpr int kAllSamples = hopfield::kSamplePlanes;
constexpr int kAllSamplesInterval = kAllSamples + 1;

// The Wilson interval of the exact recalls in per cent: "95.1–98.8".
QString interval(const hopfield::BasinTable& table, int flips, int column)
{
    int recalls = 0;
    int trials = table.trials;
    if (column == kAllSamples) {
        for (int sample = 0; sample < hopfield::kSamplePlanes; ++sample)
            recalls += table.recalls(flips, sample);
        trials *= hopfield::kSamplePlanes;
    } else {
        recalls = table.recalls(flips, column);
    }
    const hopfield::ShareInterval range = hopfield::wilsonInterval(recalls, trials);
    return recall_words::percent(range.low) + QStringLiteral("–") + recall_words::percent(range.high);
}

QString text(const hopfield::BasinTable& table, int flips, int column)
{
    if (column == kAllSamplesInterval)
        return interval(table, flips, kAllSamples);
    return recall_words::percent(column == kAllSamples ? table.shareOfAll(flips) : table.share(flips, column));
}

}  // namespace

int BasinTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return table_ ? table_->maxFlips() + 1 : hopfield::kBasinRows;
}

int BasinTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kAllSamplesInterval + 1;
}

QVariant BasinTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (!table_)
        return {};
    const int flips = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: return text(*table_, flips, column);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return column == kAllSamplesInterval ? QVariant() : QStringLiteral("95 %: ") + interval(*table_, flips, column);
    default: return {};
    }
}

QVariant BasinTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QStringLiteral("k = %1").arg(section);
    if (section == kAllSamplesInterval)
        return tr("все, 95 %");
    return section == kAllSamples ? tr("все") : recall_words::sample(section);
}

void BasinTableModel::setTable(const hopfield::BasinTable& table)
{
    if (rowCount() == table.maxFlips() + 1) {
        table_ = table;
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    beginResetModel();
    table_ = table;
    endResetModel();
}
