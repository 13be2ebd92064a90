/*
 * Presents the counts of exact recalls as percentages, with a row for each number of changed cells
 * from zero up, a column for each sample and three for all of them together. data sorts out the
 * role and the column, then has the helpers turn counts into shares and 95 % intervals. Until a
 * table is set, the rows and their first column are there and the other cells are blank.
 */
#include "ui/memory_test/basin_table_model.h"

#include "model/experiments/wilson_interval.h"
#include "ui/recall_words.h"

namespace {

// The number of changed cells first, then a column for each sample; the
// last columns speak for all the samples together, the interval's two ends
// a column each, so that a spreadsheet computes with every figure.
constexpr int kFlips = 0;
constexpr int kFirstSample = 1;
// With eight samples in columns 1 to 8, these three are 9, 10 and 11, which makes 12 columns in
// all.
constexpr int kAllSamples = kFirstSample + hopfield::kSamplePlanes;
constexpr int kAllSamplesLow = kAllSamples + 1;
constexpr int kAllSamplesHigh = kAllSamples + 2;

// The Wilson interval of the exact recalls.
hopfield::ShareInterval interval(const hopfield::BasinTable& table, int flips, int column)
{
    // Each sample has its own trials, so the joint share is out of their product: 100 trials of
    // eight samples make 800. The column must be a sample's or kAllSamples, as any other would be
    // taken for a sample's index.
    if (column == kAllSamples)
        return hopfield::wilsonInterval(table.recallsOfAll(flips), table.trials * hopfield::kSamplePlanes);
    return hopfield::wilsonInterval(table.recalls(flips, column - kFirstSample), table.trials);
}

QString text(const hopfield::BasinTable& table, int flips, int column)
{
    // The two end columns ask for the interval of kAllSamples, not of their own number.
    if (column == kAllSamplesLow)
        return recall_words::percent(interval(table, flips, kAllSamples).low);
    if (column == kAllSamplesHigh)
        return recall_words::percent(interval(table, flips, kAllSamples).high);
    if (column == kAllSamples)
        return recall_words::percent(table.recallsOfAll(flips), 1LL * table.trials * hopfield::kSamplePlanes);
    return recall_words::percent(table.recalls(flips, column - kFirstSample), table.trials);
}

}  // namespace

int BasinTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // Row 0 stands for the unchanged sample, so a table up to 20 flips has 21 rows.
    return table_ ? table_->maxFlips() + 1 : hopfield::kBasinRows;
}

int BasinTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kAllSamplesHigh + 1; }

QVariant BasinTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    const int flips = index.row();
    const int column = index.column();
    // The row number is itself the number of changed cells, given as a number rather than text,
    // and needs no table.
    if (column == kFlips)
        return role == Qt::DisplayRole ? QVariant(flips) : QVariant();
    if (!table_)
        return {};
    switch (role) {
    case Qt::DisplayRole: return text(*table_, flips, column);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        // The last two columns already show the ends of the interval, so they have no tooltip of
        // their own.
        if (column > kAllSamples)
            return {};
        const hopfield::ShareInterval range = interval(*table_, flips, column);
        return QStringLiteral("95 %: %1–%2").arg(recall_words::percent(range.low), recall_words::percent(range.high));
    }
    default: return {};
    }
}

QVariant BasinTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation == Qt::Vertical)
        return {};
    switch (section) {
    case kFlips: return QStringLiteral("k");
    case kAllSamples: return tr("все");
    case kAllSamplesLow: return tr("все, 95 %: от");
    case kAllSamplesHigh: return tr("все, 95 %: до");
    default: return recall_words::sample(section - kFirstSample);
    }
}

void BasinTableModel::setTable(const hopfield::BasinTable& table)
{
    // With the same number of rows the shape stands, and announcing new data lets a view keep its
    // selection and scrolling. Another number of rows needs a full reset, with the table replaced
    // between its begin and end. The count before the first table is kBasinRows, so a first table
    // of that size is also a mere refresh.
    if (rowCount() == table.maxFlips() + 1) {
        table_ = table;
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    beginResetModel();
    table_ = table;
    endResetModel();
}
