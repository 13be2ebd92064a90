#pragma once

#include <QList>
#include <QSet>
#include <QString>

class QAction;
class QWidget;

// One line of the help's key table: the keys, the command they run, and
// where that command is found.
struct KeyRow {
    QString keys;
    QString command;
    QString where;
};

// The commands of a window that have keys: those of its menu bar, submenus
// included, with the menus' path after `place` (which may be empty), then
// the window's own actions besides, at `place`. Actions in `shared` are left out: they are listed with
// the window they come from.
QList<KeyRow> keyRowsOf(const QWidget& window, const QString& place, const QSet<const QAction*>& shared = {});

// Every action of the window and of its children, its menu bar's included.
QSet<const QAction*> actionsOf(const QWidget& window);

// The keys of the tables and the plots of the windows beside the main window,
// read from a table and a plot made for it: those windows make theirs when
// they first open, and the help lists their keys before that.
QList<KeyRow> tableAndPlotKeyRows();

// Rows with the same keys and command are one, their places joined.
QList<KeyRow> mergedKeyRows(const QList<KeyRow>& rows);

// The rows as an HTML table with a header row, which a screen reader reads
// as a table; every text is escaped.
QString keyTableHtml(const QList<KeyRow>& rows);
