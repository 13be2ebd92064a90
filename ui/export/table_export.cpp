/*
 * Adds copying, selecting all and saving to a table view as actions, which give it both shortcuts
 * and a context menu. Copying takes the selected cells to the clipboard as tab-separated text.
 * Saving goes through the dialog, which calls back saveCsv with the chosen path, and that writes
 * the whole table. The note is asked for anew each time, so it tells the state at that moment.
 */
#include "ui/export/table_export.h"

#include "ui/export/delimited_text.h"
#include "ui/export/save_dialog.h"
#include "ui/export/saved_file.h"
#include "ui/export/table_cells.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTableView>

#include <utility>

namespace {

QAction* addViewAction(QTableView& view, const QString& caption, const QKeySequence& shortcut)
{
    auto* action = new QAction(caption, &view);
    action->setShortcut(shortcut);
    // The view's own Ctrl+C copies only the current cell; this one goes first.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    view.addAction(action);
    return action;
}

}  // namespace

// Being a child of the view, the object is deleted with it and needs no other owner.
TableExport::TableExport(QTableView& view, const QString& suggestedName, std::function<QString()> note)
    : QObject(&view)
    , view_(view)
    , note_(std::move(note))
{
    setObjectName(QStringLiteral("tableExport"));
    // The menu is made of the view's own actions, in the order in which they are added below.
    view.setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(addViewAction(view, tr("&Копировать"), QKeySequence::Copy), &QAction::triggered, this, &TableExport::copy);
    connect(addViewAction(view, tr("Выделить &всё"), QKeySequence::SelectAll), &QAction::triggered, &view,
            &QTableView::selectAll);
    // With a single filter the format is always CSV, so the suffix is ignored.
    connect(addViewAction(view, tr("&Сохранить как…"), QKeySequence()), &QAction::triggered, this,
            [this, suggestedName] {
                saveThroughDialog(&view_, suggestedName, {tr("Таблица CSV (*.csv)")},
                                  [this](const QString& path, const QString&) { return saveCsv(path); });
            });
}

void TableExport::copy() const
{
    const QModelIndexList selected
        = view_.selectionModel() ? view_.selectionModel()->selectedIndexes() : QModelIndexList();
    QApplication::clipboard()->setText(
        tabSeparated(selectedCells(*view_.model(), selected), note_ ? note_() : QString()));
}

// The note function may be left out, and calling an empty std::function would throw.
QString TableExport::csv() const { return commaSeparated(allCells(*view_.model()), note_ ? note_() : QString()); }

QString TableExport::saveCsv(const QString& path) const { return saveExport(path, csv().toUtf8()); }
