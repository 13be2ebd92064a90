/*
 * Builds the help's table of keyboard shortcuts from live QAction objects, so the table shows the
 * keys and captions those actions really have. Rows are gathered from a window's menus first and
 * from its own actions after, with a set of actions to leave out so that two windows do not list
 * the same one. Rows from several windows can then be merged and written as HTML.
 */
#include "ui/main_window/help_keys.h"

#include "ui/export/table_export.h"
#include "ui/plots/plot_widget.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

namespace {

// A command's text as the menu shows it, without the mark of its Alt letter.
QString plainText(const QString& text)
{
    QString plain = text;
    // A doubled ampersand is a literal one in Qt captions, so it is parked as \x01 while the
    // single marks are removed: "&A && B" becomes "A & B".
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    plain.remove(QLatin1Char('&'));
    plain.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return plain;
}

// A menu's place after the window's, which may be none.
QString within(const QString& place, const QString& menu)
{
    return place.isEmpty() ? plainText(menu) : place + QStringLiteral(" → ") + plainText(menu);
}

QString keysOf(const QAction* action)
{
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts())
        keys << key.toString(QKeySequence::NativeText);
    return keys.join(QStringLiteral(", "));
}

void addMenuRows(const QList<QAction*>& actions, const QString& where, const QSet<const QAction*>& shared,
                 QSet<const QAction*>& listed, QList<KeyRow>& rows)
{
    for (QAction* action : actions) {
        // Noted before the tests below, so an action that gets no row here, being shared or
        // without keys, is not taken up again among the window's own actions.
        listed.insert(action);
        if (const QMenu* menu = action->menu())
            addMenuRows(menu->actions(), within(where, menu->title()), shared, listed, rows);
        else if (!action->shortcuts().isEmpty() && !shared.contains(action))
            rows.append({keysOf(action), plainText(action->text()), where});
    }
}

// A plot with nothing to draw, for its keys.
class BlankPlot : public PlotWidget {
public:
    using PlotWidget::PlotWidget;

protected:
    void paintPlot(QPainter&) const override {}
};

}  // namespace

QList<KeyRow> keyRowsOf(const QWidget& window, const QString& place, const QSet<const QAction*>& shared)
{
    QList<KeyRow> rows;
    QSet<const QAction*> listed;
    // Only a menu bar directly under the window counts. A top entry without a menu is skipped
    // here, but is still found below if the window holds it as its own action.
    if (const auto* bar = window.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
        for (const QAction* menu : bar->actions())
            if (menu->menu())
                addMenuRows(menu->menu()->actions(), within(place, menu->text()), shared, listed, rows);
    for (const QAction* action : window.actions())
        if (!listed.contains(action) && !shared.contains(action) && !action->shortcuts().isEmpty())
            rows.append({keysOf(action), plainText(action->text()), place});
    return rows;
}

QSet<const QAction*> actionsOf(const QWidget& window)
{
    QSet<const QAction*> actions;
    // An action can belong to one object and be shown by another widget, so both are searched: the
    // actions owned below the window, then those added to each widget. The set drops the repeats.
    for (const QAction* action : window.findChildren<QAction*>())
        actions.insert(action);
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>())
        widgets.append(child);
    for (const QWidget* widget : std::as_const(widgets))
        for (const QAction* action : widget->actions())
            actions.insert(action);
    return actions;
}

QList<KeyRow> tableAndPlotKeyRows()
{
    // Neither widget is ever shown; both last only until their rows have been read.
    QTableView table;
    QStandardItemModel model;
    table.setModel(&model);
    new TableExport(table, QString());
    BlankPlot plot(QString(), nullptr);
    return keyRowsOf(table, QCoreApplication::translate("help_keys", "таблицы в окнах"))
        + keyRowsOf(plot, QCoreApplication::translate("help_keys", "графики в окнах"));
}

QList<KeyRow> mergedKeyRows(const QList<KeyRow>& rows)
{
    QList<KeyRow> merged;
    for (const KeyRow& row : rows) {
        // The first row of a kind keeps its position, and later ones add just their place: the
        // same keys and command at A and then at B give one row at "A; B".
        const auto same = std::find_if(merged.begin(), merged.end(), [&](const KeyRow& kept) {
            return kept.keys == row.keys && kept.command == row.command;
        });
        if (same == merged.end())
            merged.append(row);
        else if (!same->where.split(QStringLiteral("; ")).contains(row.where))
            same->where += QStringLiteral("; ") + row.where;
    }
    return merged;
}

QString keyTableHtml(const QList<KeyRow>& rows)
{
    QString html = QStringLiteral("<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\" width=\"100%\">\n"
                                  "<tr><th>%1</th><th>%2</th><th>%3</th></tr>\n")
                       .arg(QCoreApplication::translate("help_keys", "Клавиши"),
                            QCoreApplication::translate("help_keys", "Команда"),
                            QCoreApplication::translate("help_keys", "Где"));
    // All three texts go into one arg call, which fills the places at once, so a "%2" inside a
    // command's text is not taken for a place.
    for (const KeyRow& row : rows)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>\n")
                    .arg(row.keys.toHtmlEscaped(), row.command.toHtmlEscaped(), row.where.toHtmlEscaped());
    return html + QStringLiteral("</table>\n");
}
