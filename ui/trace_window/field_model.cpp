/*
 * Serves one set of local fields, with the plane they were computed from, as a read-only table of
 * numbers, strengths, flips and sentences. Both arrive together and are stored together, because
 * whether a cell flips is worked out on demand by comparing the field's output with the value
 * read. The largest magnitude is found once on arrival and scales every strength.
 */
#include "ui/trace_window/field_model.h"

#include <algorithm>
#include <cstdlib>

int FieldModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : hopfield::kSide; }

int FieldModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : hopfield::kSide; }

QVariant FieldModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // A table column is the grid's column and comes first here, as it does in the plane that
    // flips() indexes.
    const int neuron = hopfield::neuronAt(index.column(), index.row());
    const std::int32_t field = fields_[static_cast<std::size_t>(neuron)];
    switch (role) {
    case Qt::DisplayRole:
    case FieldRole: return field;
    case StrengthRole:
        // When all fields are 0 there is no scale, and the test avoids dividing by zero; otherwise
        // -24 with a strongest of 96 gives 0.25.
        return strongest_ == 0 ? 0.0 : static_cast<double>(std::llabs(field)) / static_cast<double>(strongest_);
    case FlipsRole: return flips(neuron);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole: return neuronWords(index);
    default: return {};
    }
}

QVariant FieldModel::headerData(int section, Qt::Orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    return QString::number(section + 1);
}

void FieldModel::setFields(const hopfield::LocalFields& fields, const hopfield::Plane& read)
{
    fields_ = fields;
    read_ = read;
    strongest_ = 0;
    for (const std::int32_t field : fields)
        strongest_ = std::max<std::int64_t>(strongest_, std::llabs(field));
    // Every cell is announced, since each strength depends on the shared maximum, which has to be
    // ready before views read back.
    emit dataChanged(index(0, 0), index(hopfield::kSide - 1, hopfield::kSide - 1));
}

QString FieldModel::neuronWords(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    return tr("строка %1, столбец %2: %3")
        .arg(index.row() + 1)
        .arg(index.column() + 1)
        .arg(cellWords(hopfield::neuronAt(index.column(), index.row())));
}

bool FieldModel::flips(int neuron) const
{
    const std::int32_t field = fields_[static_cast<std::size_t>(neuron)];
    return hopfield::outputOfField(field) != read_[hopfield::columnOfNeuron(neuron)][hopfield::rowOfNeuron(neuron)];
}

QString FieldModel::cellWords(int neuron) const
{
    const std::int32_t field = fields_[static_cast<std::size_t>(neuron)];
    const bool filled = hopfield::outputOfField(field) == hopfield::kSet;
    if (flips(neuron))
        return (filled ? tr("h = %1, меняется: станет закрашенной") : tr("h = %1, меняется: станет пустой")).arg(field);
    return (filled ? tr("h = %1, остаётся закрашенной") : tr("h = %1, остаётся пустой")).arg(field);
}
