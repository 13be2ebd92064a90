/*
 * Serves a square table of sample pairs to a Qt view, with both numbers of each pair at hand.
 * setOverlaps() replaces the numbers and showDistances() picks which of them is displayed; both
 * then announce the whole table as changed. The shading and the tooltip do not depend on that
 * choice.
 */
#include "ui/capacity_window/overlap_model.h"

#include "ui/recall_words.h"

#include <QColor>

#include <algorithm>
#include <cstdlib>

// A table's cells have no children, so a valid parent gets 0 rows, as Qt's model rules ask.
int OverlapModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : hopfield::kSamplePlanes; }

int OverlapModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : hopfield::kSamplePlanes;
}

QVariant OverlapModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const auto a = static_cast<std::size_t>(index.row());
    const auto b = static_cast<std::size_t>(index.column());
    const std::int64_t overlap = overlaps_.overlap[a][b];
    const int distance = overlaps_.distance[a][b];
    switch (role) {
    case Qt::DisplayRole: return distances_ ? QString::number(distance) : QString::number(overlap);
    case Qt::TextAlignmentRole: return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        return tr("%1 и %2: перекрытие %3, расстояние %4")
            .arg(recall_words::sample(index.row()), recall_words::sample(index.column()))
            .arg(overlap)
            .arg(distance);
    case Qt::BackgroundRole: {
        // A sample paired with itself says nothing about confusion, so the diagonal is plain grey.
        if (a == b)
            return QColor(230, 230, 230);
        // Orange as strong as the pair is alike or opposite, out of the 64 cells.
        const double alike = std::min<double>(1, static_cast<double>(std::llabs(overlap)) / hopfield::kNeurons);
        // The sign is dropped because an inverse disturbs recall as much as a likeness. An overlap
        // of -32 gives alike = 0.5 and the colour (255, 205, 145); 0 gives white.
        return QColor(255, 255 - static_cast<int>(100 * alike), 255 - static_cast<int>(220 * alike));
    }
    case Qt::ForegroundRole: return QColor(0, 0, 0);
    default: return {};
    }
}

QVariant OverlapModel::headerData(int section, Qt::Orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    return recall_words::sample(section);
}

void OverlapModel::setOverlaps(const hopfield::SampleOverlaps& overlaps)
{
    overlaps_ = overlaps;
    // The table's size is fixed, so a change of data is enough and no model reset is needed.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void OverlapModel::showDistances(bool distances)
{
    distances_ = distances;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}
