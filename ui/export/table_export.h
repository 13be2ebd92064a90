#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QTableView;

// Keeps what a table view shows: Ctrl+C copies the selection, or the whole
// table when nothing is selected, as tab-separated text with its headers;
// Ctrl+A selects every cell; and the view's context menu offers both and
// "Сохранить как…", which saves the whole table as CSV in UTF-8.
class TableExport : public QObject {
    Q_OBJECT

public:
    // The note, when it gives a text, heads a saved file and a copy, a
    // comment line for each of its lines: the figures that reproduce the
    // table, such as its seeds.
    TableExport(QTableView& view, const QString& suggestedName, std::function<QString()> note = {});

    void copy() const;
    QString csv() const;
    // Returns what went wrong, or an empty text.
    QString saveCsv(const QString& path) const;

private:
    QTableView& view_;
    std::function<QString()> note_;
};
