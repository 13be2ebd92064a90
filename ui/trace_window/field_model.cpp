/*
 * Serves one state's local fields as a table of fixed size. setFields stores the fields, the state
 * they are compared with, the threshold and the rule together and finds the largest magnitude;
 * data then answers each role from that one set, so the roles and the spoken words agree. sets
 * makes the threshold decision, and flips and cellWords build on it.
 */
#include "ui/trace_window/field_model.h"

#include "ui/trace_window/weighted_sum_text.h"

#include <algorithm>
#include <cmath>

int FieldModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : hopfield::kSide; }

int FieldModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : hopfield::kSide; }

QVariant FieldModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // neuronAt takes the column before the row, and flips indexes read_ the same way round;
    // swapping either pair would transpose the table against the grid.
    const int neuron = hopfield::neuronAt(index.column(), index.row());
    const double field = fields_[static_cast<std::size_t>(neuron)];
    switch (role) {
    case Qt::DisplayRole: return weightedSumText(field, rule_);
    case FieldRole: return field;
    // When every field is zero there is no strongest one, and the strength is 0 rather than 0 / 0.
    // With a strongest of 24, a field of -12 gives 0.5.
    case StrengthRole: return strongest_ == 0 ? 0.0 : std::abs(field) / strongest_;
    case SetsRole: return sets(neuron);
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

void FieldModel::setFields(const hopfield::NetworkFields& fields, const hopfield::Plane& read, double threshold,
                           hopfield::LearningRule rule)
{
    fields_ = fields;
    read_ = read;
    threshold_ = threshold;
    rule_ = rule;
    strongest_ = 0;
    for (const double field : fields)
        strongest_ = std::max(strongest_, std::abs(field));
    // The table keeps its size, so no reset is needed and the view keeps its current cell. Naming
    // no roles tells Qt that all of them may have changed.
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

// A field at the threshold sets the cell, as the update does.
bool FieldModel::sets(int neuron) const { return fields_[static_cast<std::size_t>(neuron)] >= threshold_; }

bool FieldModel::flips(int neuron) const
{
    return (sets(neuron) ? hopfield::kSet : hopfield::kClear)
        != read_[hopfield::columnOfNeuron(neuron)][hopfield::rowOfNeuron(neuron)];
}

QString FieldModel::cellWords(int neuron) const
{
    const QString field = weightedSumText(fields_[static_cast<std::size_t>(neuron)], rule_);
    const bool filled = sets(neuron);
    if (flips(neuron))
        return (filled ? tr("h = %1, меняется: станет закрашенной") : tr("h = %1, меняется: станет пустой")).arg(field);
    return (filled ? tr("h = %1, остаётся закрашенной") : tr("h = %1, остаётся пустой")).arg(field);
}
