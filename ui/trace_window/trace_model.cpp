#include "ui/trace_window/trace_model.h"

#include "ui/recall_words.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString branchWords(hopfield::Branch branch)
{
    switch (branch) {
    case hopfield::Branch::Advance: return QCoreApplication::translate("TraceModel", "новое состояние");
    case hopfield::Branch::ExactMatch: return QCoreApplication::translate("TraceModel", "точное совпадение");
    case hopfield::Branch::Cycle: return QCoreApplication::translate("TraceModel", "зацикливание");
    }
    return {};
}

QString eventWords(const hopfield::TraceRow& row)
{
    QString words;
    switch (row.event) {
    case hopfield::TraceEvent::Press:
        words = QCoreApplication::translate("TraceModel", "Шаг %1: %2").arg(row.press).arg(branchWords(row.branch));
        break;
    case hopfield::TraceEvent::Reset: words = QCoreApplication::translate("TraceModel", "Очистка"); break;
    case hopfield::TraceEvent::InputDrawn: words = QCoreApplication::translate("TraceModel", "Правка входа"); break;
    case hopfield::TraceEvent::SamplesChanged:
        words = QCoreApplication::translate("TraceModel", "Образцы изменены");
        break;
    case hopfield::TraceEvent::Trained: words = QCoreApplication::translate("TraceModel", "Обучение"); break;
    }
    if (!row.note.empty())
        words += QStringLiteral(" (%1)").arg(QString::fromStdString(row.note));
    return words;
}

}  // namespace

TraceModel::TraceModel(const hopfield::RunTrace& trace, QObject* parent)
    : QAbstractTableModel(parent)
    , trace_(trace)
    , shownRows_(static_cast<int>(trace.rows().size()))
    , seenAppended_(trace.rowsAppended())
{
}

int TraceModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownRows_; }

int TraceModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant TraceModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const hopfield::TraceRow& row = trace_.rows()[static_cast<std::size_t>(index.row())];
    if (role == Qt::TextAlignmentRole)
        return index.column() == Event || index.column() == Nearest ? QVariant()
                                                                    : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Event: return eventWords(row);
    case Energy: return QString::number(row.energy);
    case ChangedCells: return QString::number(row.changedCells);
    case Nearest: return recall_words::nearestName(row.nearest);
    case Distance: return QString::number(row.nearest.distance);
    }
    return {};
}

QVariant TraceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case Event: return QCoreApplication::translate("TraceModel", "Событие");
    case Energy: return QCoreApplication::translate("TraceModel", "Энергия E");
    case ChangedCells: return QCoreApplication::translate("TraceModel", "Изменено клеток");
    case Nearest: return QCoreApplication::translate("TraceModel", "Ближайший образец");
    case Distance: return QCoreApplication::translate("TraceModel", "Расстояние");
    }
    return {};
}

void TraceModel::traceChanged()
{
    const int appended = static_cast<int>(trace_.rowsAppended() - seenAppended_);
    seenAppended_ = trace_.rowsAppended();
    if (appended == 0) {
        if (shownRows_ > 0)
            emit dataChanged(index(shownRows_ - 1, 0), index(shownRows_ - 1, ColumnCount - 1));
        return;
    }
    const int rows = static_cast<int>(trace_.rows().size());
    const int dropped = std::clamp(shownRows_ + appended - rows, 0, shownRows_);
    if (dropped > 0) {
        beginRemoveRows({}, 0, dropped - 1);
        shownRows_ -= dropped;
        endRemoveRows();
    }
    beginInsertRows({}, shownRows_, rows - 1);
    shownRows_ = rows;
    endInsertRows();
}
