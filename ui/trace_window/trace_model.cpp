/*
 * Presents the run trace as a table, one row for each event, with cell texts composed on demand
 * from the trace's row. The model keeps its own count of rows shown and of rows ever appended, and
 * traceChanged compares these with the trace to tell the views what was dropped from the top and
 * added at the bottom. It has to be called after each change of the trace, since until then the
 * model still reports the old row count.
 */
#include "ui/trace_window/trace_model.h"

#include "ui/recall_words.h"
#include "ui/trace_window/weighted_sum_text.h"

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

// Each event gives a base phrase, and a note, if the row has one, follows in brackets whatever the
// event.
QString eventWords(const hopfield::TraceRow& row)
{
    QString words;
    switch (row.event) {
    // A press after the end has no number: the main window's step line does not move for it.
    case hopfield::TraceEvent::Press:
        words = row.counted
            ? QCoreApplication::translate("TraceModel", "Шаг %1: %2").arg(row.press).arg(branchWords(row.branch))
            : QCoreApplication::translate("TraceModel", "Нажатие после конца: не считается (%1)")
                  .arg(branchWords(row.branch));
        // The state stays, so the cells changed are 0; the words say why.
        if (row.branch == hopfield::Branch::Cycle)
            words += QStringLiteral(" — ") + recall_words::alternation(row.alternatingCells());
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

// The threshold is written for a press alone: a training under the covariance rule is named
// without one.
QString ruleName(const hopfield::TraceRow& row)
{
    switch (row.training.rule) {
    case hopfield::LearningRule::Hebb: return QCoreApplication::translate("TraceModel", "Хебба");
    case hopfield::LearningRule::Storkey: return QCoreApplication::translate("TraceModel", "Сторки");
    case hopfield::LearningRule::Projection: return QCoreApplication::translate("TraceModel", "проекционное");
    // The threshold is the update's: a press names the one it compared its fields with.
    case hopfield::LearningRule::Covariance:
        return row.event == hopfield::TraceEvent::Press
            ? QCoreApplication::translate("TraceModel", "ковариационное, θ = %1").arg(row.dynamics.threshold)
            : QCoreApplication::translate("TraceModel", "ковариационное");
    }
    return {};
}

// What trained the weights a press ran on, or that a training made.
QString ruleWords(const hopfield::TraceRow& row)
{
    // The other events neither ran on weights nor made any, so their cell stays empty.
    if (row.event != hopfield::TraceEvent::Press && row.event != hopfield::TraceEvent::Trained)
        return {};
    return row.training.selfConnections == hopfield::SelfConnections::Keep
        ? QCoreApplication::translate("TraceModel", "%1; w_ii оставлены").arg(ruleName(row))
        : QCoreApplication::translate("TraceModel", "%1; w_ii = 0").arg(ruleName(row));
}

// The order of a press, with its temperature when it drew its neurons' values.
QString updateWords(const hopfield::TraceRow& row)
{
    if (row.event != hopfield::TraceEvent::Press)
        return {};
    const QString order = recall_words::update(row.dynamics.mode);
    // The temperature plays a part in the stochastic mode alone; in the others showing it would
    // suggest that it mattered.
    return row.dynamics.mode == hopfield::UpdateMode::Stochastic
        ? QCoreApplication::translate("TraceModel", "%1, T = %2").arg(order).arg(row.dynamics.temperature)
        : order;
}

}  // namespace

// Rows already in the trace count as shown, and the running total is taken with them, so the first
// traceChanged does not insert them a second time.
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
    // The bound is shownRows_, not the trace's size, so a row the views have not yet been told of
    // is not served.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const hopfield::TraceRow& row = trace_.rows()[static_cast<std::size_t>(index.row())];
    // Columns of words keep the view's default alignment; the numbers go to the right so that
    // their digits line up.
    if (role == Qt::TextAlignmentRole)
        return index.column() == Event || index.column() == Nearest || index.column() == Update
                || index.column() == Rule
            ? QVariant()
            : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // Tooltips repeat the full text of the columns of words; the numeric columns have none and
    // fall through to the empty answer below.
    if (role == Qt::ToolTipRole && index.column() == Event)
        return eventWords(row);
    if (role == Qt::ToolTipRole && index.column() == Nearest)
        return recall_words::nearestName(row.nearest);
    // A narrow table cuts these short.
    if (role == Qt::ToolTipRole && index.column() == Update)
        return updateWords(row);
    if (role == Qt::ToolTipRole && index.column() == Rule)
        return ruleWords(row);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Event: return eventWords(row);
    // The format follows the row's own rule, as one trace can hold rows from before and after a
    // training with another rule.
    case Energy: return weightedSumText(row.energy, row.training.rule);
    case ChangedCells: return QString::number(row.changedCells);
    case Nearest: return recall_words::nearestName(row.nearest);
    case Distance: return QString::number(row.nearest.distance);
    case Update: return updateWords(row);
    case Rule: return ruleWords(row);
    default: return {};
    }
}

QVariant TraceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Numbers the rows by their present place, so when old rows are dropped from the top the
    // remaining ones get lower numbers.
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case Event: return tr("Событие");
    case Energy: return tr("Энергия E");
    case ChangedCells: return tr("Изменено клеток");
    case Nearest: return tr("Ближайший образец");
    case Distance: return tr("Расстояние");
    case Update: return tr("Обновление");
    case Rule: return tr("Правило обучения");
    default: return {};
    }
}

void TraceModel::traceChanged()
{
    // Sizes alone would not show the change: a trace that drops an old row for each new one keeps
    // its size. The running total does show how many are new.
    const int appended = static_cast<int>(trace_.rowsAppended() - seenAppended_);
    seenAppended_ = trace_.rowsAppended();
    if (appended == 0) {
        // With nothing appended, the last row may still have been changed in place, so that row is
        // refreshed across all its columns.
        if (shownRows_ > 0)
            emit dataChanged(index(shownRows_ - 1, 0), index(shownRows_ - 1, ColumnCount - 1));
        return;
    }
    const int rows = static_cast<int>(trace_.rows().size());
    // With 100 rows shown, 3 appended and 100 held now, 3 have gone from the top. With 5 shown, 12
    // appended and 10 held, the sum gives 7, and the clamp limits it to the 5 the views know of;
    // the other 2 came and went unseen.
    const int dropped = std::clamp(shownRows_ + appended - rows, 0, shownRows_);
    if (dropped > 0) {
        // Removal comes before insertion, so that the surviving rows stand at their final places.
        // shownRows_ has to change between the begin and end calls, because rowCount returns it
        // and Qt expects the old count before and the new one after.
        beginRemoveRows({}, 0, dropped - 1);
        shownRows_ -= dropped;
        endRemoveRows();
    }
    // The new rows follow the survivors: in the case of 100 rows with 3 dropped, 97 remain and
    // rows 97 to 99 are inserted.
    beginInsertRows({}, shownRows_, rows - 1);
    shownRows_ = rows;
    endInsertRows();
}
